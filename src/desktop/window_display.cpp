#include "desktop/window_display.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "desktop/artwork.h"
#include "desktop/letterbox.h"
#include "desktop/pixels.h"
#include "engine/base/names.h"

namespace wh {
namespace {

constexpr WindowSize kSmallestWindow{512, 384};
// On a desktop smaller than this, a window would be too small to play in.
constexpr WindowSize kSmallestDesktop{800, 600};
constexpr int kUsualRefreshRate = 60;
// How long a window that is not shown waits for an event before the game steps again.
constexpr int kHiddenWaitMilliseconds = 50;
constexpr std::string_view kSoftware = "software";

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

int DriverIndex(std::string_view name) {
  for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(index, &info) == 0 && name == info.name) return index;
  }
  return -1;
}

std::string DriverName(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  return info.name ? info.name : "";
}

// SDL's software renderer, however it was reached.
bool IsSoftwareRenderer(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0 || (info.name && info.name == kSoftware);
}

// What draws for an OpenGL renderer, from its current context; empty for any other.
std::string RasteriserOf(SDL_Renderer& renderer) {
  if (!DriverName(renderer).starts_with("opengl") || !SDL_GL_GetCurrentContext()) return {};
  constexpr unsigned kGlRenderer = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get_string ? get_string(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

// The largest that the window can become, in pixels, on any of the desktop's screens.
WindowSize LargestScreen(SDL_Window& window, WindowSize now) {
  WindowSize largest = now;
  int points = 0;
  int pixels = 0;
  SDL_GetWindowSize(&window, &points, nullptr);
  SDL_GetWindowSizeInPixels(&window, &pixels, nullptr);
  const double density = points > 0 ? std::max(1.0, double{1} * pixels / points) : 1;
  for (int screen = 0; screen < SDL_GetNumVideoDisplays(); ++screen) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(screen, &bounds) != 0) continue;
    largest.width = std::max<int>(largest.width, bounds.w * density);
    largest.height = std::max<int>(largest.height, bounds.h * density);
  }
  return largest;
}

}  // namespace

bool IsSoftwareRasteriser(std::string_view name) {
  constexpr std::array kSoftwareNames{"llvmpipe", "softpipe", "software", "swrast", "swr"};
  std::string lower(name);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::ranges::any_of(kSoftwareNames, [&](std::string_view word) {
    // As a word, so that a card's name that merely holds the letters is not taken for one.
    for (size_t at = lower.find(word); at != lower.npos; at = lower.find(word, at + 1)) {
      const size_t end = at + word.size();
      const bool starts = at == 0 || !std::isalnum(static_cast<unsigned char>(lower[at - 1]));
      const bool ends =
          end == lower.size() || !std::isalpha(static_cast<unsigned char>(lower[end]));
      if (starts && ends) return true;
    }
    return false;
  });
}

