#include "desktop/still_picture.h"

#include <algorithm>

namespace wh {
namespace {

constexpr int kMostHalvings = 3;
constexpr int kMostDoublings = 2;
constexpr double kLongestSide = 4096;
// Stretching pixels by this much does not show.
constexpr double kTolerance = 1.15;

int DoublingsFor(double ratio) {
  if (ratio > 1) ratio = std::max(1.0, ratio / kTolerance);
  return std::clamp<double>(std::ceil(std::log2(ratio)), -kMostHalvings, kMostDoublings);
}

}  // namespace

const Raster& StillPicture::RasterFor(SDL_Renderer& renderer, double density,
                                      double magnification) {
  const double base_scale = artwork_.is_scalable() ? density : 1;
  if (base_scale > base_scale_ * kTolerance || base_scale_ > base_scale * kTolerance) {
    Release();
    base_scale_ = base_scale;
  }

  double largest_scale = kLongestSide / std::max(size().x, size().y);
  if (!artwork_.is_scalable()) largest_scale = std::min(largest_scale, 1.0);
  const int doublings =
      DoublingsFor(std::min(density * magnification, largest_scale) / base_scale_);

  const auto [entry, is_new] = rasters_.try_emplace(doublings);
  if (is_new) {
    const double scale = std::min(std::ldexp(base_scale_, doublings), largest_scale);
    entry->second = Raster::From(renderer, artwork_.Render(scale));
  }
  return entry->second;
}

}  // namespace wh
