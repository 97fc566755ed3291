#include "levels/level2/chapel_stand_in.h"

namespace wh {
namespace {

class HoCubeTest : public ChapelStandInTest {
 protected:
  void Enter() {
    SkipTo("use_lvl2hobridge");
    StartIn("rm_nearchapel");
    Do("click gho_nearchapel_cube\nsettle");
    ASSERT_EQ(status().room, "ho_cube");
  }
  void Turn() { Do("click spr_cube_button_turn\nsettle"); }
  void Find(std::string_view item) { Do(Name("click spr_cube_{}\nsettle", item)); }
  void PlaceItem(std::string_view item) {
    Do(Name("drag itm_cube_{0} to obj_cube_apply_{0}\nsettle", item));
  }
  void PlaceUncovered(std::string_view object) {
    Do(Name("drag spr_cube_{0} to obj_cube_apply_{0}\nsettle", object));
  }
  ProgressRecord& Record() { return state().played().records["win_cube"]; }
};

TEST_F(HoCubeTest, BothSidesSolvedByHandOpenTheHeart) {
  Enter();
  Shot("cube_side_1");
  for (const char* item : {"car", "bench", "block"}) Find(item);
  Turn();
  Shot("cube_side_2");
  for (const char* item : {"bridge", "boat", "roof", "memorial"}) Find(item);
  for (const char* item : {"car", "bench", "block"}) PlaceItem(item);
  Shot("cube_side_2_placed");
  for (const char* object : {"semafor", "police"}) PlaceUncovered(object);
  Turn();
  for (const char* item : {"bridge", "boat", "roof", "memorial"}) PlaceItem(item);
  Shot("cube_side_1_placed");
  for (const char* object : {"pier", "sign"}) PlaceUncovered(object);
  EXPECT_EQ(Record().stage->current, 1);
  PlaceUncovered("clock");
  EXPECT_EQ(Record().stage->current, 2);
  Shot("cube_heart");
  Find("heart");
  Shot("cube_won");
  Do("click obj_int_dialog_ho_button\nsettle");
  EXPECT_EQ(status().room, "rm_nearchapel");
  EXPECT_TRUE(Holds("inv_heartshard2"));
  EXPECT_FALSE(Obj("gho_nearchapel_cube"));
}

}  // namespace
}  // namespace wh
