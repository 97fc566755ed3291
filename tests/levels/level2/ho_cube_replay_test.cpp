/*
 * Replays the cube scene from the extras and checks that each round begins with everything unfound
 * and unplaced, whatever the last one did. Only the side shown carries over, so the rounds have to
 * run one after another in the same session. Progress of a replay is read from the secret track's
 * records, apart from the story's.
 */
#include "levels/level1/replay_test.h"
#include "levels/level2/level2.h"

namespace wh {
namespace {

// Chapter 2 joins the game's catalogue only with its first location; its scenes are offered by the
// extras already.
class CubeReplayTest : public ReplayTest {
 protected:
  // The catalogue with chapter 2 is put in place after the first start, and Resume() then starts
  // the game again with it. The cube's page is reached by six steps to the right, so the count
  // depends on the pages before it.
  void StartOnCubePage() {
    StartOnPageOf("ho_cube");
    Catalogue catalogue = GameCatalogue();
    level2::AddModules(catalogue);
    catalogue_ = std::move(catalogue);
    Resume();
    Do("until obj_int_dialog_video_skip\nclick obj_int_dialog_video_skip\nwait 1\nsettle");
    Do("click menu_but_extra\nuntil obj_extra_btn_play\nclick obj_extra_btn_hop");
    for (int page = 0; page < 6; ++page) Click("spr_extra_arr_hop_right");
  }
  void Turn() { Do("click spr_cube_button_turn\nsettle"); }
  void Find(std::string_view thing) { Do(Name("click spr_cube_{}\nsettle", thing)); }
  // Builds both names from the same ending: "itm_cube" and "car" drag itm_cube_car to
  // obj_cube_apply_car.
  void Drag(std::string_view from, std::string_view to) {
    Do(Name("drag {}_{} to obj_cube_apply_{}\nsettle", from, to, to));
  }
  bool IsSecretDone(const std::string& event) {
    return state().track(Track::kSecret).records[event].done;
  }
};

TEST_F(CubeReplayTest, StartsCleanTwiceOnTheSideItWasLeftOn) {
  StartOnCubePage();
  // With no records left, each replay has to make its own; the log check at the end would show one
  // that was missing.
  state().track(Track::kSecret).records.clear();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    BeginReplay();
    // Round 0 opens on side 1 with the car. It is given up on side 2, so round 1 opens there with
    // the bridge and needs a turn before the same finds.
    EXPECT_TRUE(CanClick(round == 0 ? "spr_cube_car" : "spr_cube_bridge"));
    EXPECT_TRUE(CanClick("int_button_hint"));
    if (round == 1) Turn();
    for (const char* item : {"car", "bench", "block"}) Find(item);
    Turn();
    Drag("itm_cube", "car");
    EXPECT_TRUE(IsSecretDone("use_lvl2hocar"));
    EXPECT_EQ(Obj("obj_cube_use_car").alpha(), 1);
    GiveUpReplay("grm_cube_nearchapel");
  }
  BeginReplay();
  EXPECT_FALSE(IsSecretDone("use_lvl2hocar"));
  EXPECT_EQ(Obj("obj_cube_use_car").alpha(), 0);
  EXPECT_TRUE(Obj("obj_cube_apply_car"));
  EXPECT_TRUE(CanClick("spr_cube_bridge"));
  Turn();
  EXPECT_TRUE(CanClick("spr_cube_car"));
  EXPECT_TRUE(Obj("spr_cube_car_shadow"));
  EXPECT_FALSE(Logged("without a progress record"));
}

// The second win starts on side 1, where the first ended, with the cube whole again.
TEST_F(CubeReplayTest, TheHeartEndsAReplayWithTheResultWindowTwiceInARow) {
  StartOnCubePage();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    BeginReplay();
    EXPECT_TRUE(CanClick("spr_cube_button_turn"));
    EXPECT_FALSE(CanClick("spr_cube_heart"));
    EXPECT_TRUE(Obj("spr_cube_heart_shadow"));
    for (const char* item : {"car", "bench", "block"}) Find(item);
    Turn();
    for (const char* item : {"bridge", "boat", "roof", "memorial"}) Find(item);
    for (const char* item : {"car", "bench", "block"}) Drag("itm_cube", item);
    // These two come loose only once side 2's three found items are placed, so the order of the
    // two loops matters.
    for (const char* object : {"semafor", "police"}) Drag("spr_cube", object);
    Turn();
    for (const char* item : {"bridge", "boat", "roof", "memorial"}) Drag("itm_cube", item);
    for (const char* object : {"pier", "sign", "clock"}) Drag("spr_cube", object);
    Find("heart");
    Shot(Name("cube_replay_won_{}", round));
    EXPECT_TRUE(IsSecretDone("win_cube"));
    EXPECT_FALSE(Obj("grm_cube_nearchapel").input());
    // Unlike a win in the story, a replay must not give the heart shard.
    EXPECT_FALSE(Holds("inv_heartshard2"));
    CloseResult();
    ExpectStoryUntouched();
  }
}

}  // namespace
}  // namespace wh
