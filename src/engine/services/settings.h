#pragma once

#include "engine/platform/platform.h"

namespace wh {

class Engine;

// The player's options, kept apart from the profiles. Setters take effect at once.
class Settings {
 public:
  explicit Settings(Engine& engine);

  // 0 to 1.
  double volume(SoundKind kind) const;
  void SetVolume(SoundKind kind, double volume);
  // 1 leaves the picture as it is.
  double gamma() const;
  void SetGamma(double gamma);
  // These two answer with ScreenModeToggled before they return.
  bool full_screen() const;
  void SetFullScreen(bool on);
  bool wide_screen() const;
  void SetWideScreen(bool on);
  bool system_cursor() const;
  void SetSystemCursor(bool on);
  bool performance_mode() const;
  void SetPerformanceMode(bool on);

  // False, and logged, when it fails.
  bool Save();
};

}  // namespace wh
