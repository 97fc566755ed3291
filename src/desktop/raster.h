#pragma once

#include <cstdint>
#include <optional>

#include "desktop/sdl.h"
#include "engine/platform/platform.h"

namespace wh {

// Pixels that the renderer holds. Without a texture there is nothing to draw.
struct Raster {
  // `surface` may be null. On the software renderer the pixels can be locked.
  static Raster From(SDL_Renderer& renderer, const OwnedSurface& surface);
  // Tells these pixels from any others, also from what the same texture held before an update.
  static uint64_t NewId();

  OwnedTexture texture;
  Vec2 size;
  bool opaque = false;
  std::optional<SDL_Color> plain_color;  // when all pixels are alike
  uint64_t id = NewId();
};

// The pixels of a texture that the software renderer holds, while this lives.
class LockedPixels {
 public:
  explicit LockedPixels(SDL_Texture& texture);
  LockedPixels(const LockedPixels&) = delete;
  LockedPixels& operator=(const LockedPixels&) = delete;
  ~LockedPixels();

  OwnedSurface surface;  // null unless the texture is streamed

 private:
  SDL_Texture& texture_;
};

// Every texture that the desktop's graphics hand out is one of these.
class RasterSource : public Texture {
 public:
  // The pixels that suit a screen with `density` pixels to a field unit, on which the texture shows
  // at `magnification` times its own size and with that alpha.
  virtual const Raster& RasterFor(SDL_Renderer& renderer, double density, double magnification,
                                  double alpha) = 0;
};

}  // namespace wh
