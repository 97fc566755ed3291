#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "game/core/application.h"
#include "support/fake_platform.h"
#include "support/temp_folder.h"

namespace wh {

// The whole game, headless and with folders of its own, played through the driver (docs/driver.md).
// A test fails on any unknown name and on any game callback that threw.
class GameTest : public testing::Test {
 protected:
  GameTest();
  ~GameTest() override;
  void TearDown() override;

  // Starts the game and runs its first frame.
  void Launch();
  // As the window's close button does.
  void Close();
  // Ends the game without a goodbye, as a power cut does.
  void Kill();
  void Relaunch();

  // Runs driver commands, one a line, and gives the last one's value as JSON. A failed command
  // ends the test.
  std::string Do(std::string_view commands);
  // Runs one command that may fail, and gives its error, or the empty text.
  std::string Try(std::string_view command);
  void Click(std::string_view place) { Do(Name("click {}", place)); }
  void Drag(std::string_view from, std::string_view to) { Do(Name("drag {} to {}", from, to)); }
  void Wait(double seconds) { Do(Name("wait {}", seconds)); }
  void Settle() { Do("settle"); }
  void Until(std::string_view name) { Do(Name("until {}", name)); }
  // Writes "<name>.png" when the environment variable WICKHOLLOW_SHOTS names a folder.
  void Shot(std::string_view name);

  bool CanClick(std::string_view name);
  Object Obj(std::string_view name);
  GameStatus status() { return app().status(); }
  Engine& engine();
  Application& app();

  // Whether a sound's path, or a line of the log, holds `text`. Clear `mixer_.played` or `log_` to
  // start afresh.
  bool Heard(std::string_view text) const;
  bool Logged(std::string_view text) const;
  // For a test that provokes an unknown name on purpose.
  void AllowUnknown(std::string name) { allowed_unknown_.insert(std::move(name)); }

  // Read at each launch.
  std::optional<Catalogue> catalogue_;  // the game's own when absent
  PlatformName platform_ = PlatformName::kPc;
  NameMap<std::string> config_;
  Vec2 screen_size_{1366, 768};
  std::optional<FakeWindow> window_;  // the headless one when absent
  bool developer_build_ = false;
  uint64_t seed_ = 1;
  std::vector<std::string> extra_assets_;  // over the built-in ones; at first the test fixtures

  // Kept from one launch to the next.
  TempFolder data_;
  TempFolder documents_;
  FakeMixer mixer_;
  FakeSystem system_;
  std::vector<std::string> log_;

 private:
  struct Running;

  Running& running();
  std::string LogTail() const;

  std::unique_ptr<Running> running_;
  NameSet allowed_unknown_;
};

}  // namespace wh
