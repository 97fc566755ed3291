/*
 * Tests the options dialog, opened from the menu or from a running chapter. Controls are dragged
 * and clicked as a player would, and the results are read from the fake mixer at once and from the
 * settings after a relaunch. Opened in a chapter, the dialog also has to hold the game, its
 * timers, its video and its sound until it closes. The mode dialogs stack on top of it and pass
 * their result back when confirmed.
 */
#include <algorithm>

#include "engine/services/settings.h"
#include "game/core/catalogue.h"
#include "game/core/level_loader.h"
#include "game/core/rooms.h"
#include "game/dialogs/dialog_test.h"
#include "game/interface/interface.h"

namespace wh {
namespace {

class Options : public DialogTest {
 protected:
  Settings& settings() { return engine().settings(); }
  void OpenInGame() {
    Click("int_button_menu");
    Settle();
  }
  bool IsLit(std::string_view check) {
    return Obj(Name("spr_dialog_options_{}_check_light", check)).alpha() == 1;
  }
  // The hint's time runs down while it charges, so a lower value after a second means that the
  // game is running. Some time must be left to count, which is why the caller reloads the hint
  // first.
  bool HintCharges() {
    const double before = level().interface.ButtonHintGetTime();
    Wait(1);
    return level().interface.ButtonHintGetTime() < before;
  }
};

TEST_F(Options, SlidersAndChecksApplyAtOnceAndSurviveARestart) {
  StartMenu();
  Show("options", "menu");
  EXPECT_EQ(Obj("spr_dialog_options_mus_scroll_slider").x(), 109);

  // The pointer goes far past the end of the track, and the volume must stop at 1. The drag to 0
  // below does the same for the lower end.
  Drag("dialog_options_mus_scroll_slider", "1000 50");
  EXPECT_EQ(mixer_.volume(SoundKind::kMusic), 1);
  // One drag plays the sample sound once, not once for each movement, and stops it again at the
  // end.
  EXPECT_EQ(
      std::ranges::count(mixer_.played, "assets/levels/common/ad_temp_mus", &FakeMixer::Played::id),
      1);
  EXPECT_EQ(mixer_.stopped.back(), "assets/levels/common/ad_temp_mus");
  Drag("dialog_options_mus_scroll_slider", "0 50");
  EXPECT_EQ(mixer_.volume(SoundKind::kMusic), 0);
  for (const char* slider : {"sfx", "env", "voc"}) {
    Drag(Name("dialog_options_{}_scroll_slider", slider), "400 300");
  }

  // Here the track is clicked, not dragged: 228 to the right of its position stands for a gamma of
  // 1.5, which is checked after the relaunch.
  const Vec2 gamma = Obj("dialog_options_gamma").AbsolutePos();
  Click(Name("{} {}", gamma.x + 228, gamma.y));
  Click("dialog_options_perfmode");
  Click("dialog_options_cursor");
  // These two lights work in reverse: with the light out, performance_mode() and system_cursor()
  // are true.
  EXPECT_FALSE(IsLit("perfmode"));
  EXPECT_FALSE(IsLit("cursor"));
  Press("options", "center");

  // The dialog has just been closed, so its changes must already be stored when the game is
  // killed.
  Kill();
  Launch();
  EXPECT_EQ(settings().volume(SoundKind::kMusic), 0);
  EXPECT_EQ(settings().gamma(), 1.5);
  EXPECT_TRUE(settings().performance_mode());
  EXPECT_TRUE(settings().system_cursor());
}

TEST_F(Options, AGameClosedWithTheOptionsOpenKeepsWhatWasChanged) {
  StartMenu();
  Show("options", "menu");
  Drag("dialog_options_mus_scroll_slider", "0 50");
  Click("dialog_options_cursor");
  // The options have not been confirmed or closed, so closing the game has to store them itself.
  Close();
  Launch();
  EXPECT_EQ(settings().volume(SoundKind::kMusic), 0);
  EXPECT_TRUE(settings().system_cursor());
}

TEST_F(Options, AScreenModeThatIsRefusedSaysSo) {
  screen_size_ = {1024, 768};
  StartMenu();
  Show("options", "menu");
  Click("dialog_options_widescreen");
  EXPECT_FALSE(IsLit("widescreen"));
  // The first click turned wide screen off; this one asks for it again on a 1024 by 768 screen.
  // The request is refused with a notice, and the light must stay out and not show a mode that was
  // not set.
  Click("dialog_options_widescreen");
  Settle();
  EXPECT_EQ(Obj("txt_dialog_togglescreen").text(), "str_dialog_widescreen");
  Press("togglescreen", "center");
  EXPECT_FALSE(IsLit("widescreen"));
}

TEST_F(Options, TheGameStandsStillUntilTheButtonOrTheBackKey) {
  platform_ = PlatformName::kAndroid;
  StartChapter();
  // Gives the hint a full wait, so that HintCharges has something to measure in both rounds.
  level().interface.ButtonHintReload(1);
  for (const bool by_back_key : {false, true}) {
    OpenInGame();
    Shot("options_phone");
    // On kAndroid the full screen check is not offered.
    EXPECT_FALSE(CanClick("dialog_options_fullscreen"));
    EXPECT_TRUE(engine().scene().level_paused());
    EXPECT_FALSE(HintCharges());
    by_back_key ? PressBack() : Press("options", "right");
    EXPECT_FALSE(engine().scene().level_paused());
    EXPECT_TRUE(HintCharges());
  }
}

TEST_F(Options, TheModeChangesOnlyWhenConfirmed) {
  StartChapter();
  OpenInGame();
  Shot("options_game");
  Press("options", "gamemode");
  Click("dialog_gamemode_hardcore");
  Shot("game_mode_over_options");
  // Hardcore was selected in the dialog, but the right button drops the selection and the casual
  // mode stays.
  Press("gamemode", "right");
  EXPECT_EQ(state().gamemode, GameMode::kCasual);

  // Three dialogs are stacked here. The centre button accepts the custom values, the left one
  // accepts the mode, and the options then show the new name before they are closed themselves.
  Press("options", "gamemode");
  Press("gamemode", "custom");
  Press("custom", "center");
  Press("gamemode", "left");
  EXPECT_EQ(Obj("txt_dialog_options_button_gamemode_mode").ShownText(), "Custom");
  Press("options", "right");
  EXPECT_EQ(Stored().gamemode, GameMode::kCustom);
}

TEST_F(Options, LeavingForTheMenuKeepsTheHintsCharge) {
  StartChapter();
  level().interface.ButtonHintReload(0.5);
  OpenInGame();
  Press("options", "left");
  EXPECT_EQ(status().room, "rm_menu");
  // The tolerance covers the little that the hint charges before the options stop the clock.
  EXPECT_NEAR(Stored().played().common.hinttimer, 0.5, 0.05);
}

TEST_F(Options, GoingToTheCreditsFromTheMenuSavesTheSettings) {
  catalogue_->Add<Room>(RoomPath(kMenuLevel, "rm_credits"), "rm_credits");
  WriteAsset(RoomPath(kMenuLevel, "rm_credits") + ".xml",
             R"(<scene><obj name="rm_credits"/></scene>)");
  StartMenu();
  level().loader.InitRoom(kMenuLevel, "rm_credits");
  Show("options", "menu");
  Click("dialog_options_perfmode");
  Press("options", "credits");
  EXPECT_EQ(status().room, "rm_credits");
  // The menu must be remembered as the previous room, and the dialog must not stay open over the
  // credits.
  EXPECT_EQ(level().rooms.GetPrevRoom(), "rm_menu");
  EXPECT_FALSE(level().dialogs.is_open());

  Kill();
  Launch();
  EXPECT_TRUE(settings().performance_mode());
}

TEST_F(Options, AHeldVideoWaits) {
  // The clip is long enough to be still running when the options close, as the last frame check
  // needs it to advance.
  AddRoom("rm_cinema", R"(<obj name="rm_cinema"/>
                          <video name="vid_story"><clip name="run" frames="300"/></video>)");
  StartChapter();
  level().interface.DialogVideoShow("vid_story");
  Obj("vid_story").Play();
  Wait(1);
  Show("options", "game");
  const double frame = Obj("vid_story").frame();
  Wait(1);
  // Both picture and sound are held: the frame is the same after a second, and the mixer is
  // paused.
  EXPECT_EQ(Obj("vid_story").frame(), frame);
  EXPECT_TRUE(mixer_.paused);
  EXPECT_FALSE(CanClick("dialog_options_button_credits"));

  Press("options", "right");
  EXPECT_GT(Obj("vid_story").frame(), frame);
  EXPECT_FALSE(mixer_.paused);
}

}  // namespace
}  // namespace wh
