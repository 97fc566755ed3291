/*
 * Builds, drives and tears down a whole game inside one test. Launch joins a headless desktop, the
 * fixture's fake sound and system and its settings in a Running, starts the application and only
 * then makes the driver that Do and Try send their commands through. The folders, the recorded
 * sounds and the log belong to the fixture, not to Running, so they outlast Kill, and Relaunch
 * finds the earlier data again. Helpers reach the game through running(), which ends the test when
 * there is none.
 */
#include "support/game_test.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "app/application_view.h"
#include "app/driver/driver.h"
#include "app/folders.h"
#include "desktop/desktop.h"
#include "engine/base/unknown_names.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "levels/catalogue.h"

namespace wh {
namespace {

constexpr size_t kLogLinesShown = 15;

bool Holds(std::string_view whole, std::string_view part) { return whole.find(part) != whole.npos; }

// Fails the test and leaves it, also from inside a helper.
[[noreturn]] void Abort(const std::string& message) {
  // GoogleTest takes an AssertionException as reported already, so the failure has to be recorded
  // before the throw.
  ADD_FAILURE() << message;
  throw testing::AssertionException(
      {testing::TestPartResult::kFatalFailure, __FILE__, __LINE__, message.c_str()});
}

}  // namespace

// The order of the members matters: the engine uses the desktop's platform, the application the
// engine, and the view the application, and they are destroyed the other way round. The driver
// stays empty until the application has started.
struct GameTest::Running {
  Running(GameTest& test, EngineOptions options)
      : desktop({.headless = true,
                 .window_size = WindowSize{static_cast<int>(test.screen_size_.x),
                                           static_cast<int>(test.screen_size_.y)}}),
        engine({desktop.platform().graphics, test.mixer_,
                test.window_ ? *test.window_ : desktop.platform().window, test.system_},
               std::move(options)),
        application(engine, test.catalogue_ ? *test.catalogue_ : GameCatalogue()) {}

  Desktop desktop;
  Engine engine;
  Application application;
  ApplicationView view{application};
  std::optional<Driver> driver;
};

GameTest::GameTest() : extra_assets_{ExecutableFolder() + "/fixtures"} {
  system_.documents_folder = documents_.path();
}

// Defined here, where Running is complete, as its unique_ptr needs that to delete it.
GameTest::~GameTest() = default;

void GameTest::TearDown() {
  if (running_) Close();
}

void GameTest::Launch() {
  if (running_) Abort("the game is running already");
  std::vector<std::string> folders = FindAssetFolders(ExecutableFolder(), "");
  folders.insert(folders.begin(), extra_assets_.begin(), extra_assets_.end());

  running_ = std::make_unique<Running>(
      *this, EngineOptions{.asset_folders = std::move(folders),
                           .data_folder = data_.path(),
                           .config = config_,
                           .platform = platform_,
                           .developer_build = developer_build_,
                           .seed = seed_,
                           .log = [this](std::string_view line) { log_.emplace_back(line); }});
  running_->application.Start();
  running_->driver.emplace(running_->engine, running_->view);
}

void GameTest::Close() {
  engine().Close();
  Kill();
}

void GameTest::Kill() {
  // Has to run before the reset, which takes the engine and its names away. Each name that is not
  // allowed adds a failure without ending the test; for "lamp" it quotes the first log line that
  // starts with "unknown " and ends with ": lamp", if there is one.
  for (const std::string& name : engine().unknown().names()) {
    if (allowed_unknown_.contains(name)) continue;
    const auto report = std::ranges::find_if(log_, [&](const std::string& line) {
      return line.starts_with("unknown ") && line.ends_with(": " + name);
    });
    ADD_FAILURE() << (report != log_.end() ? *report : "unknown name: " + name);
  }
  running_.reset();
}

void GameTest::Relaunch() {
  Close();
  Launch();
}

std::string GameTest::Do(std::string_view commands) {
  std::string value;
  std::istringstream lines{std::string(commands)};
  for (std::string line; std::getline(lines, line);) {
    // Lets a raw string of commands hold blank lines.
    if (CommandLine(line).AtEnd()) continue;
    Driver::Answer answer = running().driver->Execute(line);
    if (!answer.ok()) {
      // The picture comes first because Abort throws.
      Shot(Name("failed_{}", testing::UnitTest::GetInstance()->current_test_info()->name()));
      const GameStatus now = status();
      Abort(Name("`{}` failed: {}\nin level \"{}\", room \"{}\", zone \"{}\"{}; the log ends:\n{}",
                 line, answer.error, now.level, now.room, now.zone, now.locked ? ", locked" : "",
                 LogTail()));
    }
    value = std::move(answer.value);
  }
  return value;
}

std::string GameTest::Try(std::string_view command) {
  return running().driver->Execute(command).error;
}

void GameTest::Shot(std::string_view name) {
  const char* folder = std::getenv("WICKHOLLOW_SHOTS");
  if (!folder || !*folder) return;
  std::string file = Name("{}.png", name);
  // A parameterised test has a slash in its name: "failed_Opens/2" becomes "failed_Opens_2.png",
  // not a file in a subfolder.
  std::ranges::replace(file, '/', '_');
  EXPECT_TRUE(engine().SaveScreenshot(Name("{}/{}", folder, file))) << "cannot write to " << folder;
}

bool GameTest::CanClick(std::string_view name) {
  return engine().pointer().FindPointOn(name).has_value();
}

Object GameTest::Obj(std::string_view name) { return engine().scene()[name]; }

Engine& GameTest::engine() { return running().engine; }

Application& GameTest::app() { return running().application; }

bool GameTest::Heard(std::string_view text) const {
  return std::ranges::any_of(mixer_.played,
                             [&](const auto& sound) { return Holds(sound.id, text); });
}

bool GameTest::Logged(std::string_view text) const {
  return std::ranges::any_of(log_, [&](const std::string& line) { return Holds(line, text); });
}

GameTest::Running& GameTest::running() {
  if (!running_) Abort("the game is not running: call Launch first");
  return *running_;
}

std::string GameTest::LogTail() const {
  std::string tail;
  // Subtracting the smaller count keeps the unsigned index from wrapping: of 40 lines it starts at
  // 25, of 4 at 0.
  for (size_t i = log_.size() - std::min(log_.size(), kLogLinesShown); i < log_.size(); ++i) {
    tail += Name("  {}\n", log_[i]);
  }
  return tail;
}

}  // namespace wh
