#include "levels/level4/mg_ondoor/door_rings_rules.h"

#include <gtest/gtest.h>

#include "levels/level4/scenes_stand_in.h"

namespace wh {
namespace {

using level4::DoorRingsRules;
using Rules = DoorRingsRules;

class OnDoorTest : public ScenesStandInTest {
 protected:
  void Start(std::string_view event = "win_ondoor") {
    SkipTo(event);
    StartIn("rm_outsidestation");
    Do("click gmg_outsidestation_ondoor\nsettle");
  }
  ProgressRecord& record() { return state().played().records["win_ondoor"]; }
};

TEST_F(OnDoorTest, Look) {
  Start();
  EXPECT_EQ(status().room, "mg_ondoor");
  Shot("ondoor_start");
  Do("drag 723 340 to 513 130\nsettle");
  Shot("ondoor_turned");
  EXPECT_EQ(record().state, (Layout{6, 4, 6}));
}

}  // namespace
}  // namespace wh
