#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/names.h"
#include "engine/services/profiles.h"
#include "game/core/saved_state.h"
#include "game/interface/interface.h"
#include "game/mechanics/character_buttons.h"
#include "game/mechanics/items.h"
#include "levels/chapter_test.h"
#include "levels/level2/story_order.h"

namespace wh {
namespace {

class PoliceStationTest : public ChapterTest {
 protected:
  PoliceStationTest() : ChapterTest("level2", level2::FillStoryOrder) {}

  // Comes in from the street, with the story done up to `event`.
  void StartAt(std::string_view event) {
    SkipTo(event);
    StartIn("rm_policestation");
  }
  // What the other places have handed over by now.
  void Give(const std::vector<std::string>& items) {
    for (const std::string& item : items) level().interface.InventoryItemAdd("inv_" + item);
    Settle();
  }
  std::string Caption() { return Obj("txt_int_blackbartext").text(); }
  int Plays(std::string_view sound) {
    return static_cast<int>(std::ranges::count_if(mixer_.played, [&](const auto& played) {
      return played.id.find(sound) != std::string::npos;
    }));
  }
  // Maya's call holds every drop until the desk's radio gives up the password: its objects go with
  // that, which the desk's part of the room does.
  void TakeThePasswordAway() {
    level().character_buttons.current_dialog.clear();
    Obj("obj_policestation_dialog_maya2").Delete();
  }
  void WatchTheVideo() {
    Wait(4);
    Settle();
  }
};

TEST_F(PoliceStationTest, TheFirstVisitHappensOnce) {
  StartAt("opn_policestation");
  Shot("policestation");
  EXPECT_TRUE(IsDone("opn_policestation"));
  EXPECT_EQ(Caption(), "bbt_policestation_open");
  EXPECT_EQ(Plays("aud_scare_3_mus"), 1);
  EXPECT_EQ(state().global_task_first, 12);
  EXPECT_TRUE(level().game.map_rooms.at("rm_policestation").opened);

  mixer_.played.clear();
  Do("tap grm_policestation_nearstation\nsettle\ntap grm_nearstation_policestation\nsettle");
  EXPECT_EQ(status().room, "rm_policestation");
  EXPECT_EQ(Plays("aud_scare_3_mus"), 0);
}

// The medallion can be taken by hand at any time; the door then rattles alone.
TEST_F(PoliceStationTest, TheMedallionTakenByHandLeavesTheDoorRattlingAlone) {
  StartAt("opn_cell");
  Do("tap gzz_policestation_cell");
  EXPECT_TRUE(IsDone("opn_cell"));
  EXPECT_EQ(Plays("aud_scare_4_mus"), 1);
  Shot("policestation_cell");
  Click("obj_cell_use_loadedgun");
  EXPECT_TRUE(status().locked);
  EXPECT_EQ(Obj("anm_cell_door").alpha(), 1);
  EXPECT_EQ(Obj("anm_cell_door_1").alpha(), 0);
  Settle();
  EXPECT_EQ(Caption(), "bbt_obj_cell_use_loadedgun");
  EXPECT_EQ(Obj("anm_cell_door_1").alpha(), 1);
  EXPECT_EQ(Obj("anm_cell_door").alpha(), 0);

  Play({"get_swanmedallion"});
  EXPECT_FALSE(status().locked);
  EXPECT_TRUE(Holds("inv_swanmedallion"));
  EXPECT_FALSE(Obj("anm_cell_door_1"));
  EXPECT_FALSE(Obj("spr_policestation_cell_swanmedallion"));
  EXPECT_EQ(Obj("obj_cell_swanmedallion_3").parent(), "anm_cell_door");
  Click("obj_cell_use_loadedgun");
  EXPECT_EQ(Obj("anm_cell_door").clip(), "func_door_xx");
  Settle();
  EXPECT_EQ(Caption(), "bbt_obj_cell_use_loadedgun");
  EXPECT_EQ(Obj("anm_cell_door").alpha(), 1);

  // Only the first opening plays the scare.
  mixer_.played.clear();
  CloseZone();
  Do("tap gzz_policestation_cell");
  EXPECT_EQ(Plays("aud_scare_4_mus"), 0);
}

// Dropped while the medallion hangs, the gun takes it down first and shoots at once.
TEST_F(PoliceStationTest, ThreeShotsOpenTheDoorAndTheFilesLeadAway) {
  SkipTo("use_loadedgun");
  MarkDone({"get_swanmedallion"}, false);
  StartIn("rm_policestation");
  Give({"loadedgun"});
  Do("tap gzz_policestation_cell");
  mixer_.played.clear();
  Apply("inv_loadedgun", "obj_cell_use_loadedgun");
  EXPECT_TRUE(IsDone("get_swanmedallion"));
  EXPECT_TRUE(IsDone("use_loadedgun"));
  EXPECT_TRUE(Holds("inv_swanmedallion"));
  EXPECT_FALSE(Holds("inv_loadedgun"));
  EXPECT_EQ(Plays("aud_zz_cell_take_chain"), 1);
  EXPECT_EQ(Plays("aud_use_loadedgun"), 1);
  EXPECT_FALSE(status().locked);

  // The door stays shut until the third shot.
  EXPECT_FALSE(CanClick("obj_cell_clk_lookfiles"));
  Play({"clk_shoot1"});
  EXPECT_FALSE(CanClick("obj_cell_clk_lookfiles"));
  Play({"clk_shoot2"});
  EXPECT_EQ(Plays("aud_clk_shoot1"), 1);
  EXPECT_EQ(Plays("aud_clk_shoot2"), 1);
  EXPECT_EQ(Obj("spr_policestation_cell_door_open").alpha(), 1);
  Shot("policestation_cell_open");

  Click("obj_cell_clk_lookfiles");
  Settle();
  EXPECT_EQ(level().game.hint.at("clk_lookfiles").use_place, "obj_cell_note");
  for (int page = 1; page <= 3; ++page) {
    Click(Name("obj_cell_note_{}", page));
    Do("settle\nwait 1");
    EXPECT_EQ(Caption(), Name("bbt_obj_cell_note_{}", page));
  }
  Shot("policestation_cell_note");
  Click("obj_cell_note_4");
  EXPECT_TRUE(IsDone("clk_lookfiles"));
  EXPECT_FALSE(Obj("gzz_policestation_cell"));
  Settle();
  // The chapel is not in this build: the game saves and goes back to the menu.
  EXPECT_EQ(status().level, "menu");
  EXPECT_TRUE(Logged("rm_nearchapel is not in this build"));
  SavedState stored = SavedStateFromJson(engine().profiles().Load().json).value();
  EXPECT_EQ(stored.played().common.currentroom, "rm_nearchapel");
}

}  // namespace
}  // namespace wh
