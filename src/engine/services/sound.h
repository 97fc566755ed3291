#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/names.h"
#include "engine/platform/platform.h"

namespace wh {

class Engine;

// Plays sounds by asset path: a real file when there is one, else the stand-in that
// "assets/sounds.xml" maps the path to.
class Sound {
 public:
  // Throws ContentError.
  explicit Sound(Engine& engine);

  void Play(std::string_view path, SoundKind kind, bool loop = false, double fade_seconds = 0);
  void Stop(std::string_view path, double fade_seconds = 0);
  void StopAll();
  void SetPaused(bool paused);
  bool HasDevice() const;

  // The file that plays for `path`. None when it is silent, or unknown, which is recorded.
  std::optional<std::string> FileFor(std::string_view path) const;
  // The engine's own pause, which neither lifts the game's nor is lifted by it.
  void SetSuspended(bool suspended);

 private:
  struct Rule {
    std::string match;
    std::string cue;
  };

  Engine& engine_;
  Mixer& mixer_;
  std::vector<Rule> rules_;
  NameSet broken_files_;
  bool paused_ = false;
  bool suspended_ = false;
};

}  // namespace wh
