#include <string>

#include "levels/level3/level3_test.h"

namespace wh {
namespace {

class OutsideInstituteTest : public Level3Test {
 protected:
  OutsideInstituteTest() {
    // The square and the hall under the dome are bare here, without their gate lights.
    for (const char* name :
         {"grm_outsideterminal_evacuationcamp_focus", "grm_outsideterminal_terminal_focus",
          "grm_underdome_outsideinstitute_focus"}) {
      AllowUnknown(name);
    }
  }
  void StartAt(std::string_view event) {
    StandIn("rm_outsideterminal", "outsideinstitute");
    StandIn("rm_underdome", "outsideinstitute");
    SkipTo(event);
    StartIn("rm_outsideinstitute");
  }
};

// On a narrow screen every way in, the flowers and the collectable are within reach.
TEST_F(OutsideInstituteTest, EverythingIsInReachOnANarrowScreen) {
  screen_size_ = {1024, 768};
  StartAt("clk_outsideinstitutefirst");
  Shot("outsideinstitute_narrow");
  for (const char* name : {"gzz_outsideinstitute_fireengine", "gzz_outsideinstitute_switchboard",
                           "gzz_outsideinstitute_undertent", "grm_outsideinstitute_outsideterminal",
                           "spr_bonus_42", "spr_bonus_43", "obj_col_9"}) {
    EXPECT_TRUE(CanClick(name)) << name;
  }
}

TEST_F(OutsideInstituteTest, TheWayBackLeadsToTheSquare) {
  StartAt("clk_outsideinstitutefirst");
  Do("tap grm_outsideinstitute_outsideterminal");
  EXPECT_EQ(status().room, "rm_outsideterminal");
}

}  // namespace
}  // namespace wh
