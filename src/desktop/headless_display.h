#pragma once

#include "desktop/desktop.h"
#include "desktop/display.h"

namespace wh {

// A screen in memory. It agrees to whatever a window would do, and keeps its size.
class HeadlessDisplay : public Display {
 public:
  explicit HeadlessDisplay(WindowSize size);

  SDL_Renderer& renderer() const override { return *renderer_; }
  SDL_Surface* pixels() const override { return surface_.get(); }
  bool KeepsPixels() const override { return true; }

  void SetTitle(const std::string&) override {}
  bool SetFullScreen(bool) override { return true; }
  bool WasFullScreenForced() const override { return false; }
  void SetCursor(const PictureSource*, SystemCursor) override {}

 private:
  // From calloc, whose pages cost nothing until they are drawn on; most tests never draw.
  Owned<void, SDL_free> pixels_;
  OwnedSurface surface_;
  OwnedRenderer renderer_;
};

}  // namespace wh
