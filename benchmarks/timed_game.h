#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/application_view.h"
#include "app/driver/driver.h"
#include "desktop/desktop.h"
#include "support/temp_folder.h"

namespace wh {

inline constexpr WindowSize kScreen{1366, 768};
// The screens that a player is likely to have: the usual laptop's, full HD and 4K.
inline constexpr std::array<WindowSize, 3> kSizes{{kScreen, {1920, 1080}, {3840, 2160}}};
// Chapters 1 to 3 and the bonus chapter, each with its own walkthrough.
inline constexpr int kChapters = 4;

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

// "level1" to "level4".
std::string LevelOf(int chapter);

// The player's game, played by the driver.
class TimedGame {
 public:
  // Runs the first frame. `after_frame` is told of every later one.
  explicit TimedGame(const std::string& data_folder,
                     std::function<void(TimedGame&)> after_frame = {},
                     const DesktopOptions& desktop = kInMemory);

  // These throw when a command fails.
  void Do(const std::string& command);
  // Told as each command begins, before any frame of it.
  void OnCommand(std::function<void()> told) { on_command_ = std::move(told); }
  // Plays the chapter's walkthrough, which expects the data folder that the walkthroughs of the
  // chapters before it leave. Stops early once `done` holds after a line.
  void PlayWalkthrough(int chapter, const std::function<bool()>& done = {});
  void PlayWalkthrough(const std::function<bool()>& done = {}) { PlayWalkthrough(1, done); }
  // Plays the chapter's walkthrough until `room` of that chapter is on screen, and settles there.
  void PlayToRoom(int chapter, const std::string& room);
  // As the player closes the game, which saves it.
  void Close() { engine_.Close(); }

  Desktop& desktop() { return desktop_; }
  Engine& engine() { return engine_; }
  Application& application() { return application_; }

 private:
  Desktop desktop_;
  Engine engine_;
  Application application_;
  ApplicationView view_{application_};
  std::optional<Driver> driver_;
  std::function<void()> on_command_;
};

// Fills `data` with what the walkthroughs of the chapters before `chapter` leave, each played in a
// game of its own, headless and undrawn, as a player who closes the game between chapters. They
// are played once in a process and copied after that.
void StartChapter(int chapter, const TempFolder& data);

// Fills `data` with what a player leaves who closes the game in `room` of the chapter, reached by
// its walkthrough, headless and undrawn. Kept for the process as well.
void StopInRoom(int chapter, const std::string& room, const TempFolder& data);

// The same, where the player closes the game just before the first place at which the chapter's
// walkthrough goes on with `lines`, one after another.
void StopBefore(int chapter, std::span<const std::string_view> lines, const TempFolder& data);

}  // namespace wh
