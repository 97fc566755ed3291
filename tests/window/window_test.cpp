// The game's window on a real display, run under xvfb-run.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "desktop/desktop.h"
#include "desktop/screenshot.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "support/temp_folder.h"

namespace wh {
namespace {

struct Choice {
  const char* renderer;
  const char* log;            // the line that it gives, as a pattern
  const char* variable = "";  // SDL_RENDER_DRIVER, as a player sets it
};

// A window of a pixel to a field unit, showing a red square.
class WindowTest : public testing::TestWithParam<Choice> {
 protected:
  static constexpr int kSettlingFrames = 60;

  void SetUp() override {
    if (*GetParam().variable) setenv("SDL_RENDER_DRIVER", GetParam().variable, 1);
    assets_.Write("square.svg", R"(<svg width="40" height="40"><rect width="40" height="40")"
                                R"( fill="#ff0000"/></svg>)");
    // A display server under a loaded machine now and then turns a connection away; a second try
    // tells that apart from a window that cannot be opened.
    constexpr int kTries = 3;
    for (int tried = 1; !desktop_; ++tried) {
      try {
        desktop_.emplace(
            DesktopOptions{.window_size = WindowSize{1024, 768},
                           .renderer = GetParam().renderer,
                           .log = [&](std::string_view line) { log_.emplace_back(line); }});
      } catch (const std::runtime_error& error) {
        if (tried == kTries) throw;
        std::fprintf(stderr, "%s; trying again\n", error.what());
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
      }
    }
    engine_.emplace(desktop_->platform(), EngineOptions{.asset_folders = {assets_.path()},
                                                        .data_folder = data_.path(),
                                                        .log = [](std::string_view) {}});
    engine_->scene()
        .Create(Kind::kSprite, "square")
        .AttachTo(kLevelRoot)
        .SetPicture("assets/square")
        .SetPos({100, 100});
  }

  void TearDown() override { unsetenv("SDL_RENDER_DRIVER"); }

  // Played once, not looped: a loop is posed only 30 times a second.
  void TurnEveryFrame() {
    Square().Animate(Prop::kAngle, {{0, kLinear, 0}, {1000, kLinear, 1000}});
  }

  // The frames presented so far, after one more.
  int64_t Frame() {
    desktop_->PumpEvents(*engine_);
    engine_->Step(1.0 / 60);
    engine_->Draw();
    return desktop_->frames_presented();
  }

  // Until the window's first showing, with the events that it brings, is over.
  int64_t Settle() {
    int64_t presented = Frame();
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
      if (const int64_t now = Frame(); now == presented) return now;
      presented = desktop_->frames_presented();
    }
    return presented;
  }

  // Runs the game as a player's does until the close button, a second later; how long it ran.
  double RunForASecond() {
    std::jthread close([] {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      SDL_Event quit{.type = SDL_QUIT};
      SDL_PushEvent(&quit);
    });
    const auto start = std::chrono::steady_clock::now();
    desktop_->Run(*engine_);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  Object Square() const { return engine_->scene()["square"]; }

  // The newest of the process's windows.
  static SDL_Window* TheWindow() {
    constexpr Uint32 kMostWindows = 1000;
    for (Uint32 id = kMostWindows; id > 0; --id) {
      if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    }
    return nullptr;
  }

  TempFolder assets_;
  TempFolder data_;
  std::vector<std::string> log_;
  std::optional<Desktop> desktop_;
  std::optional<Engine> engine_;
};

std::string NameOf(const testing::TestParamInfo<Choice>& info) {
  constexpr std::array kNames{"Software", "Usual", "OpenGl", "Unknown", "SoftwareBySdl"};
  return kNames[info.index];
}

TEST_P(WindowTest, NamesTheRendererThatItTook) {
  EXPECT_THAT(log_, testing::Contains(testing::ContainsRegex(GetParam().log)));
}

TEST_P(WindowTest, AStillFramePresentsNothingAndAChangedOneShowsTheChange) {
  const int64_t still = Settle();
  for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(Frame(), still);

  Square().SetPos({300, 200});
  EXPECT_EQ(Frame(), still + 1);
  const std::string file = testing::TempDir() + "wickhollow_window.png";
  ASSERT_TRUE(engine_->SaveScreenshot(file));
  const Screenshot shot(file);
  EXPECT_GT(shot.Count({285, 185, 30, 30}, kRed), 800);
  EXPECT_EQ(shot.Count({85, 85, 30, 30}, kRed), 0);
}

TEST_P(WindowTest, AResizedWindowIsDrawnAgainAtItsNewSize) {
  const int64_t still = Settle();
  SDL_SetWindowSize(TheWindow(), 512, 384);
  EXPECT_GT(Settle(), still);
  const std::string file = testing::TempDir() + "wickhollow_resized.png";
  ASSERT_TRUE(engine_->SaveScreenshot(file));
  const Screenshot shot(file);
  EXPECT_EQ(shot.Count({0, 0, 512, 384}, kRed), 20 * 20);
  EXPECT_EQ(shot.Count({40, 40, 20, 20}, kRed), 20 * 20);
}

TEST_P(WindowTest, AHiddenWindowDrawsNothingWhileTheGameKeepsTime) {
  TurnEveryFrame();
  const int64_t shown = Settle();
  EXPECT_EQ(Frame(), shown + 1) << "a turning square changes every frame";

  SDL_HideWindow(TheWindow());
  const int64_t hidden = Settle();
  // The game pauses while its window is out of focus, as it may be here; some desktops keep the
  // focus on a minimised window.
  SDL_Event focus{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}};
  SDL_PushEvent(&focus);
  const double game_start = engine_->time();
  const double real = RunForASecond();

  EXPECT_EQ(desktop_->frames_presented(), hidden);
  EXPECT_NEAR(real, 1, 0.15);
  EXPECT_NEAR(engine_->time() - game_start, real, 0.1);
}

// A frame more than the display shows is work that no one sees.
TEST_P(WindowTest, AWindowThatNothingHoldsUpPresentsAsManyFramesAsTheDisplayShows) {
  const bool on_own_pixels = std::ranges::any_of(log_, [](const std::string& line) {
    return line.find("on the window's own pixels") != std::string::npos;
  });
  if (!on_own_pixels) GTEST_SKIP() << "the display's vsync paces this renderer";
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(TheWindow()), &mode);
  const int rate = mode.refresh_rate > 0 ? mode.refresh_rate : 60;
  TurnEveryFrame();
  const int64_t shown = Settle();
  const double real = RunForASecond();

  const double per_second = (desktop_->frames_presented() - shown) / real;
  // One more where the second ends on a frame; a cap a little above the rate gave three more.
  EXPECT_LE(per_second, rate * 1.03);
  // A loaded machine wakes late now and then.
  EXPECT_GE(per_second, rate * 0.8);
}

INSTANTIATE_TEST_SUITE_P(
    Renderers, WindowTest,
    testing::Values(Choice{"software", "^renderer: software, on the window's own pixels$"},
                    // Xvfb has no graphics card, so its OpenGL is rasterised in software.
                    Choice{"",
                           "^renderer: software, on the window's own pixels, as opengl draws "
                           "with llvmpipe"},
                    Choice{"opengl", R"(^renderer: opengl \(llvmpipe.*\), showing a kept screen$)"},
                    Choice{"none such", R"(there is no renderer "none such")"},
                    // As SDL's own documentation has a player without a graphics card ask for it.
                    Choice{"", "^renderer: software, on the window's own pixels$", "software"}),
    NameOf);

}  // namespace
}  // namespace wh
