/*
 * Runs the whole engine against a real but headless desktop, and checks what comes out as pixels,
 * time passed, clicks and key codes. Launch builds a desktop and then an engine on its platform,
 * and loads the scene; the tests then either step the engine by hand, let the desktop run it, or
 * push SDL events through it. The last test needs only the desktop's system services.
 */
#include "desktop/desktop.h"

#include <csignal>

#include "desktop/screenshot.h"
#include "desktop/tiny_video.h"
#include "engine/base/bus.h"
#include "engine/base/unknown_names.h"
#include "engine/content/scene_files.h"
#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/scene/scene.h"
#include "support/temp_folder.h"

namespace wh {
namespace {

// A real engine on a headless desktop, showing the scene that has an object of every kind.
class DesktopTest : public testing::Test {
 protected:
  // The video file is written before the engine that will look for it in its asset folders. The
  // engine is built on the desktop's platform, so the desktop comes first.
  void Launch(WindowSize size = {1024, 768}) {
    WriteTinyVideo(assets_.PathOf("film.mp4"));
    desktop_.emplace(DesktopOptions{.headless = true, .window_size = size});
    engine_.emplace(desktop_->platform(),
                    EngineOptions{.asset_folders = {assets_.path(), FIXTURES "/every_kind"},
                                  .data_folder = data_.path(),
                                  .developer_build = true,
                                  .log = [](std::string_view) {}});
    engine_->scene_files().Load("assets/scene");
    Obj("stage").AttachTo(kLevelRoot);
  }

  Object Obj(std::string_view name) { return engine_->scene()[name]; }

  void Send(SDL_Event event) {
    // Clears events already waiting, so that the second pump handles the one pushed here.
    desktop_->PumpEvents(*engine_);
    SDL_PushEvent(&event);
    desktop_->PumpEvents(*engine_);
  }

  // Destroyed from the bottom up: the engine goes before the desktop it runs on, and the folders
  // go last.
  TempFolder assets_;
  TempFolder data_;
  std::optional<Desktop> desktop_;
  std::optional<Engine> engine_;
};

TEST_F(DesktopTest, DrawsEveryKindOfObject) {
  Launch();
  // Brings the scene to 63 / 60 = 1.05 seconds.
  for (int frame = 0; frame < 63; ++frame) engine_->Step(1.0 / 60);
  // Kept, to be looked at.
  const std::string file = testing::TempDir() + "wickhollow_every_kind.png";
  ASSERT_TRUE(engine_->SaveScreenshot(file));
  EXPECT_THAT(engine_->unknown().names(), testing::IsEmpty());

  const int grey = TinyVideoGrey(10);
  const std::tuple<const char*, Rect, Rgb> kExpected[] = {
      {"sprite", {110, 110, 20, 20}, kRed},
      {"nine-part frame's corner", {380, 62, 20, 6}, kWhite},
      {"four-corner frame", {790, 110, 20, 20}, kGreen},
      {"clip's last pose", {240, 290, 20, 20}, kBlue},
      {"particles", {480, 280, 40, 40}, {255, 0, 255}},
      {"video", {790, 290, 20, 20}, {grey, grey, grey}},
      {"text", {40, 420, 400, 60}, {255, 255, 0}},
      {"text-edit field", {600, 420, 400, 60}, {0, 255, 255}},
  };
  const Screenshot shot(file);
  // Asks for some pixels of the colour and not a filled area, since letters cover only part of
  // theirs.
  for (const auto& [what, area, color] : kExpected) EXPECT_GT(shot.Count(area, color), 20) << what;
}

TEST_F(DesktopTest, AVideoFilePlaysToItsEndCallback) {
  Launch();
  Obj("film").Play([&] { engine_->Quit(); });
  // A fallback: if the end callback never came, the run would stop at 10 and miss the expected 3.
  Obj("clock").StartTimer(10, [&] { engine_->Quit(); });
  desktop_->Run(*engine_);
  EXPECT_NEAR(engine_->time(), 3, 0.1);
}

TEST_F(DesktopTest, ASignalEndsTheRun) {
  Launch();
  Obj("clock").StartTimer(1, [&] {
    std::raise(SIGTERM);
    // Ends the run at about 6 if the signal did not, which the check then reports.
    Obj("clock").StartTimer(5, [&] { engine_->Quit(); });
  });
  desktop_->Run(*engine_);
  EXPECT_NEAR(engine_->time(), 1, 0.1);
}

TEST_F(DesktopTest, AClickLandsOnWhatShowsUnderIt) {
  Launch({512, 584});  // half size, between bars of 100 pixels
  int presses = 0;
  Obj("button").On(Trigger::kPress, [&] { ++presses; });
  // Window point 60,160 is field point 120,120: less the bar of 100, then doubled.
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN,
                   .button = SDL_BUTTON_RIGHT,
                   .state = SDL_PRESSED,
                   .x = 60,
                   .y = 160}});
  EXPECT_EQ(presses, 0);
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN,
                   .button = SDL_BUTTON_LEFT,
                   .state = SDL_PRESSED,
                   .x = 60,
                   .y = 160}});
  EXPECT_EQ(presses, 1);
}

TEST_F(DesktopTest, KeysArriveAsVirtualKeyCodes) {
  Launch();
  // Removes the text-edit field, so that it cannot take the typing.
  Obj("field").Delete();
  std::vector<int> codes;
  const Subscription keys = engine_->bus().Subscribe<DeveloperKeyPressed>(
      [&](const DeveloperKeyPressed& key) { codes.push_back(key.code); });
  for (const SDL_Keycode key : {SDLK_q, SDLK_7, SDLK_F12, SDLK_LSHIFT, SDLK_LEFT, SDLK_KP_PLUS}) {
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}});
  }
  // Six keys give five codes, as Shift alone reports none.
  EXPECT_THAT(codes, testing::ElementsAre('Q', '7', 123, 37, 107));
}

TEST(DesktopSystemTest, OpensOnlyWebAddresses) {
  Desktop desktop({.headless = true});
  System& system = desktop.platform().system;
  EXPECT_TRUE(system.OpenWebPage("https://example.org/?a=1&b=2"));
  EXPECT_TRUE(system.OpenWebPage("mailto:someone@example.org"));
  // The last one has an accepted scheme and is refused for its line break.
  for (const char* url : {"", "file:///etc/passwd", "--help", "/bin/sh", "https://a\nb"}) {
    EXPECT_FALSE(system.OpenWebPage(url)) << url;
  }
}

}  // namespace
}  // namespace wh
