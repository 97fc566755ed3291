// Input at awkward moments, which random play has shown to matter.
#include "levels/level1/level1_test.h"

namespace wh {
namespace {

using ImpatienceTest = Level1Test;

TEST_F(ImpatienceTest, AHintAskedAsTheCreditsFadeOffersNoWayOutOfTheCar) {
  SkipTo("win_getoutofcar");
  StartIn("ho_getoutofcar");
  // The expect line pins the hint click to the moment when the room is still rm_credits; a click
  // after the change of room would not test this case.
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
  // Leaving the credits leads back to the scene, and the late click must not leave a teleport
  // offer standing there.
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
  // While the talk runs the options open without a usable credits button.
  EXPECT_FALSE(CanClick("dialog_options_button_credits"));
  // Closing the options must bring the talk back, which its skip button shows.
  Do("click dialog_options_button_right\nuntil spr_character_dialog_skip 1");
}

TEST_F(ImpatienceTest, LeavingASceneAsItsStageChangesFreesTheInput) {
  SkipTo("win_getoutofcar");
  profile_.played().records["win_getoutofcar"].stage = Stage{2, 5};
  StartIn("ho_getoutofcar");
  // The short wait before the menu click makes it fall into the stage change, and the expect line
  // proves that input is locked when the credits are clicked.
  Do(R"(click spr_getoutofcar_calendar_1
        click spr_getoutofcar_calendar_2
        wait 2
        click spr_getoutofcar_portrait_1
        click spr_getoutofcar_portrait_2
        wait 0.6
        click obj_int_button_menu
        wait 3
        expect /locked true
        click dialog_options_button_credits
        wait 3)");
  EXPECT_EQ(status().room, "rm_credits");
  // The lock belongs to the room that was left, so it must not outlive it.
  EXPECT_FALSE(status().locked);
  EXPECT_FALSE(CanClick("obj_int_button_menu"));
  Do("click obj_int_credits_skip\nsettle\nuntil obj_getoutofcar_pan 5");
}

}  // namespace
}  // namespace wh
