/*
 * Presses the back key, code 27, with the platform set to Android, and checks what answers it: an
 * open zone, a dialog, a room's own exit, the menu's sub menu, or nothing. The fixture sets the
 * platform in its constructor, before a level starts. PressBack lets the scene settle, so the
 * checks after it see the finished result.
 */
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/fixture_level.h"
#include "game/mechanics/input_lock.h"
#include "game/mechanics/tutorials.h"

namespace wh {
namespace {

class SideRoom : public Room, public SideRoomHooks {
 public:
  SideRoom(Level& level, std::string name) : Room(level, std::move(name)) {}

  // Only counts, so the player stays put and the test can tell that the key called this exit and
  // did not change the room itself.
  void Exit() override { ++exits; }

  int exits = 0;
};

class BackKeyTest : public FixtureLevelTest {
 protected:
  BackKeyTest() { platform_ = PlatformName::kAndroid; }

  void PressBack() { Do("key 27\nsettle"); }
  void StepAside(const std::string& room) {
    level().rooms.GotoRoom(room, /*dontsave=*/true);
    Settle();
  }
};

TEST_F(BackKeyTest, ClosesTheZoneThenOpensTheOptionsThenClosesThem) {
  StartChapter();
  level().zones.GotoSubRoom("zz_chest");
  Settle();
  PressBack();
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(CanClick("wnd_dialog_options"));
  PressBack();
  EXPECT_TRUE(CanClick("wnd_dialog_options"));
  PressBack();
  EXPECT_TRUE(CanClick("spr_yard_key"));
}

TEST_F(BackKeyTest, WaitsForTheLock) {
  StartChapter();
  level().zones.GotoSubRoom("zz_chest");
  Settle();
  // Nothing releases the lock in this test, so the zone must still be open after the wait, and its
  // button on screen must be dead too.
  level().lock.Lock();
  Do("key 27\nwait 1");
  EXPECT_EQ(status().zone, "zz_chest");
  EXPECT_FALSE(CanClick("obj_int_frame_subroom_button"));
}

TEST_F(BackKeyTest, TheSecretRoomAndTheCreditsLeaveByTheirOwnExit) {
  const std::string rooms[] = {"rm_secretroom", "rm_credits"};
  // Both rooms share one type, which is why Find needs the name below to tell them apart.
  for (const auto& room : rooms) AddRoom<SideRoom>(room, Name(R"(<obj name="{}"/>)", room), room);
  StartChapter();
  for (const auto& room : rooms) {
    StepAside(room);
    PressBack();
    EXPECT_EQ(level().Find<SideRoom>(room)->exits, 1) << room;
    EXPECT_EQ(status().room, room);
  }
}

TEST_F(BackKeyTest, AReplayInAChapterOffersNoWayToTheCredits) {
  StartChapter();
  state().currentprogress = Track::kSecret;
  PressBack();
  EXPECT_TRUE(CanClick("dialog_options_button_right"));
  EXPECT_FALSE(CanClick("dialog_options_button_credits"));
}

TEST_F(BackKeyTest, DeclinesTheHintsTeleport) {
  StartAfter({"get_key"});
  WriteAsset("assets/levels/fixture/rm_shed/miniback.svg", R"(<svg viewBox="0 0 16 9"/>)");
  StartChapter();
  Click("obj_int_button_hint_button");
  Until("obj_int_dialog_hint_teleport");
  PressBack();
  Wait(1);
  EXPECT_FALSE(CanClick("obj_int_dialog_hint_teleport"));
  // The way from the yard to the shed can still be clicked, so the player was not moved.
  EXPECT_TRUE(CanClick("grm_yard_shed"));
}

TEST_F(BackKeyTest, TheAchievementsLeadBackToTheStory) {
  AddRoom("rm_achievements", R"(<obj name="rm_achievements"/>)");
  StartChapter();
  StepAside("rm_achievements");
  PressBack();
  EXPECT_EQ(status().room, "rm_yard");
}

TEST_F(BackKeyTest, TheMainMenuClosesItsSubMenuBeforeItOffersToQuit) {
  StartMenu();
  FixtureMenuRoom& menu = *level().Find<FixtureMenuRoom>();
  menu.is_sub_menu_open = true;
  PressBack();
  EXPECT_FALSE(menu.is_sub_menu_open);
  EXPECT_FALSE(CanClick("wnd_dialog_common"));
  PressBack();
  EXPECT_TRUE(CanClick("wnd_dialog_common"));
}

TEST_F(BackKeyTest, DoesNothingWithoutAProfile) {
  StartMenuWithoutProfile();
  FixtureMenuRoom& menu = *level().Find<FixtureMenuRoom>();
  menu.is_sub_menu_open = true;
  PressBack();
  // The flag set above survives: without a profile the key does not even close the sub menu.
  EXPECT_TRUE(menu.is_sub_menu_open);
}

}  // namespace
}  // namespace wh
