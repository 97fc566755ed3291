#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/application_view.h"
#include "app/driver/driver.h"
#include "desktop/desktop.h"

namespace wh {

inline constexpr WindowSize kScreen{1366, 768};
// The screens that a player is likely to have: the usual laptop's, full HD and 4K.
inline constexpr std::array<WindowSize, 3> kSizes{{kScreen, {1920, 1080}, {3840, 2160}}};

// The processor time that this thread has used, so that other programs do not spoil a measurement.
double ThreadMilliseconds();

template <typename Work>
double MillisecondsFor(Work&& work) {
  const double start = ThreadMilliseconds();
  work();
  return ThreadMilliseconds() - start;
}

// The player's game on the software renderer as in a window, but drawn into memory.
inline const DesktopOptions kInMemory{
    .headless = true, .window_size = kScreen, .large_drawings = LargeDrawings::kDraft};

// The player's game, played by the driver.
class TimedGame {
 public:
  // Runs the first frame. `after_frame` is told of every later one.
  explicit TimedGame(const std::string& data_folder,
                     std::function<void(TimedGame&)> after_frame = {},
                     const DesktopOptions& desktop = kInMemory);

  // These throw when a command fails.
  void Do(const std::string& command);
  // Stops early once `done` holds after a line.
  void PlayWalkthrough(const std::function<bool()>& done = {});

  Desktop& desktop() { return desktop_; }
  Engine& engine() { return engine_; }
  Application& application() { return application_; }

 private:
  Desktop desktop_;
  Engine engine_;
  Application application_;
  ApplicationView view_{application_};
  std::optional<Driver> driver_;
};

}  // namespace wh
