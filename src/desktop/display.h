#pragma once

#include "desktop/sdl.h"
#include "engine/platform/platform.h"

namespace wh {

// What frames are drawn on: a window, or memory.
class Display : public Window {
 public:
  virtual SDL_Renderer& renderer() const = 0;
  // The pixels that the renderer draws on, in kPixelFormat, where they may also be written
  // directly; null where they are out of reach.
  virtual SDL_Surface* pixels() const { return nullptr; }
  // Whether the pixels of one frame stay on until the next draws over them.
  virtual bool KeepsPixels() const { return false; }
  // In the units that the mouse moves in, which are larger than pixels on a dense screen.
  virtual Vec2 size_in_points() const { return size(); }
  // Returns when it is time for the next frame.
  virtual void AwaitNextFrame() {}

  Vec2 size() const override {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer(), &width, &height);
    return {width, height};
  }

  void SetGamma(double gamma) override { gamma_ = gamma; }
  double gamma() const { return gamma_; }
  void SetPerformanceMode(bool on) override { performance_mode_ = on; }
  bool performance_mode() const { return performance_mode_; }

 private:
  double gamma_ = 1;
  bool performance_mode_ = false;
};

}  // namespace wh
