#include "desktop/kept_areas.h"

#include <algorithm>
#include <cstring>

#include "desktop/pixels.h"

namespace wh {
namespace {

// The glows and the lit things of a room, and the bands of a large one: a screen rarely has more
// that pulse in place.
constexpr size_t kMostKept = 16;
// Together no more than the screen holds.
constexpr int64_t kScreensKept = 1;
// A glow that pulses slowly leaves its area as it was in some frames, and draws it again in the
// next; what is kept for it stays until this many frames have gone by without it.
constexpr int64_t kFramesUnseen = 30;

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return SDL_RectEquals(&a, &b); }

// Row by row, as they are, whatever the screen does with its alpha.
void CopyArea(const SDL_Surface& from, const SDL_Rect& from_area, SDL_Surface& to,
              const SDL_Rect& to_area) {
  const size_t bytes = size_t{sizeof(Uint32)} * from_area.w;
  const auto onto = [&](int y) {
    return static_cast<Uint8*>(to.pixels) + (to_area.y + y) * to.pitch + to_area.x * sizeof(Uint32);
  };
  const auto source = [&](int y) {
    return static_cast<const Uint8*>(from.pixels) + (from_area.y + y) * from.pitch +
           from_area.x * sizeof(Uint32);
  };
  for (int y = 0; y < from_area.h; ++y) {
    if (y + kRowsAhead < from_area.h) {
      PrefetchRow(source(y + kRowsAhead), from_area.w, Use::kRead);
      PrefetchRow(onto(y + kRowsAhead), from_area.w, Use::kWritten);
    }
    std::memcpy(onto(y), source(y), bytes);
  }
}

}  // namespace

bool KeptAreas::Wanted(const SDL_Rect& area) const {
  return std::ranges::any_of(last_areas_,
                             [&](const SDL_Rect& last) { return SameRect(last, area); });
}

bool KeptAreas::CopyOnto(SDL_Surface& screen, const SDL_Rect& area,
                         std::span<const DrawnPiece> below) const {
  const Kept* kept = Find(area);
  if (!kept || !std::ranges::equal(kept->below, below)) return false;
  CopyArea(*kept->pixels, {0, 0, area.w, area.h}, screen, area);
  return true;
}

void KeptAreas::Keep(const SDL_Surface& screen, const SDL_Rect& area,
                     std::vector<DrawnPiece> below) {
  auto kept = std::ranges::find_if(kept_, [&](const Kept& k) { return SameRect(k.area, area); });
  if (kept == kept_.end()) {
    // Room is made by letting go of those drawn longest ago, but not of one that this frame drew.
    const auto pixels_of = [](const SDL_Rect& rect) { return int64_t{rect.w} * rect.h; };
    const int64_t room = kScreensKept * screen.w * screen.h;
    int64_t held = pixels_of(area);
    for (const Kept& k : kept_) held += pixels_of(k.area);
    while (!kept_.empty() && (kept_.size() >= kMostKept || held > room)) {
      const auto oldest = std::ranges::min_element(kept_, {}, &Kept::last_frame);
      if (oldest->last_frame >= frame_) return;
      held -= pixels_of(oldest->area);
      kept_.erase(oldest);
    }
    if (held > room) return;
    OwnedSurface pixels = NewSurface(area.w, area.h);
    if (!pixels) return;
    kept = kept_.insert(kept_.end(), {area, {}, std::move(pixels), frame_});
  }
  CopyArea(screen, area, *kept->pixels, {0, 0, area.w, area.h});
  kept->below = std::move(below);
  kept->last_frame = frame_;
}

void KeptAreas::EndFrame(std::span<const SDL_Rect> areas) {
  for (Kept& kept : kept_) {
    if (std::ranges::any_of(areas,
                            [&](const SDL_Rect& area) { return SameRect(area, kept.area); })) {
      kept.last_frame = frame_;
    }
  }
  ++frame_;
  std::erase_if(kept_, [&](const Kept& kept) { return frame_ - kept.last_frame > kFramesUnseen; });
  last_areas_.assign(areas.begin(), areas.end());
}

void KeptAreas::Forget() {
  kept_.clear();
  last_areas_.clear();
}

const KeptAreas::Kept* KeptAreas::Find(const SDL_Rect& area) const {
  const auto kept =
      std::ranges::find_if(kept_, [&](const Kept& k) { return SameRect(k.area, area); });
  return kept == kept_.end() ? nullptr : &*kept;
}

}  // namespace wh
