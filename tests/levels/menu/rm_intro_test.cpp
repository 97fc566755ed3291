/*
 * Checks the way from launch to menu: left alone, cut short by clicks, held up by a phone's
 * consent question, or held back by configuration. Platform and configuration are set before the
 * launch, and the mixer's record tells which of the logo and intro videos were reached.
 */
#include "engine/services/config.h"
#include "levels/menu/menu_test.h"

namespace wh {
namespace {

using IntroTest = MenuTest;

TEST_F(IntroTest, RunsIntoTheMenuByItself) {
  LaunchWithProfile();
  Do("until menu_but_play 20");
  EXPECT_TRUE(Heard("aud_vid_logo"));
  EXPECT_TRUE(Heard("aud_vid_preintro_mus"));
  EXPECT_FALSE(Logged("analytics"));
}

TEST_F(IntroTest, ClicksCutTheLogoAndItsVideoShort) {
  LaunchWithProfile();
  Until("obj_intro_logo");
  Click("obj_intro_logo");
  Wait(0.9);
  EXPECT_TRUE(Heard("aud_vid_logo"));
  EXPECT_FALSE(CanClick("obj_intro_logo"));
  Wait(1);
  Click("obj_intro_logo");
  Wait(0.9);
  EXPECT_TRUE(Heard("aud_vid_preintro_mus"));
}

TEST_F(IntroTest, ASkippedVideoDoesNotEndAgainLater) {
  StartInMenu();
  Press("menu_but_credits");
  // An end of the skipped video that was still pending would have this long to pull the game out
  // of the credits.
  Wait(15);
  EXPECT_EQ(status().room, "rm_credits");
}

TEST_F(IntroTest, APhoneAsksForConsentAndAgainAfterTheDataIsDeleted) {
  platform_ = PlatformName::kAndroid;
  LaunchWithProfile();
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    // The second visit follows the deletion at the end of the first, so sounds from before it must
    // not count.
    mixer_.played.clear();
    Wait(10);
    EXPECT_FALSE(Heard("aud_vid_logo"));
    Click("dialog_gdpr_button_accept");
    SkipIntro();
    EXPECT_TRUE(Logged("analytics 3 yes"));
    EXPECT_TRUE(Heard("aud_main_theme_mus"));
    Press("menu_but_gear");
    Press("menu_but_personaldata");
    Press("dialog_common_button_right");
  }
}

TEST_F(IntroTest, AStartThatWasHeldBackGoesOnWithoutTheQuestion) {
  platform_ = PlatformName::kIos;
  config_["phone.may_start"] = "0";
  LaunchWithProfile();
  Wait(10);
  EXPECT_EQ(Obj("obj_intro_logo").alpha(), 0);
  engine().config().Set("phone.may_start", "1");
  Do("until menu_but_play 20");
}

}  // namespace
}  // namespace wh
