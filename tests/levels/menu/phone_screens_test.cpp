/*
 * Checks the phone-only screens by steering them through the configuration and the phone bridge.
 * The download room is driven by the value of phone.expansion, and the dialogs are opened one
 * after another over the menu at two screen widths.
 */
#include "engine/services/config.h"
#include "engine/services/phone_bridge.h"
#include "game/dialogs/dialogs.h"
#include "game/port/phone/promotion_dialog.h"
#include "levels/menu/menu_test.h"

namespace wh {
namespace {

using PhoneScreensTest = MenuTest;

TEST_F(PhoneScreensTest, AFileThatGoesMissingDuringTheStartIsDownloadedInItsOwnRoom) {
  platform_ = PlatformName::kAndroid;
  for (const bool developer : {false, true}) {
    developer_build_ = developer;
    Launch();
    {
      // The subscription has to exist between Launch and Start, so that the value changes while
      // the phone layer is being set up; it ends with this block.
      const Subscription lose_the_file = engine().bus().Subscribe<PhoneLayerInit>(
          [&] { engine().config().Set("phone.expansion", "download"); });
      app().Start();
      Wait(1.5);
    }
    Shot("download_room");
    EXPECT_EQ(status().room, "rm_obb");
    EXPECT_TRUE(Logged("[menu::obb] progress: "));
    // One comparison covers both builds: the bare string id is shown in a developer build and must
    // not be in the other.
    EXPECT_EQ(Obj("txt_obb_progress_download").text() == "str_rm_obb_progress_downloading",
              developer);
    Until("dialog_gdpr_button_accept");
    Kill();
  }
}

TEST_F(PhoneScreensTest, TheDownloadRoomLeadsToTheIntroUnlessTheFileIsMissing) {
  const std::pair<const char*, const char*> kAnswers[] = {
      {"error", "rm_obb"}, {"ready", "rm_intro"}, {"none", "rm_intro"}};
  StartInMenu();
  for (const auto& [answer, room] : kAnswers) {
    engine().config().Set("phone.expansion", answer);
    Enter("rm_obb");
    EXPECT_EQ(status().room, room) << answer;
  }
}

TEST_F(PhoneScreensTest, EveryDialogOpensOverTheMenuOnWideAndNarrowScreens) {
  const std::pair<const char*, const char*> kWaysOut[] = {
      {"privacy", "close"},         {"signin", "close"},          {"forgot", "cancel"},
      {"resetpassword", "send"},    {"passwordchange", "cancel"}, {"myaccount", "close"},
      {"birthdaychange", "cancel"}, {"promoqav", "close"}};
  platform_ = PlatformName::kIos;
  for (const double width : {1366, 1024}) {
    screen_size_.x = width;
    config_["phone.consent"] = "0";
    // Each width has its own profile name, because LaunchWithProfile asserts that the profile can
    // be added.
    LaunchWithProfile(Name("Tester {}", width));
    // With consent at "0" this dialog comes before the intro, so it must be accepted first.
    Until("dialog_gdpr_button_accept");
    Shot(Name("{}_gdpr", width));
    Click("dialog_gdpr_button_accept");
    SkipIntro();
    Dialogs& dialogs = app().level()->dialogs;
    dialogs.Get<PromotionDialog>().linktype = "endgame";
    for (const auto& [dialog, button] : kWaysOut) {
      engine().phone().ShowDialog(dialog);
      Wait(1);
      // A system dialog may open in place of the wanted one or over it, and is closed first.
      if (dialogs.IsShown("system")) {
        Shot(Name("{}_system", width));
        Press("but_dialog_system_button_center");
      }
      Shot(Name("{}_{}", width, dialog));
      Press(Name("but_dialog_{}_button_{}", dialog, button));
      EXPECT_FALSE(dialogs.is_open()) << dialog;
    }
    Kill();
  }
}

}  // namespace
}  // namespace wh
