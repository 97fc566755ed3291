#pragma once

#include <string_view>

#include "engine/platform/platform.h"

namespace wh {

class Engine;

// Plays sounds by asset path: a real file when there is one, else the stand-in that
// "assets/sounds.xml" maps the path to.
class Sound {
 public:
  explicit Sound(Engine& engine);

  void Play(std::string_view path, SoundKind kind, bool loop = false, double fade_seconds = 0);
  void Stop(std::string_view path, double fade_seconds = 0);
  void StopAll();
  void SetPaused(bool paused);
  bool HasDevice() const;
};

}  // namespace wh
