/*
 * Plays the fixture chapter by clicks and drags, as a player would, and checks that closing,
 * resuming and a sudden stop keep what they should. Each action is followed by enough game time
 * for its animation, except where the state in between is the point. Resume and Kill differ in
 * that the first closes the game in order, while the second leaves only what was already saved.
 */
#include <gmock/gmock.h>

#include "game/core/menu_start.h"
#include "game/fixture_level.h"
#include "game/interface/interface.h"

namespace wh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlaythroughTest : public FixtureLevelTest {
 protected:
  void ClickAndSettle(std::string_view name) {
    Click(name);
    Settle();
  }
};

TEST_F(PlaythroughTest, TheChapterIsPlayedByPointerAndResumedWhereItWasLeft) {
  StartChapter();
  Shot("yard");
  ClickAndSettle("spr_yard_key");
  EXPECT_THAT(status().inventory, ElementsAre("inv_key"));
  ClickAndSettle("grm_yard_shed");
  EXPECT_EQ(status().room, "rm_shed");

  ClickAndSettle("gzz_shed_chest");
  Shot("chest");
  EXPECT_EQ(status().zone, "zz_chest");
  // Neither the gem nor the way out can be reached: the chest has not been opened with the key,
  // and the open zone covers the room.
  EXPECT_FALSE(CanClick("spr_chest_gem") || CanClick("grm_shed_yard"));
  // Dropped where nothing accepts it, the key returns to the inventory.
  Drag("inv_key", "300 200");
  Settle();
  EXPECT_THAT(status().inventory, ElementsAre("inv_key"));

  Drag("inv_key", "obj_chest_use_key");
  // While the key is being used the game is locked, so the zone cannot be closed halfway through.
  EXPECT_TRUE(status().locked);
  EXPECT_FALSE(CanClick("obj_int_frame_subroom_button"));
  Settle();
  EXPECT_THAT(status().inventory, IsEmpty());
  ClickAndSettle("spr_chest_gem");
  ClickAndSettle("obj_int_frame_subroom_button");
  EXPECT_THAT(status().zone, IsEmpty());

  const std::string before = app().SavedStateJson();
  Resume();
  EXPECT_EQ(app().SavedStateJson(), before);
  EXPECT_EQ(status().room, "rm_shed");
  EXPECT_THAT(status().inventory, ElementsAre("inv_gem"));
  // The lid and the gem were removed before the restart, and loading has to remove them again from
  // the freshly built level.
  EXPECT_FALSE(Obj("spr_chest_lid") || Obj("spr_chest_gem"));
  ClickAndSettle("grm_shed_yard");
  EXPECT_FALSE(Obj("spr_yard_key"));
}

TEST_F(PlaythroughTest, ClosingKeepsTheHintsChargeAndTheBarsSwitch) {
  StartChapter();
  // This button switches the hiding of the inventory bar, which the last check finds stored.
  ClickAndSettle("obj_int_button_lock");
  ClickAndSettle("int_button_hint");
  Wait(1);
  Shot("hint");
  Wait(9);
  const double charge = level().interface.ButtonHintGetTime();
  // Proves that some charge has built up, so the comparison after the restart cannot pass on an
  // empty hint.
  ASSERT_GT(charge, 0.3);

  Resume();
  EXPECT_NEAR(level().interface.ButtonHintGetTime(), charge, 0.05);
  EXPECT_TRUE(Stored().inventory_autohide);
}

TEST_F(PlaythroughTest, ANewGameKeepsItsModeAndItsProgressOnTheWayBackToTheMenu) {
  StartMenu();
  level().menu.MenuPlay();
  Settle();
  ClickAndSettle("dialog_gamemode_advanced");
  ClickAndSettle("dialog_gamemode_button_center");
  // The mode is chosen in a dialog after the game was asked for, and has to survive the switch
  // into the chapter.
  ASSERT_EQ(status().room, "rm_yard");
  EXPECT_EQ(state().gamemode, GameMode::kAdvanced);

  ClickAndSettle("spr_yard_key");
  ClickAndSettle("int_button_menu");
  ClickAndSettle("dialog_options_button_left");
  ASSERT_EQ(status().room, "rm_menu");
  // Leaving through the options dialog saves as well: the key is still recorded after the level
  // has changed.
  EXPECT_TRUE(state().played().records.at("get_key").done);
}

TEST_F(PlaythroughTest, APowerCutLosesOnlyWhatFollowedTheLastRoomSwitch) {
  StartChapter();
  ClickAndSettle("spr_yard_key");
  ClickAndSettle("grm_yard_shed");
  // Nothing is saved at this point. The key is kept because the move to the shed, made after it
  // was taken, saved the game.
  Kill();
  // The save is independent of the screen, so a narrow one may follow a wide one.
  screen_size_ = {1024, 768};
  StartChapter();
  Shot("shed_narrow");
  EXPECT_EQ(status().room, "rm_shed");
  EXPECT_THAT(status().inventory, ElementsAre("inv_key"));
}

}  // namespace
}  // namespace wh
