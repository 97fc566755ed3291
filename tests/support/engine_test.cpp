/*
 * Runs a real engine on the fake platform and temporary folders, so tests can write assets, step
 * time and look at the outcome. The engine is created by whichever call needs it first, and the
 * log lines it sends are gathered for later counting.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <cmath>

#include "engine/base/unknown_names.h"
#include "engine/scene/scene.h"

namespace wh {

EngineTest::EngineTest() {
  fake_.system.documents_folder = documents_.path();
  options_.asset_folders = {assets_.path()};
  options_.data_folder = data_.path();
  options_.log = [this](std::string_view line) { log_.emplace_back(line); };
}

void EngineTest::WriteAsset(std::string_view path, std::string_view content) {
  constexpr std::string_view kRoot = "assets/";
  // The prefix is cut off because assets_ already stands for that folder: "assets/a/b.svg" is
  // written to "a/b.svg".
  ASSERT_TRUE(path.starts_with(kRoot)) << path;
  assets_.Write(path.substr(kRoot.size()), content);
}

void EngineTest::WritePicture(std::string_view path, Vec2 size) {
  WriteAsset(Name("{}.svg", path), Name(R"(<svg width="{}" height="{}"></svg>)", size.x, size.y));
}

Engine& EngineTest::engine() {
  if (!engine_) engine_ = std::make_unique<Engine>(fake_.platform(), options_);
  return *engine_;
}

void EngineTest::Wait(double seconds) {
  // Rounds to the nearest frame: 1 second gives 60, while 0.001 would round to 0 and is raised to
  // 1.
  const long frames = std::max(1L, std::lround(seconds / kFrameSeconds));
  for (long frame = 0; frame < frames; ++frame) engine().Step(kFrameSeconds);
}

Object EngineTest::Obj(std::string_view name) { return engine().scene()[name]; }

int EngineTest::CountLogged(std::string_view text) const {
  return std::ranges::count_if(
      log_, [&](const std::string& line) { return line.find(text) != line.npos; });
}

std::vector<std::string> EngineTest::UnknownNamesSeen() {
  const NameSet& names = engine().unknown().names();
  return {names.begin(), names.end()};
}

}  // namespace wh
