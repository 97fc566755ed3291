/*
 * Drives the extras room of a launched game: paging through its pictures, saving them as files,
 * playing soundtracks, and replaying mini-games and scenes. Tests that need something won, or
 * another platform, set profile_ or platform_ before StartInExtras, because that call launches the
 * game. From then on Button picks a page or presses play, Step turns the pictures, and Answer
 * closes the dialog that play or a replay's exit brings up. Results are read from the screen, the
 * saved files, the mixer and the game's state.
 */
#include <algorithm>
#include <filesystem>

#include "game/mechanics/audio.h"
#include "levels/menu/menu_test.h"

namespace wh {
namespace {

class ExtrasTest : public MenuTest {
 protected:
  void StartInExtras() {
    StartInMenu();
    Press("menu_but_extra");
  }
  void Button(std::string_view id) { Press(Name("obj_extra_btn_{}", id)); }
  // Clicks the arrow `times` times in a row and waits once at the end, so the counter and the
  // arrows' alpha are read only after the last turn.
  void Step(std::string_view page, std::string_view side, int times = 1) {
    for (int i = 0; i < times; ++i) Click(Name("spr_extra_arr_{}_{}", page, side));
    Wait(0.4);
  }
  // Compares the text with its string key. A mismatch is recorded without stopping, so the button
  // is still pressed.
  void Answer(std::string_view type, std::string_view side) {
    EXPECT_EQ(Obj("txt_dialog_common").text(), Name("str_dialog_common_{}", type));
    Press(Name("dialog_common_button_{}", side));
  }
  bool IsSaved(std::string_view file) {
    std::error_code error;
    // The error_code form reports a missing file instead of throwing. The size it then returns is
    // the largest possible one, which would pass the test below, so the error has to be checked
    // too.
    const auto size =
        std::filesystem::file_size(Name("{}/Wickhollow/{}", documents_.path(), file), error);
    return !error && size > 1000;
  }
  bool ThemePlays() { return app().level()->audio.mus().ends_with("aud_main_theme_mus"); }

