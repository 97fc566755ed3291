#include "desktop/turned_copies.h"

#include <algorithm>

#include "desktop/blending.h"

namespace wh {
namespace {

// A way out's arrow blinks with its highlight, and is left alone while the highlight holds for a
// second or two between blinks.
constexpr int64_t kFramesKept = 180;
// Turned pictures are small; a large one is left to be turned where it is drawn.
constexpr int64_t kMostScreenShare = 16;
constexpr size_t kScreensHeld = 8;

std::array<double, 12> PlaceOf(Rect from, const Quad& to) {
  return {from.x,  from.y,  from.w,  from.h,  to[0].x, to[0].y,
          to[1].x, to[1].y, to[2].x, to[2].y, to[3].x, to[3].y};
}

size_t BytesOf(const SDL_Surface& pixels) { return size_t{sizeof(Uint32)} * pixels.w * pixels.h; }

}  // namespace

const SDL_Surface* TurnedCopies::Get(const Raster& raster, const SDL_Surface& pixels, Rect from,
                                     const Quad& to, SDL_Point screen, SDL_Point& at) {
  const std::array<double, 12> place = PlaceOf(from, to);
  auto copy = std::ranges::find_if(copies_, [&](const Copy& copy) {
    return copy.raster == raster.id && copy.place == place && copy.screen.x == screen.x &&
           copy.screen.y == screen.y;
  });
  if (copy == copies_.end()) {
    copies_.push_back({.raster = raster.id,
                       .place = place,
                       .screen = screen,
                       .first_frame = frame_,
                       .last_frame = frame_});
    return nullptr;
  }
  copy->last_frame = frame_;
  if (!copy->pixels && copy->first_frame != frame_) {
    const Rect bounds = BoundsOf(to);
    const int64_t screen_pixels = int64_t{screen.x} * screen.y;
    // The copy takes a pixel more in each direction where the corners lie between pixels.
    const auto most_bytes = static_cast<size_t>((bounds.w + 1) * (bounds.h + 1) * sizeof(Uint32));
    const size_t room = kScreensHeld * screen_pixels * sizeof(Uint32) / kMostScreenShare;
    if (bounds.w * bounds.h * kMostScreenShare > screen_pixels || bytes_ + most_bytes > room) {
      return nullptr;
    }
    copy->pixels = TurnedCopy(pixels, from, screen, to, copy->at, scratch_);
    if (copy->pixels) bytes_ += BytesOf(*copy->pixels);
  }
  at = copy->at;
  return copy->pixels.get();
}

void TurnedCopies::EndFrame() {
  ++frame_;
  std::erase_if(copies_, [&](const Copy& copy) {
    // One that was asked for once only, as a picture that turns is, goes at once.
    const bool gone = frame_ - copy.last_frame > (copy.pixels ? kFramesKept : 1);
    if (gone && copy.pixels) bytes_ -= BytesOf(*copy.pixels);
    return gone;
  });
  scratch_ = {};
}

}  // namespace wh
