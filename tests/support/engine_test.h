#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "support/fake_platform.h"
#include "support/temp_folder.h"

namespace wh {

// An engine on the fake platform, with folders of its own. It is built on first use and lists its
// assets then, so write them and change `options_` first.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 60;

  EngineTest();

  // `path` is "assets/...", with its extension.
  void WriteAsset(std::string_view path, std::string_view content);
  // Writes "<path>.svg".
  void WritePicture(std::string_view path, Vec2 size);

  Engine& engine();
  // Drops the engine without a goodbye; the next use builds another on the same folders.
  void Restart() { engine_.reset(); }
  // Steps whole frames, at least one.
  void Wait(double seconds = kFrameSeconds);
  Object Obj(std::string_view name);

  // How many lines of the log hold `text`.
  int CountLogged(std::string_view text) const;
  std::vector<std::string> UnknownNamesSeen();

  TempFolder assets_;
  TempFolder data_;
  TempFolder documents_;
  FakePlatform fake_;
  EngineOptions options_;
  std::vector<std::string> log_;

 private:
  std::unique_ptr<Engine> engine_;
};

}  // namespace wh