WindowDisplay::WindowDisplay(std::optional<WindowSize> size, const std::string& renderer,
                             const std::function<void(std::string_view)>& log)
    : video_(StartVideo()) {
  if (!video_.started()) {
    throw std::runtime_error(
        Name("cannot open a window: there is no display ({})", SDL_GetError()));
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

  const std::string taken = OpenRenderer(renderer);
  if (!window_renderer_) {
    throw std::runtime_error(Name("cannot draw in the window: {}", SDL_GetError()));
  }
  if (log) log(taken);

  SDL_ShowWindow(window_.get());
  if (full_screen_forced_) SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::string WindowDisplay::OpenRenderer(const std::string& wanted) {
  // Otherwise SDL would show the pixels of its software renderer through an accelerated renderer
  // of its own, which uploads all of them at every frame. It decides that once, at the first such
  // renderer, which SDL_RENDER_DRIVER may hand back below whatever was asked for.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  std::string why;
  if (wanted != kSoftware) {
    const int index = wanted.empty() ? -1 : DriverIndex(wanted);
    if (index < 0 && !wanted.empty()) why = Name(", as there is no renderer \"{}\"", wanted);
    window_renderer_.reset(SDL_CreateRenderer(
        window_.get(), index, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    const std::string rasteriser = window_renderer_ ? RasteriserOf(*window_renderer_) : "";
    if (window_renderer_ && IsSoftwareRenderer(*window_renderer_)) {
      // Made again below as the game's own software renderer is.
      window_renderer_.reset();
    } else if (window_renderer_ && index < 0 && IsSoftwareRasteriser(rasteriser)) {
      why += Name(", as {} draws with {}", DriverName(*window_renderer_), rasteriser);
      window_renderer_.reset();
    } else if (window_renderer_) {
      const std::string by = rasteriser.empty() ? "" : Name(" ({})", rasteriser);
      backend_ = KeepScreen() ? Backend::kKeptScreen : Backend::kWhole;
      return Name("renderer: {}{}, {}{}", DriverName(*window_renderer_), by,
                  backend_ == Backend::kKeptScreen ? "showing a kept screen" : "drawn whole", why);
    }
  }
  window_renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  backend_ = Backend::kWindowSurface;
  return Name("renderer: software, on the window's own pixels{}", why);
}

bool WindowDisplay::KeepScreen() {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(window_renderer_.get(), &width, &height) != 0) return false;
  const auto [most_width, most_height] = LargestScreen(*window_, {width, height});
  kept_pixels_.reset(SDL_CreateRGBSurfaceWithFormat(0, most_width, most_height,
                                                    SDL_BITSPERPIXEL(kPixelFormat), kPixelFormat));
  if (kept_pixels_) kept_renderer_.reset(SDL_CreateSoftwareRenderer(kept_pixels_.get()));
  if (kept_renderer_) {
    kept_texture_.reset(SDL_CreateTexture(window_renderer_.get(), kPixelFormat,
                                          SDL_TEXTUREACCESS_STREAMING, most_width, most_height));
  }
  if (!kept_texture_) {
    kept_renderer_.reset();
    kept_pixels_.reset();
    return false;
  }
  SDL_SetTextureBlendMode(kept_texture_.get(), SDL_BLENDMODE_NONE);
  return true;
}

SDL_Renderer& WindowDisplay::renderer() const {
  return backend_ == Backend::kKeptScreen ? *kept_renderer_ : *window_renderer_;
}

// The software renderer draws on the window's own pixels, which the blending code may reach where
// they are laid out as its own, with or without alpha.
SDL_Surface* WindowDisplay::pixels() const {
  if (backend_ == Backend::kKeptScreen) return kept_pixels_.get();
  if (backend_ != Backend::kWindowSurface) return nullptr;
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  const bool usable = surface && (surface->format->format == kPixelFormat ||
                                  surface->format->format == SDL_PIXELFORMAT_RGB888);
  return usable ? surface : nullptr;
}

Vec2 WindowDisplay::size() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(window_renderer_.get(), &width, &height);
  if (backend_ == Backend::kKeptScreen) {
    width = std::min(width, kept_pixels_->w);
    height = std::min(height, kept_pixels_->h);
  }
  return {width, height};
}

void WindowDisplay::ShowFrame(std::span<const SDL_Rect> areas) {
  switch (backend_) {
    case Backend::kWindowSurface:
      SDL_RenderFlush(window_renderer_.get());
      SDL_UpdateWindowSurfaceRects(window_.get(), areas.data(), static_cast<int>(areas.size()));
      return;
    case Backend::kKeptScreen: {
      SDL_RenderFlush(kept_renderer_.get());
      const SDL_Surface& kept = *kept_pixels_;
      for (const SDL_Rect& area : areas) {
        const auto* first = static_cast<const Uint8*>(kept.pixels) + area.y * kept.pitch +
                            area.x * kept.format->BytesPerPixel;
        SDL_UpdateTexture(kept_texture_.get(), &area, first, kept.pitch);
      }
      const Vec2 shown = size();
      const SDL_Rect screen{0, 0, static_cast<int>(shown.x), static_cast<int>(shown.y)};
      SDL_RenderCopy(window_renderer_.get(), kept_texture_.get(), &screen, nullptr);
      SDL_RenderPresent(window_renderer_.get());
      return;
    }
    case Backend::kWhole: SDL_RenderPresent(window_renderer_.get()); return;
  }
}

bool WindowDisplay::IsShown() const {
  return !(SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

void WindowDisplay::AwaitShowing() {
  SDL_WaitEventTimeout(nullptr, kHiddenWaitMilliseconds);
  frame_start_ = std::chrono::steady_clock::now();
}

Vec2 WindowDisplay::size_in_points() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {width, height};
}

void WindowDisplay::AwaitNextFrame() {
  using Clock = std::chrono::steady_clock;
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  const int rate = mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
  if (backend_ == Backend::kWindowSurface) {
    // Nothing here waits for the display, so the frames keep to its rate themselves: on a grid, so
    // that each wake-up's lateness does not add to the next frame's wait, started again from now
    // after a frame that overran, so that no burst of frames catches up.
    const Clock::time_point next = std::max(
        frame_start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / rate,
        Clock::now());
    std::this_thread::sleep_until(next);
    frame_start_ = next;
    return;
  }
  // Drivers promise vsync without always giving it, so the cap is always there: a little above the
  // refresh rate, where it never holds up a frame that has waited already.
  constexpr std::chrono::microseconds kShortSecond(950'000);
  std::this_thread::sleep_until(frame_start_ + kShortSecond / rate);
  frame_start_ = Clock::now();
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
