#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "desktop/raster.h"
#include "engine/base/geometry.h"

namespace wh {

// Turned pictures as they are drawn, for those that stay turned in the same place from frame to
// frame, as the arrows of a room's ways out do. Each pixel of a turned picture is looked up on its
// own, which costs several times what blending it does; from a copy it is only blended, to the
// same pixels. Each copy is dropped once its picture has not been drawn for a while.
class TurnedCopies {
 public:
  // The copy of the part `from` (in the raster's pixels) of `pixels`, the raster's, turned onto
  // `to` on a screen of that size, and where its corner lies; null until the same has been asked
  // for in two frames, as a picture that turns from frame to frame would gain nothing, or where
  // there is no room for it.
  const SDL_Surface* Get(const Raster& raster, const SDL_Surface& pixels, Rect from, const Quad& to,
                         SDL_Point screen, SDL_Point& at);
  void EndFrame();

 private:
  struct Copy {
    uint64_t raster = 0;
    std::array<double, 12> place{};  // the part, then the corners
    SDL_Point screen{};
    OwnedSurface pixels;  // null until asked for in a second frame
    SDL_Point at{};
    int64_t first_frame = 0;
    int64_t last_frame = 0;
  };

  std::vector<Copy> copies_;
  std::vector<Uint32> scratch_;
  size_t bytes_ = 0;
  int64_t frame_ = 0;
};

}  // namespace wh
