#include "levels/level4/scenes_stand_in.h"

namespace wh {
namespace {

// The extras offer the bonus chapter's scenes while the rooms around them are still bare.
TEST_F(Level4ReplayTest, TheExtrasReachAGameOfTheBareRooms) {
  StartOnPageOf("mg_ondoor");
  EXPECT_EQ(status().room, "rm_extra");
  EXPECT_TRUE(CanClick("obj_extra_btn_play"));
}

}  // namespace
}  // namespace wh
