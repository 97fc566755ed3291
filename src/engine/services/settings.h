#pragma once

#include <array>
#include <memory>

#include "engine/platform/platform.h"

namespace wh {

class Engine;
class JsonFile;

// The player's options, kept apart from the profiles. Setters take effect at once.
class Settings {
 public:
  explicit Settings(Engine& engine);
  ~Settings();

  // 0 to 1.
  double volume(SoundKind kind) const { return values_.volumes[static_cast<size_t>(kind)]; }
  void SetVolume(SoundKind kind, double volume);
  // 1 leaves the picture as it is.
  double gamma() const { return values_.gamma; }
  void SetGamma(double gamma);
  // These two answer with ScreenModeToggled before they return.
  bool full_screen() const { return values_.full_screen; }
  void SetFullScreen(bool on);
  bool wide_screen() const { return values_.wide_screen; }
  void SetWideScreen(bool on);
  bool system_cursor() const { return values_.system_cursor; }
  void SetSystemCursor(bool on);
  bool performance_mode() const { return values_.performance_mode; }
  void SetPerformanceMode(bool on);

  // The file could not be read at start-up, so these began as the defaults.
  bool was_damaged() const { return was_damaged_; }
  // False, and logged, when it fails.
  bool Save();

 private:
  struct Values {
    std::array<double, 4> volumes{0.8, 0.6, 0.5, 1};  // in the order of SoundKind
    double gamma = 1;
    bool full_screen = false;
    bool wide_screen = true;
    bool system_cursor = false;
    bool performance_mode = false;

    // Calls `visit` with the key and the field of each value.
    void ForEach(const auto& visit);
  };

  Engine& engine_;
  std::unique_ptr<JsonFile> file_;
  Values values_;
  bool was_damaged_ = false;
};

}  // namespace wh
