#include "levels/level1/replay_test.h"

namespace wh {
namespace {

class CubeReplayTest : public ReplayTest {
 protected:
  void Turn() { Do("click spr_cube_button_turn\nsettle"); }
  void Find(std::string_view thing) { Do(Name("click spr_cube_{}\nsettle", thing)); }
  void Drag(std::string_view from, std::string_view to) {
    Do(Name("drag {}_{} to obj_cube_apply_{}\nsettle", from, to, to));
  }
  bool IsSecretDone(const std::string& event) {
    return state().track(Track::kSecret).records[event].done;
  }
};

TEST_F(CubeReplayTest, StartsCleanTwiceOnTheSideItWasLeftOn) {
  StartOnPageOf("ho_cube");
  state().track(Track::kSecret).records.clear();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    BeginReplay();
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

TEST_F(CubeReplayTest, TheHeartEndsAReplayWithTheResultWindow) {
  StartOnPageOf("ho_cube");
  BeginReplay();
  for (const char* item : {"car", "bench", "block"}) Find(item);
  Turn();
  for (const char* item : {"bridge", "boat", "roof", "memorial"}) Find(item);
  for (const char* item : {"car", "bench", "block"}) Drag("itm_cube", item);
  for (const char* object : {"semafor", "police"}) Drag("spr_cube", object);
  Turn();
  for (const char* item : {"bridge", "boat", "roof", "memorial"}) Drag("itm_cube", item);
  for (const char* object : {"pier", "sign", "clock"}) Drag("spr_cube", object);
  Find("heart");
  Shot("cube_replay_won");
  EXPECT_FALSE(Obj("grm_cube_nearchapel").input());
  EXPECT_FALSE(Holds("inv_heartshard2"));
  CloseResult();
  ExpectStoryUntouched();
}

}  // namespace
}  // namespace wh
