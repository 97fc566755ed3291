#include "desktop/desktop.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "desktop/desktop_system.h"
#include "desktop/events.h"
#include "desktop/headless_display.h"
#include "desktop/mixers.h"
#include "desktop/sdl_graphics.h"
#include "desktop/window_display.h"
#include "engine/engine.h"

namespace wh {
namespace {

constexpr double kHeadlessStepSeconds = 1.0 / 60;
// After a stall the game goes on from where it was, and does not leap ahead.
constexpr double kLongestStepSeconds = 0.1;

// Pixels come and go in blocks of megabytes, many on other threads. Left to itself, the allocator
// soon takes such blocks from its heaps, which keep much of what is freed, so that memory grows
// with all that was ever held. Each is its own mapping instead, given back when it is freed.
void GiveBackLargeBlocks() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

std::unique_ptr<Display> OpenDisplay(const DesktopOptions& options) {
  GiveBackLargeBlocks();
  if (!options.headless) {
    return std::make_unique<WindowDisplay>(options.window_size, options.renderer, options.log);
  }
  return std::make_unique<HeadlessDisplay>(options.window_size.value_or(kDefaultWindowSize));
}

}  // namespace

struct Desktop::Devices {
  explicit Devices(const DesktopOptions& options)
      : headless(options.headless),
        display(OpenDisplay(options)),
        graphics(*display, options.large_drawings, options.log),
        mixer(headless ? MakeHeadlessMixer() : OpenMixer()),
        system(headless) {}

  bool headless;
  std::unique_ptr<Display> display;
  SdlGraphics graphics;
  std::unique_ptr<Mixer> mixer;
  DesktopSystem system;
  // While it runs, SDL turns SIGINT and SIGTERM into quit events.
  std::optional<Subsystem> events;
  double longest_frame = 0;
  int64_t frames_run = 0;
};

Desktop::Desktop(const DesktopOptions& options) : devices_(std::make_unique<Devices>(options)) {}

Desktop::~Desktop() = default;

Platform Desktop::platform() {
  return {devices_->graphics, *devices_->mixer, *devices_->display, devices_->system};
}

void Desktop::Run(Engine& engine) {
  using Clock = std::chrono::steady_clock;
  Clock::time_point last_step = Clock::now();
  for (Clock::time_point begin = last_step;; begin = Clock::now()) {
    PumpEvents(engine);
    if (engine.is_quitting()) return;
    if (devices_->headless) {
      engine.Step(kHeadlessStepSeconds);
      continue;
    }
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<double> elapsed = now - std::exchange(last_step, now);
    engine.Step(std::min(elapsed.count(), kLongestStepSeconds));
    Display& display = *devices_->display;
    if (display.IsShown()) {
      engine.Draw();
      const std::chrono::duration<double> work = Clock::now() - begin;
      devices_->longest_frame = std::max(devices_->longest_frame, work.count());
      ++devices_->frames_run;
      display.AwaitNextFrame();
    } else {
      display.AwaitShowing();
    }
  }
}

int64_t Desktop::frames_presented() const { return devices_->display->frames_presented(); }

int64_t Desktop::frames_run() const { return devices_->frames_run; }

bool Desktop::IsRendering() const { return devices_->graphics.IsRendering(); }

double Desktop::TakeLongestFrameSeconds() { return std::exchange(devices_->longest_frame, 0); }

void Desktop::PumpEvents(Engine& engine) {
  if (!devices_->events) devices_->events.emplace(SDL_INIT_EVENTS);
  for (SDL_Event event; SDL_PollEvent(&event);) DeliverEvent(event, *devices_->display, engine);
}

bool ShowErrorBox(const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Wickhollow", text.c_str(), nullptr) == 0;
}

}  // namespace wh
