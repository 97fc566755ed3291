#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "desktop/desktop.h"
#include "desktop/display.h"

namespace wh {

// The game's window on the desktop, and the cursor over it.
class WindowDisplay : public Display {
 public:
  // Throws std::runtime_error when there is no display to open it on.
  explicit WindowDisplay(std::optional<WindowSize> size);

  SDL_Renderer& renderer() const override { return *renderer_; }
  Vec2 size_in_points() const override;
  void AwaitNextFrame() override;

  void SetTitle(const std::string& title) override;
  bool SetFullScreen(bool on) override;
  bool WasFullScreenForced() const override { return full_screen_forced_; }
  void SetCursor(const PictureSource* picture, SystemCursor fallback) override;

 private:
  using OwnedCursor = Owned<SDL_Cursor, SDL_FreeCursor>;

  // Null when it cannot be had.
  SDL_Cursor* PictureCursor(const PictureSource& picture);
  SDL_Cursor* StockCursor(SystemCursor shape);

  Subsystem video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  OwnedRenderer renderer_;
  bool full_screen_forced_ = false;
  std::chrono::steady_clock::time_point frame_start_;
  // By file, drawing and scale.
  std::map<std::tuple<std::string, std::string, double>, OwnedCursor> picture_cursors_;
  std::map<SystemCursor, OwnedCursor> stock_cursors_;
};

}  // namespace wh
