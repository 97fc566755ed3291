#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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
  // Where its pixels are visible, as PaintedShape gives it; null where that spares too little.
  std::shared_ptr<const std::vector<SDL_Rect>> painted;
  uint64_t id = NewId();
};

// Each area of a frame costs a little in every piece that it meets, besides its pixels, so a
// picture's shape is followed only where each of its bands spares this many pixels of its box.
inline constexpr int64_t kPixelsABandSpares = 2048;

// Where the surface's pixels are visible, as bands, where they spare enough pixels of its box;
// null where they do not, as for an opaque surface.
std::shared_ptr<const std::vector<SDL_Rect>> PaintedShape(const SDL_Surface& surface);
// The same for the pixels of a texture that the software renderer holds; null where they cannot
// be read.
std::shared_ptr<const std::vector<SDL_Rect>> PaintedShapeOf(SDL_Texture& texture);

// The pixels of a texture that the software renderer holds, while this lives.
class LockedPixels {
 public:
  explicit LockedPixels(SDL_Texture& texture);
  LockedPixels(const LockedPixels&) = delete;
  LockedPixels& operator=(const LockedPixels&) = delete;
  ~LockedPixels();

  // Null unless the texture is streamed. Only the pixels, their size and their pitch are set,
  // which is all that the blending code reads: a surface of SDL's own costs more to make than
  // blending a small picture does, and a frame blends dozens.
  const SDL_Surface* pixels() const { return view_.pixels ? &view_ : nullptr; }
  // The same as a surface of SDL's own, for SDL's own work on it; null unless streamed.
  SDL_Surface* surface();

 private:
  SDL_Texture& texture_;
  SDL_Surface view_{};
  OwnedSurface surface_;
};

// The painted shapes of rasters drawn flipped at their own size, mirrored about the raster's
// corner, so that a band from x to x + w lies from -x - w to -x. Each stays the same object while
// it is drawn, as a piece's shape is compared by that from frame to frame.
class MirroredShapes {
 public:
  // Null where the raster has no shape.
  std::shared_ptr<const std::vector<SDL_Rect>> Of(const Raster& raster, SDL_RendererFlip flip);
  // Forgets those not drawn for a while.
  void EndFrame();

 private:
  struct Kept {
    std::shared_ptr<const std::vector<SDL_Rect>> shape;
    int64_t last_frame = 0;
  };
  std::map<std::pair<uint64_t, int>, Kept> kept_;
  int64_t frame_ = 0;
};

// Rasters that a picture lets go of while a frame is gathered. The frame's pieces are drawn from
// them at its end, so they are kept until then; between frames they go at once.
class RetiredRasters {
 public:
  void BeginFrame() { in_frame_ = true; }
  void EndFrame() {
    in_frame_ = false;
    kept_.clear();
    kept_alone_.clear();
  }
  // Moving a map keeps its elements where they are.
  void Keep(std::map<int, Raster>&& rasters) {
    if (in_frame_) kept_.push_back(std::move(rasters));
    rasters.clear();
  }
  void Keep(std::unique_ptr<Raster>&& raster) {
    if (in_frame_ && raster) kept_alone_.push_back(std::move(raster));
    raster.reset();
  }

 private:
  bool in_frame_ = false;
  std::vector<std::map<int, Raster>> kept_;
  std::vector<std::unique_ptr<Raster>> kept_alone_;
};

// Every texture that the desktop's graphics hand out is one of these.
class RasterSource : public Texture {
 public:
  // The pixels that suit a screen with `density` pixels to a field unit, on which the texture shows
  // at `magnification` times its own size and with that alpha. `shown` is its size on the screen
  // in whole pixels where it is drawn upright and whole, and 0 by 0 elsewhere.
  virtual const Raster& RasterFor(SDL_Renderer& renderer, double density, double magnification,
                                  double alpha, SDL_Point shown) = 0;
};

}  // namespace wh
