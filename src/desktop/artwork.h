#pragma once

#include <optional>
#include <string>

#include "desktop/sdl.h"
#include "engine/platform/platform.h"

namespace wh {

// An image file or an SVG drawing that is known to be readable. It holds no pixels, but makes them
// at any size.
class Artwork {
 public:
  // None when the data is broken.
  static std::optional<Artwork> Open(const PictureSource& source);

  Vec2 size() const { return size_; }
  // Whether it gains from being rendered larger than it is.
  bool is_scalable() const { return !source_.svg.empty(); }

  // `scale` pixels for each unit of its size; null on failure.
  OwnedSurface Render(double scale) const;
  // A drawing that fills `pixels`, and is cut to them where its sides do not both land on whole
  // pixels: it loses less than one at the right or the bottom.
  OwnedSurface RenderToFill(SDL_Point pixels) const;

 private:
  Artwork(PictureSource source, Vec2 size) : source_(std::move(source)), size_(size) {}

  // With `long_pixels` along its longer side.
  OwnedSurface RenderDrawing(int long_pixels) const;
  OwnedSurface RenderImage(double scale) const;

  PictureSource source_;
  Vec2 size_;
};

}  // namespace wh
