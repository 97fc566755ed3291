#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/application_view.h"
#include "app/driver/driver.h"
#include "desktop/desktop.h"

namespace wh {

inline constexpr WindowSize kScreen{1366, 768};

// The processor time that this thread has used, so that other programs do not spoil a measurement.
double ThreadMilliseconds();

template <typename Work>
double MillisecondsFor(Work&& work) {
  const double start = ThreadMilliseconds();
  work();
  return ThreadMilliseconds() - start;
}

// The player's game on the software renderer as in a window, but drawn into memory.
class TimedGame {
 public:
  // Runs the first frame. `after_frame` is told of every later one.
  explicit TimedGame(const std::string& data_folder,
                     std::function<void(TimedGame&)> after_frame = {});

  // These throw when a command fails.
  void Do(const std::string& command);
  // Stops early once `done` holds after a line.
  void PlayWalkthrough(const std::function<bool()>& done = {});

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
