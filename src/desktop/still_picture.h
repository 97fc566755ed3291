#pragma once

#include <future>
#include <map>

#include "desktop/artwork.h"
#include "desktop/desktop.h"
#include "desktop/raster.h"

namespace wh {

// Artwork as a texture. It is rendered when first drawn, and again only at half, double and so on
// of that size, so a picture that grows or shrinks stays sharp without being rendered each frame.
class StillPicture : public RasterSource {
 public:
  StillPicture(Artwork artwork, LargeDrawings large_drawings)
      : artwork_(std::move(artwork)), large_drawings_(large_drawings) {}

  Vec2 size() const override { return artwork_.size(); }
  void Release() override;
  const Raster& RasterFor(SDL_Renderer& renderer, double density, double magnification) override;

 private:
  double LargestScale() const;
  double ScaleAt(int doublings) const;
  bool IsQuick(int doublings) const;
  const Raster& RenderNow(SDL_Renderer& renderer, int doublings);
  const Raster& RenderMeanwhile(SDL_Renderer& renderer, int doublings);

  const Artwork artwork_;
  LargeDrawings large_drawings_;
  double base_scale_ = 0;
  std::map<int, Raster> rasters_;  // by doublings of the base scale
  // Last, so that the threads have ended before the artwork goes.
  std::map<int, std::future<OwnedSurface>> under_way_;
};

}  // namespace wh