  // The win must be in the profile before the launch. Two steps from picture 1 lead to picture 3,
  // whose play button opens mg_infilecabinet.
  void StartOnTheCabinet() {
    profile_.playedgames = {"win_infilecabinet"};
    StartInExtras();
    Button("minigame");
    Step("minigame", "right", 2);
  }
  void WinTheCabinet() {
    for (const char* cell : {"4_1", "4_2", "2_1", "2_4", "1_2", "4_4", "1_4", "3_1"}) {
      Do(Name("click obj_infilecabinet_shadow_{}\nsettle", cell));
    }
    Do("until obj_int_dialog_secretroom_button\nwait 1");
    Press("obj_int_dialog_secretroom_button");
  }
};

TEST_F(ExtrasTest, EveryPageStepsToItsLastPictureAndBack) {
  StartInExtras();
  Shot("extras_gameplay");
  const std::pair<const char*, int> pages[] = {
      {"screensaver", 2}, {"wallpaper", 10}, {"conceptart", 10}, {"hop", 15}, {"minigame", 11}};
  for (const auto& [page, count] : pages) {
    SCOPED_TRACE(page);
    Button(page);
    EXPECT_FALSE(CanClick(Name("spr_extra_arr_{}_left", page)));
    // A page opens on picture 1, so counting starts at 2: the hop page takes 14 steps to show
    // "15/15".
    for (int position = 2; position <= count; ++position) {
      Step(page, "right");
      Shot(Name("extras_{}_{:02}", page, position));
    }
    EXPECT_FALSE(CanClick(Name("spr_extra_arr_{}_right", page)));
    EXPECT_EQ(Obj(Name("txt_extra_btnplay_{}", page)).text(), Name("{0}/{0}", count));
    Step(page, "left", count - 1);
    EXPECT_EQ(Obj(Name("txt_extra_btnplay_{}", page)).text(), Name("1/{}", count));
    EXPECT_EQ(Obj(Name("spr_extra_arr_{}_left", page)).alpha(), 0);
    EXPECT_EQ(Obj(Name("spr_extra_arr_{}_right", page)).alpha(), 1);
  }
}

TEST_F(ExtrasTest, SavingWritesThePictureThatIsShown) {
  StartInExtras();
  Button("wallpaper");
  // Four steps from picture 1 show picture 5, hence wall_5.svg. Leaving for the menu and returning
  // must keep both page and picture, since play is pressed below without choosing either again.
  Step("wallpaper", "right", 4);
  Button("back");
  Press("menu_but_extra");
  Button("play");
  Answer("setwlp", "right");
  // The right button declines, so nothing may be written yet. The left one, used next, accepts.
  EXPECT_FALSE(IsSaved("wall_5.svg"));
  Button("play");
  Answer("setwlp", "left");
  EXPECT_TRUE(IsSaved("wall_5.svg"));

  Button("conceptart");
  Step("conceptart", "right");
  Button("play");
  Answer("savecart", "left");
  EXPECT_TRUE(IsSaved("concept_2.svg"));

  Button("screensaver");
  Button("play");
  Answer("setscr", "left");
  EXPECT_TRUE(IsSaved("screensaver_1.svg"));
  Step("screensaver", "right");
  Button("play");
  Answer("needmorestars", "center");
}

TEST_F(ExtrasTest, ASoundtrackPlaysOnAloneInTheSideRoomsAndEndsInTheMenu) {
  StartInExtras();
  Button("music");
  EXPECT_FALSE(CanClick("obj_extra_btn_play"));
  EXPECT_TRUE(CanClick("spr_extra_music_pause_1"));
  Press("spr_extra_music_play_3");
  EXPECT_TRUE(Heard("soundtrack_3"));
  Shot("extras_music");
  // Forgets the theme heard on the way in, so that the check after the loop covers only the visits
  // to the side rooms.
  mixer_.played.clear();
  for (const char* room : {"achievements", "collectable"}) {
    Button(room);
    EXPECT_FALSE(ThemePlays());
    Press(Name("obj_{}_exit", room));
    EXPECT_TRUE(CanClick("spr_extra_music_pause_3"));
  }
  EXPECT_FALSE(Heard("aud_main_theme_mus"));
  // The list of stopped sounds is not cleared, so this also catches a soundtrack that was stopped
  // and started again during a visit.
  EXPECT_TRUE(std::ranges::none_of(
      mixer_.stopped, [](const std::string& sound) { return sound.ends_with("soundtrack_3"); }));
  Button("savemusic");
  Answer("savemusic", "left");
  EXPECT_TRUE(IsSaved("soundtrack_3.wav"));

  Press("spr_extra_music_pause_3");
  EXPECT_TRUE(CanClick("spr_extra_music_play_3"));
  Button("back");
  EXPECT_TRUE(ThemePlays());
  Press("menu_but_extra");
  // The choice of track 3 is not kept over a visit to the menu: the page starts on track 1 again.
  EXPECT_TRUE(CanClick("spr_extra_music_pause_1"));
}

TEST_F(ExtrasTest, WhatIsNotWonIsRefused) {
  StartInExtras();
  EXPECT_EQ(Obj("txt_extra_gameplay_text").text(), "str_extra_gameplay_text");
  const std::pair<const char*, const char*> refusals[] = {
      {"gameplay", "extgame"}, {"hop", "playhop"}, {"minigame", "playmg"}};
  for (const auto& [page, message] : refusals) {
    Button(page);
    Button("play");
    Answer(message, "center");
    // A refused play must leave both the room and the track alone, or the game would count as
    // being in a replay.
    EXPECT_EQ(status().room, "rm_extra");
    EXPECT_EQ(app().state().currentprogress, Track::kStd);
  }
  EXPECT_TRUE(Obj("spr_extra_hop_back").picture().ends_with("ho_1_a"));
}

TEST_F(ExtrasTest, TheBonusChapterIsAskedForOnceTheStoryIsWon) {
  // A win alone brings up a news dialog in the menu, so gamewin_dialog is set with it before the
  // extras button is pressed.
  profile_.played().common.gamewin = profile_.gamewin_dialog = true;
  StartInExtras();
  // The page no longer asks for the story's end.
  EXPECT_EQ(Obj("txt_extra_gameplay_text").text(), "str_extra_gameplay_text_won");
  Button("play");
  // The bonus chapter opens at the edge of town.
  EXPECT_EQ(status().level, "level4");
  EXPECT_NE(status().room, "rm_extra");
}

TEST_F(ExtrasTest, OnlyThePcHasAScreensaverPage) {
  platform_ = PlatformName::kMac;
  StartInExtras();
  EXPECT_FALSE(CanClick("obj_extra_btn_screensaver"));
}

TEST_F(ExtrasTest, AMiniGameIsReplayedTwiceAndKeepsItsBestTime) {
  StartOnTheCabinet();
  EXPECT_EQ(Obj("spr_extra_minigame_time").alpha(), 0);
  // The first run lasts just over one minute and the second over two. The text must start with
  // "1:" both times, so a slower run that replaced the best time would show up as "2:".
  for (const int idle : {61, 130}) {
    Button("play");
    ASSERT_EQ(status().room, "mg_infilecabinet");
    Wait(idle);
    WinTheCabinet();
    ASSERT_EQ(status().room, "rm_extra");
    EXPECT_EQ(Obj("spr_extra_minigame_time").alpha(), 1);
    EXPECT_TRUE(Obj("txt_extra_minigame_time").text().starts_with("Best time: 1:"));
    EXPECT_TRUE(ThemePlays());
  }
  Shot("extras_best_time");

  // The best time was saved in mid-replay.
  Kill();
  Launch();
  EXPECT_EQ(app().state().replay_time.at("win_infilecabinet").minutes, 1);
  EXPECT_EQ(app().state().currentprogress, Track::kStd);
}

TEST_F(ExtrasTest, AReplayLeftEarlyRecordsNothing) {
  StartOnTheCabinet();
  Button("play");
  Press("grm_infilecabinet_memoryshard");
  // Right stays in the puzzle and left leaves it, so the gate has to be pressed a second time.
  Answer("secretroom_leave_challenge", "right");
  EXPECT_EQ(status().room, "mg_infilecabinet");
  Press("grm_infilecabinet_memoryshard");
  Answer("secretroom_leave_challenge", "left");
  EXPECT_EQ(status().room, "rm_extra");
  EXPECT_EQ(app().state().currentprogress, Track::kStd);
  EXPECT_TRUE(app().state().replay_time.empty());
  Button("back");
  EXPECT_EQ(status().room, "rm_menu");
}

TEST_F(ExtrasTest, ASceneIsReplayedFromItsPage) {
  profile_.playedhops = {"win_instroller"};
  StartInExtras();
  Button("hop");
  Step("hop", "right");
  // One step leads to position 2 but to picture ho_3, so positions and picture numbers differ
  // here. A scene not yet won has a name ending in "_a", as the refusal test shows.
  EXPECT_TRUE(Obj("spr_extra_hop_back").picture().ends_with("ho_3"));
  Shot("extras_won_scene");
  Button("play");
  EXPECT_EQ(status().room, "ho_instroller");
}

}  // namespace
}  // namespace wh
