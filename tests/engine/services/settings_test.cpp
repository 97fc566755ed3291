/*
 * Runs the settings inside a whole engine over fake platform parts, and checks what reaches the
 * window, the mixer, the screen and the data folder. The tests set values or write settings.json,
 * then read the effect from fake_ or data_. Stored values take effect as the engine starts, so a
 * file has to be in place before engine() is called again after Restart.
 */
#include "engine/services/settings.h"

#include <gmock/gmock.h>

#include "engine/base/bus.h"
#include "engine/messages.h"
#include "engine/services/cursors.h"
#include "engine/services/screen.h"
#include "support/engine_test.h"

namespace wh {
namespace {

class SettingsTest : public EngineTest {
 protected:
  Settings& settings() { return engine().settings(); }
};

TEST_F(SettingsTest, SavedSettingsReachThePlatformAtTheNextStart) {
  settings().SetVolume(SoundKind::kMusic, 0.25);
  // Volumes are capped: the 7 set here comes back from the file as 1.
  settings().SetVolume(SoundKind::kEffect, 7);
  settings().SetGamma(1.5);
  settings().SetFullScreen(true);
  settings().SetWideScreen(false);
  settings().SetPerformanceMode(true);
  ASSERT_TRUE(settings().Save());
  Restart();
  // The fakes still hold what the first engine gave them. Clearing them here means that the values
  // checked below can come only from the new start.
  fake_.window = {};
  fake_.mixer = {};

  EXPECT_FALSE(engine().screen().is_wide());
  EXPECT_EQ(fake_.mixer.volume(SoundKind::kMusic), 0.25);
  EXPECT_EQ(fake_.mixer.volume(SoundKind::kEffect), 1);
  EXPECT_EQ(fake_.window.gamma, 1.5);
  EXPECT_TRUE(fake_.window.full_screen);
  EXPECT_TRUE(fake_.window.performance_mode);
}

TEST_F(SettingsTest, BadFilesGiveTheDefaultsAndAreSetAside) {
  int count = 0;
  // One bad field spoils the whole file: in the third text gamma is a sound 2, yet it reads as the
  // default 1 because wide_screen is a number.
  for (const char* content : {R"({"gamma":2,)", "[]", R"({"gamma":2,"wide_screen":0})",
                              R"({"gamma":"bright"})", R"({"gamma":1e999})"}) {
    Restart();
    data_.Write("settings.json", content);
    EXPECT_EQ(settings().gamma(), 1) << content;
    EXPECT_TRUE(settings().wide_screen());
    // The copies are numbered upwards, damaged-1 to damaged-5, so a later one does not overwrite
    // an earlier one.
    EXPECT_EQ(data_.Read(Name("settings.json.damaged-{}", ++count)), content);
  }
}

TEST_F(SettingsTest, AModeThatCannotBeHadIsRefused) {
  fake_.window.pixels = {1024, 768};
  fake_.window.can_change_mode = false;
  int refusals = 0;
  // A refusal shows as a message with both flags false.
  const auto listening = engine().bus().Subscribe<ScreenModeToggled>(
      [&](ScreenModeToggled& mode) { refusals += !mode.full_screen && !mode.wide_screen; });
  settings().SetFullScreen(true);
  settings().SetWideScreen(true);
  EXPECT_EQ(refusals, 2);
  EXPECT_FALSE(settings().full_screen());
  EXPECT_FALSE(engine().screen().is_wide());
}

TEST_F(SettingsTest, TheViewFollowsTheWindowAndTheSetting) {
  std::vector<double> widths;
  const auto listening =
      engine().bus().Subscribe<TextureUpdate>([&] { widths.push_back(engine().screen().width()); });
  // The view starts wide, so 1920x1080 sends no update. 1280x1024 narrows it to 1024, 800x600
  // leaves it there, and 1500x1000 widens it to 1366. Turning the setting off narrows it again.
  for (const Vec2 pixels : {Vec2{1920, 1080}, {1280, 1024}, {800, 600}, {1500, 1000}}) {
    fake_.window.pixels = pixels;
    Wait();
  }
  settings().SetWideScreen(false);
  EXPECT_THAT(widths, testing::ElementsAre(1024, 1366, 1024));
}

TEST_F(SettingsTest, TheSystemCursorStandsInForTheGamesOwn) {
  WritePicture("assets/hand", {32, 32});
  Cursors& cursors = engine().cursors();
  cursors.Load("", SystemCursor::kNone);
  EXPECT_EQ(fake_.window.system_cursor, SystemCursor::kNone);
  cursors.Set(cursors.Load("assets/hand", SystemCursor::kHand));
  EXPECT_TRUE(fake_.window.cursor_picture);

  settings().SetSystemCursor(true);
  EXPECT_FALSE(fake_.window.cursor_picture);
  EXPECT_EQ(fake_.window.system_cursor, SystemCursor::kHand);
  cursors.Set(9);
  EXPECT_EQ(fake_.window.system_cursor, SystemCursor::kArrow);
}

}  // namespace
}  // namespace wh
