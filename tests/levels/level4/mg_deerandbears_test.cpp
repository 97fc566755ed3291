#include "levels/level4/mg_deerandbears/deer_rules.h"

#include <gtest/gtest.h>

#include "levels/level4/scenes_stand_in.h"

namespace wh {
namespace {

using level4::DeerRules;
using Rules = DeerRules;

class DeerAndBearsTest : public ScenesStandInTest {
 protected:
  void Start(std::string_view event = "win_deerandbears") {
    SkipTo(event);
    StartIn("rm_oldbridge");
    Do("click gmg_oldbridge_deerandbears\nsettle");
  }
  ProgressRecord& record() { return state().played().records["win_deerandbears"]; }
  Rules Board() { return Rules::From(record().state).value_or(Rules()); }
  void Drop(int column) { Do(Name("click obj_deerandbears_input_{}\nsettle", column)); }
};

TEST_F(DeerAndBearsTest, Look) {
  Start();
  EXPECT_EQ(status().room, "mg_deerandbears");
  Shot("deer_start");
  Drop(3);
  Drop(3);
  Do("move 600 300\nwait 0.5");
  Shot("deer_moves");
}

}  // namespace
}  // namespace wh
