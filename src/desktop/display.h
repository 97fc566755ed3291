#pragma once

#include <cstdint>
#include <span>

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
  // Whether a frame drawn now would be seen: not while the window is minimised or hidden.
  virtual bool IsShown() const { return true; }
  // Returns when it may be time to look again at a display that is not shown.
  virtual void AwaitShowing() {}

  // Puts the frame on view where it changed, in `areas`; all of it where the pixels are not kept.
  void Present(std::span<const SDL_Rect> areas) {
    ShowFrame(areas);
    ++frames_presented_;
    picture_lost_ = false;
  }
  int64_t frames_presented() const { return frames_presented_; }
  // What was presented is gone, as when a window is uncovered or resized, so the next frame is
  // drawn and presented whole.
  void LosePicture() { picture_lost_ = true; }
  bool picture_lost() const { return picture_lost_; }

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

 protected:
  virtual void ShowFrame(std::span<const SDL_Rect>) { SDL_RenderPresent(&renderer()); }

 private:
  double gamma_ = 1;
  bool performance_mode_ = false;
  int64_t frames_presented_ = 0;
  bool picture_lost_ = false;
};

}  // namespace wh
