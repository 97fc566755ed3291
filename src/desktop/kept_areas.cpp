#include "desktop/kept_areas.h"

#include <algorithm>
#include <cstring>

#include "desktop/pixels.h"

namespace wh {
namespace {

// The glows and the lit things of a room: a screen rarely has more that pulse in place.
constexpr size_t kMostKept = 8;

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
    if (kept_.size() >= kMostKept) return;
    OwnedSurface pixels = NewSurface(area.w, area.h);
    if (!pixels) return;
    kept = kept_.insert(kept_.end(), {area, {}, std::move(pixels)});
  }
  CopyArea(screen, area, *kept->pixels, {0, 0, area.w, area.h});
  kept->below = std::move(below);
}

void KeptAreas::EndFrame(std::span<const SDL_Rect> areas) {
  std::erase_if(kept_, [&](const Kept& kept) {
    return std::ranges::none_of(areas,
                                [&](const SDL_Rect& area) { return SameRect(area, kept.area); });
  });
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
