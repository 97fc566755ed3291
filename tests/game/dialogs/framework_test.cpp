/*
 * Tests the rules that the dialogs share: loading, stacking, input locking, replacement by name,
 * the back key, and the notices raised at start or after failed saves. Fixture members such as
 * platform_, mixer_, window_ and profile_ are set before StartMenu or StartChapter, so that the
 * game starts under those conditions. Show and Press wait for the windows to settle, while the
 * tests about unfinished transitions call DialogWindowShow directly and choose their own waits.
 */
#include <filesystem>
#include <fstream>

#include "game/core/profile_keeper.h"
#include "game/dialogs/dialog.h"
#include "game/dialogs/dialog_test.h"
#include "game/interface/interface.h"
#include "game/interface/screens/chapter_map.h"
#include "game/interface/screens/strategy_guide.h"
#include "game/interface/screens/window_stack.h"
#include "game/mechanics/input_lock.h"

namespace wh {
namespace {

using DialogFramework = DialogTest;

TEST_F(DialogFramework, EveryDialogLoadsOnFirstUseAndFitsTheNarrowScreen) {
  const std::pair<std::string, std::string> kForms[] = {
      {"common", "corrupt"},   {"togglescreen", "wide"}, {"gdpr", ""},   {"addprofile", "add"},
      {"profile", ""},         {"playchoice", ""},       {"custom", ""}, {"help", ""},
      {"gamemode", "newgame"}, {"options", "game"}};
  screen_size_ = {1024, 768};
  profile_.played().common.gamewin = profile_.played().common.gamestart = true;
  StartMenu();
  for (const auto& [dialog, param] : kForms) {
    SCOPED_TRACE(dialog);
    // The window must not exist before its first Show, which proves that a dialog's scene is
    // loaded on demand and not with the menu.
    EXPECT_FALSE(Obj("wnd_dialog_" + dialog).Exists());
    Show(dialog, param);
    engine().handlers().Check();
    Shot("dialog_" + dialog);
    for (const std::string& part : Obj("wnd_dialog_" + dialog).children()) {
      const Vec2 pos = Obj(part).AbsolutePos();
      const Vec2 size = Obj(part).DrawnSize();
      // The centre's coordinates serve as half the field's width and height. Were the centre at x
      // 400, a part 200 wide at x 650 would reach 250 + 100 = 350 from it and fit.
      EXPECT_LE(std::abs(pos.x - kFieldCentre.x) + size.x / 2, kFieldCentre.x) << part;
      EXPECT_LE(std::abs(pos.y - kFieldCentre.y) + size.y / 2, kFieldCentre.y) << part;
    }
    level().dialogs.DialogWindowHide(dialog);
    Settle();
  }
}

TEST_F(DialogFramework, OnlyTheTopWindowTakesInputAndOnlyWhenItHasArrived) {
  StartChapter();
  level().dialogs.DialogWindowShow("help");
  // Too short for the window to arrive: its own button is not ready yet, but the room beneath is
  // already shut off.
  Wait(0.1);
  EXPECT_FALSE(CanClick("dialog_help_button_center"));
  EXPECT_FALSE(CanClick("spr_yard_key"));

  // Covered before it has arrived.
  Show("common", "quit");
  // A covered window loses its input and is darkened to half, even when it was covered while still
  // moving in.
  EXPECT_FALSE(Obj("wnd_dialog_help").input());
  EXPECT_DOUBLE_EQ(Obj("wnd_dialog_help").color().r, 0.5);

  // Closing the upper window gives help its full colour back, yet the black backdrop stays at 0.75
  // because a dialog is still open. The closed window is detached from its parent.
  Press("common", "right");
  EXPECT_DOUBLE_EQ(Obj("wnd_dialog_help").color().r, 1);
  EXPECT_DOUBLE_EQ(Obj("spr_int_window_blackback").alpha(), 0.75);
  EXPECT_EQ(Obj("wnd_dialog_common").parent(), "");

  Press("help", "center");
  EXPECT_TRUE(CanClick("spr_yard_key"));
}

TEST_F(DialogFramework, TheLockReturnsOnlyWhenTheLastDialogHasGone) {
  StartChapter();
  // This lock is held before any dialog opens and is not released here. The room must therefore
  // still refuse clicks at the end, when both dialogs have gone: closing them restores the earlier
  // state and does not simply unlock.
  level().lock.Lock();
  level().dialogs.DialogWindowShow("help");
  level().dialogs.DialogWindowShow("common", "quit");
  Wait(0.5);
  Click("dialog_common_button_right");
  Wait(0.5);
  EXPECT_TRUE(level().dialogs.is_open());
  Click("dialog_help_button_center");
  Wait(0.5);
  EXPECT_FALSE(CanClick("spr_yard_key"));
}

TEST_F(DialogFramework, ALaterDialogTakesOverAName) {
  struct OtherConsent : Dialog {
    explicit OtherConsent(Level& level) : Dialog(level, "gdpr") {}
    std::string scene_file() const override { return "assets/other_consent"; }
  };
  // The replacement scene uses the same window name but has no txt_dialog_gdpr, so the absence of
  // that object shows whose scene is loaded.
  WriteAsset("assets/other_consent.xml", R"x(<scene><obj name="wnd_dialog_gdpr">
      <dialogbutton dialog="gdpr" side="accept" key="str_common_ok"/></obj></scene>)x");
  StartMenu();
  Show("gdpr");
  Press("gdpr", "accept");

  // The first dialog has been loaded and closed by now, so registering the second must also
  // displace objects that already exist.
  level().dialogs.Register(std::make_unique<OtherConsent>(level()));
  Show("gdpr");
  EXPECT_FALSE(Obj("txt_dialog_gdpr").Exists());
  Press("gdpr", "accept");
  EXPECT_FALSE(level().dialogs.is_open());
}

TEST_F(DialogFramework, TheBackKeyClosesWhatLiesOnTop) {
  StartChapter();
  WindowStack& windows = *level().Find<WindowStack>();
  level().interface.MapShow();
  Wait(1);
  Show("help");

  // GetIntShown is more than a query: each call closes the topmost window and tells whether there
  // was one. Here the first call closes help and leaves the map, the second closes the map, and
  // after the guide has been closed the last call returns false.
  EXPECT_TRUE(windows.GetIntShown());
  EXPECT_FALSE(IsShown("help"));
  EXPECT_TRUE(level().Find<ChapterMap>()->is_in_map());
  EXPECT_TRUE(windows.GetIntShown());
  EXPECT_FALSE(level().Find<ChapterMap>()->is_in_map());

  Wait(1);
  level().interface.StrategyGuideShow();
  Wait(1);
  EXPECT_TRUE(windows.GetIntShown());
  Wait(1);
  EXPECT_FALSE(level().Find<StrategyGuide>()->isActive());
  EXPECT_FALSE(windows.GetIntShown());
}

TEST_F(DialogFramework, WithoutSoundTheProfileIsLoadedAfterTheNotice) {
  platform_ = PlatformName::kAndroid;
  mixer_.has_device = false;
  profile_.gamemode = GameMode::kHardcore;
  for (const bool by_back_key : {false, true}) {
    StartMenu();
    EXPECT_EQ(Message(), "noaudio");
    // While the notice is up the state still has the casual mode. The stored hardcore mode arrives
    // once the notice is closed, by the button or by the back key.
    EXPECT_EQ(state().gamemode, GameMode::kCasual);
    by_back_key ? PressBack() : Press("common", "center");
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(state().gamemode, GameMode::kHardcore);
    Close();
  }
}

TEST_F(DialogFramework, AForcedFullScreenIsReportedBeforeTheOtherChecksRunOnce) {
  // Both conditions hold at once, so the order is visible: the full screen notice comes first, and
  // the sound check waits until it is closed.
  window_.emplace().full_screen_forced = true;
  mixer_.has_device = false;
  StartMenu();
  Shot("forced_full_screen");
  EXPECT_EQ(Obj("txt_dialog_togglescreen").text(), "str_dialog_fullscreen");
  EXPECT_EQ(Message(), "");
  Press("togglescreen", "center");
  EXPECT_EQ(Message(), "noaudio");

  // Hides the sound notice without its button. Closing a second togglescreen must then not run the
  // start checks again, although there is still no sound device.
  level().dialogs.DialogWindowHide("common");
  Show("togglescreen");
  Press("togglescreen", "center");
  EXPECT_EQ(Message(), "");
}

TEST_F(DialogFramework, ARunOfFailedSavesIsReportedOnceAndWaitsForOtherMessages) {
  StartChapter();
  // With a plain file standing where the folder was, nothing can be created beneath that path, so
  // the saves fail.
  std::filesystem::remove_all(data_.path());
  std::ofstream(data_.path()) << "a file in the place of the data folder";

  Show("common", "quit");
  level().profile.Save();
  Wait(1);
  // The failure is already known but must not replace the open question; it appears after that has
  // been answered.
  EXPECT_EQ(Message(), "quit");
  Press("common", "right");
  Wait(1);
  EXPECT_EQ(Message(), "savefailed");
  Press("common", "center");

  // This save fails as well, but the run of failures has been reported, so no second message
  // comes.
  level().profile.Save();
  Wait(1);
  EXPECT_EQ(Message(), "");
}

}  // namespace
}  // namespace wh
