#include "desktop/window_display.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "desktop/artwork.h"
#include "desktop/letterbox.h"
#include "engine/base/names.h"

namespace wh {
namespace {

constexpr WindowSize kSmallestWindow{512, 384};
// On a desktop smaller than this, a window would be too small to play in.
constexpr WindowSize kSmallestDesktop{800, 600};
constexpr int kUsualRefreshRate = 60;

// Left to itself, SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER still wins.
Subsystem StartVideo() {
#ifdef __linux__
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
  return Subsystem(SDL_INIT_VIDEO);
}

WindowSize DesktopSize() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kDefaultWindowSize;
  return {usable.w, usable.h};
}

WindowSize DefaultSizeOn(WindowSize desktop) {
  constexpr double kShareLeftByBorders = 0.92;
  const Vec2 wanted{kDefaultWindowSize.width, kDefaultWindowSize.height};
  const double fit = std::min(desktop.width / wanted.x, desktop.height / wanted.y);
  if (fit >= 1) return kDefaultWindowSize;
  const Vec2 size = wanted * (fit * kShareLeftByBorders);
  return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

SDL_SystemCursor StockShape(SystemCursor shape) {
  switch (shape) {
    case SystemCursor::kHand:
    case SystemCursor::kHelp: return SDL_SYSTEM_CURSOR_HAND;
    case SystemCursor::kCrosshair: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case SystemCursor::kUp:
    case SystemCursor::kDown: return SDL_SYSTEM_CURSOR_SIZENS;
    case SystemCursor::kLeft:
    case SystemCursor::kRight: return SDL_SYSTEM_CURSOR_SIZEWE;
    default: return SDL_SYSTEM_CURSOR_ARROW;
  }
}

}  // namespace

WindowDisplay::WindowDisplay(std::optional<WindowSize> size) : video_(StartVideo()) {
  if (!video_.started()) {
    throw std::runtime_error("cannot open a window: there is no display");
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  const WindowSize desktop = DesktopSize();
  full_screen_forced_ =
      !size && (desktop.width < kSmallestDesktop.width || desktop.height < kSmallestDesktop.height);
  const auto [width, height] = size.value_or(DefaultSizeOn(desktop));
  // Hidden at first, since choosing a renderer may replace the system's window.
  window_.reset(
      SDL_CreateWindow("Wickhollow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window_) throw std::runtime_error(Name("cannot open a window: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window_.get(), std::min(width, kSmallestWindow.width),
                           std::min(height, kSmallestWindow.height));

  renderer_.reset(
      SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) throw std::runtime_error(Name("cannot draw in the window: {}", SDL_GetError()));

  SDL_ShowWindow(window_.get());
  if (full_screen_forced_) SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Vec2 WindowDisplay::size_in_points() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {width, height};
}

// Drivers promise vsync without always giving it, so the cap is always there: a little above the
// refresh rate, where it never holds up a frame that has waited already.
void WindowDisplay::AwaitNextFrame() {
  constexpr std::chrono::microseconds kShortSecond(950'000);
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  const int rate = mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
  std::this_thread::sleep_until(frame_start_ + kShortSecond / rate);
  frame_start_ = std::chrono::steady_clock::now();
}

void WindowDisplay::SetTitle(const std::string& title) {
  SDL_SetWindowTitle(window_.get(), title.c_str());
}

bool WindowDisplay::SetFullScreen(bool on) {
  if (full_screen_forced_) return on;
  return SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

void WindowDisplay::SetCursor(const PictureSource* picture, SystemCursor fallback) {
  SDL_Cursor* cursor = picture ? PictureCursor(*picture) : nullptr;
  SDL_ShowCursor(cursor || fallback != SystemCursor::kNone ? SDL_ENABLE : SDL_DISABLE);
  SDL_SetCursor(cursor ? cursor : StockCursor(fallback));
}

SDL_Cursor* WindowDisplay::PictureCursor(const PictureSource& picture) {
  constexpr double kScaleStep = 0.25;
  const double field_scale = Letterbox(Rect::Centred(kFieldSize), size_in_points()).x_axis.x;
  const double scale = std::max(1.0, std::round(field_scale / kScaleStep)) * kScaleStep;
  const auto [entry, is_new] = picture_cursors_.try_emplace({picture.file, picture.svg, scale});
  if (is_new) {
    const std::optional<Artwork> artwork = Artwork::Open(picture);
    if (const OwnedSurface surface = artwork ? artwork->Render(scale) : nullptr) {
      // X11 takes the colours as already multiplied by alpha.
      if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        SDL_PremultiplyAlpha(surface->w, surface->h, surface->format->format, surface->pixels,
                             surface->pitch, surface->format->format, surface->pixels,
                             surface->pitch);
      }
      entry->second.reset(SDL_CreateColorCursor(surface.get(), surface->w / 2, surface->h / 2));
    }
  }
  return entry->second.get();
}

SDL_Cursor* WindowDisplay::StockCursor(SystemCursor shape) {
  OwnedCursor& cursor = stock_cursors_[shape];
  if (!cursor) cursor.reset(SDL_CreateSystemCursor(StockShape(shape)));
  return cursor ? cursor.get() : SDL_GetDefaultCursor();
}

}  // namespace wh
