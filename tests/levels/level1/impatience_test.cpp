// Input at awkward moments, which random play has shown to matter.
#include "levels/level1/level1_test.h"

namespace wh {
namespace {

using ImpatienceTest = Level1Test;

TEST_F(ImpatienceTest, AHintAskedAsTheCreditsFadeOffersNoWayOutOfTheCar) {
  SkipTo("win_getoutofcar");
  StartIn("ho_getoutofcar");
  Do(R"(until obj_int_button_menu
        click obj_int_button_menu
        settle
        click dialog_options_button_credits
        settle
        click obj_int_credits_skip
        until int_button_hint
        expect /room "rm_credits"
        click int_button_hint
        settle)");
  EXPECT_EQ(status().room, "ho_getoutofcar");
  EXPECT_FALSE(CanClick("obj_int_dialog_hint_teleport"));
}

TEST_F(ImpatienceTest, OptionsOpenedByTheBackKeyDuringATalkTakeClicks) {
  platform_ = PlatformName::kAndroid;
  SkipTo("clk_neartownfirst");
  StartIn("rm_neartown");
  Do(R"(click obj_neartown_clk_neartownfirst_2
        until spr_character_dialog_skip
        key 27
        until dialog_options_button_right 1)");
  Shot("options_over_talk");
  EXPECT_FALSE(CanClick("dialog_options_button_credits"));
  Do("click dialog_options_button_right\nuntil spr_character_dialog_skip 1");
}

}  // namespace
}  // namespace wh
