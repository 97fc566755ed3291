#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "desktop/desktop.h"
#include "desktop/display.h"

namespace wh {

// Whether an accelerated renderer that names this rasteriser draws in software after all.
bool IsSoftwareRasteriser(std::string_view name);

// The game's window on the desktop, and the cursor over it. Its pixels are kept from frame to
// frame wherever the renderer allows it, so that a frame draws and shows only what changed.
class WindowDisplay : public Display {
 public:
  // How the frames reach the window.
  enum class Backend {
    kWindowSurface,  // SDL's software renderer, on the window's own pixels
    kKeptScreen,     // drawn in memory, and shown through one streaming texture
    kWhole,          // an accelerated renderer that loses its pixels, so each frame is drawn whole
  };

  // `renderer` is one of SDL's render drivers by name, or empty for the usual one; `log` is told
  // which was taken. Throws std::runtime_error when there is no display to open it on.
  WindowDisplay(std::optional<WindowSize> size, const std::string& renderer,
                const std::function<void(std::string_view)>& log);

  SDL_Renderer& renderer() const override;
  SDL_Surface* pixels() const override;
  bool KeepsPixels() const override { return backend_ != Backend::kWhole; }
  Vec2 size() const override;
  Vec2 size_in_points() const override;
  void AwaitNextFrame() override;
  bool IsShown() const override;
  void AwaitShowing() override;
  Backend backend() const { return backend_; }

  void SetTitle(const std::string& title) override;
  bool SetFullScreen(bool on) override;
  bool WasFullScreenForced() const override { return full_screen_forced_; }
  void SetCursor(const PictureSource* picture, SystemCursor fallback) override;

 protected:
  void ShowFrame(std::span<const SDL_Rect> areas) override;

 private:
  using OwnedCursor = Owned<SDL_Cursor, SDL_FreeCursor>;

  // Where `wanted` is empty, an accelerated renderer that rasterises in software gives way to
  // SDL's software renderer, which draws far less for a frame that changes little. Gives the line
  // for the log.
  std::string OpenRenderer(const std::string& wanted);
  // A screen in memory of the desktop's largest size, and the texture that shows it.
  bool KeepScreen();

  // Null when it cannot be had.
  SDL_Cursor* PictureCursor(const PictureSource& picture);
  SDL_Cursor* StockCursor(SystemCursor shape);

  Subsystem video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  OwnedRenderer window_renderer_;
  Backend backend_ = Backend::kWhole;
  OwnedSurface kept_pixels_;
  OwnedRenderer kept_renderer_;
  OwnedTexture kept_texture_;
  bool full_screen_forced_ = false;
  std::chrono::steady_clock::time_point frame_start_;
  // By file, drawing and scale.
  std::map<std::tuple<std::string, std::string, double>, OwnedCursor> picture_cursors_;
  std::map<SystemCursor, OwnedCursor> stock_cursors_;
};

}  // namespace wh
