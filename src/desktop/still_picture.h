#pragma once

#include <map>

#include "desktop/artwork.h"
#include "desktop/raster.h"

namespace wh {

// Artwork as a texture. It is rendered when first drawn, and again only at half, double and so on
// of that size, so a picture that grows or shrinks stays sharp without being rendered each frame.
class StillPicture : public RasterSource {
 public:
  explicit StillPicture(Artwork artwork) : artwork_(std::move(artwork)) {}

  Vec2 size() const override { return artwork_.size(); }
  void Release() override { rasters_.clear(); }
  const Raster& RasterFor(SDL_Renderer& renderer, double density, double magnification) override;

 private:
  Artwork artwork_;
  double base_scale_ = 0;
  std::map<int, Raster> rasters_;  // by doublings of the base scale
};

}  // namespace wh
