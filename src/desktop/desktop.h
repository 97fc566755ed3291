#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/platform.h"

namespace wh {

class Engine;

struct WindowSize {
  int width = 0;
  int height = 0;
};

inline constexpr WindowSize kDefaultWindowSize{1366, 768};

// What a frame does about a drawing that takes too long to render.
enum class LargeDrawings {
  kAwait,  // every frame is exact
  kDraft,  // a coarser version shows until another thread has rendered it
};

struct DesktopOptions {
  // Draws into memory and needs neither a display nor a sound card.
  bool headless = false;
  // Without one, as much of the default size as the display has room for.
  std::optional<WindowSize> window_size;
  LargeDrawings large_drawings = headless ? LargeDrawings::kAwait : LargeDrawings::kDraft;
  // The window's: one of SDL's render drivers by name, such as "software" or "opengl". Empty
  // for the usual accelerated one, unless that rasterises in software.
  std::string renderer;
  // Told which renderer the window took.
  std::function<void(std::string_view line)> log;
};

// The engine's platform on a desktop computer, and the loop that feeds it input and time.
// It must outlive the engine that it serves.
class Desktop {
 public:
  // Throws std::runtime_error, with one line for the player, without a display or the fonts.
  explicit Desktop(const DesktopOptions& options);
  ~Desktop();

  Platform platform();

  // Plays until the engine quits; the caller then calls Engine::Close. Headless, it steps as fast
  // as it can and draws nothing; in a window that is minimised or hidden, it draws nothing and
  // steps a few times a second, so that the game's time still keeps up with the clock.
  void Run(Engine& engine);
  // Hands the engine what has happened since the last call. The close button, SIGINT and SIGTERM
  // make it quit; headless, the signals are caught only from the first call on.
  void PumpEvents(Engine& engine);
  // How many frames have been put on view.
  int64_t frames_presented() const;
  // Frames that the window ran, each stepped and drawn, whether or not it changed anything.
  int64_t frames_run() const;
  // Whether drawings are being rendered on other threads, or wait for a frame to take them in.
  bool IsRendering() const;
  // The longest that a frame of `Run` took to take in its events, step and draw, since the last
  // call.
  double TakeLongestFrameSeconds();

 private:
  struct Devices;
  std::unique_ptr<Devices> devices_;
};

// Shows an error that ends the game before its window opens, for a player who started it from a
// desktop and sees no terminal. False where there is no display to show it on.
bool ShowErrorBox(const std::string& text);

}  // namespace wh
