#pragma once

#include <span>
#include <vector>

#include "desktop/frame_damage.h"
#include "desktop/sdl.h"

namespace wh {

// Areas that frame after frame draws again in the same place, as under a glow that pulses, kept as
// the pieces below the lowest one that changes there left them. The next frame that draws the same
// pieces below it there copies them instead of drawing them again. Only an area that the frame
// before also drew again is kept, so that a sparkle that moves costs no copy; once kept, it stays
// for a while after the last frame that drew it.
class KeptAreas {
 public:
  // Whether `area` is worth keeping.
  bool Wanted(const SDL_Rect& area) const;
  // Whether it is kept or worth keeping, before its pieces are looked at.
  bool Knows(const SDL_Rect& area) const { return Find(area) || Wanted(area); }
  // Copies onto `screen` what drawing `below` in `area` left there, if that was kept.
  bool CopyOnto(SDL_Surface& screen, const SDL_Rect& area, std::span<const DrawnPiece> below) const;
  // Takes what `screen` holds in `area`, drawn with `below`. Does nothing without memory.
  void Keep(const SDL_Surface& screen, const SDL_Rect& area, std::vector<DrawnPiece> below);
  // Given the areas that the frame drew again; those not drawn for a while let go of their pixels.
  void EndFrame(std::span<const SDL_Rect> areas);
  void Forget();

 private:
  struct Kept {
    SDL_Rect area{};
    std::vector<DrawnPiece> below;
    OwnedSurface pixels;
    int64_t last_frame = 0;  // that drew it
  };

  const Kept* Find(const SDL_Rect& area) const;

  std::vector<Kept> kept_;
  std::vector<SDL_Rect> last_areas_;
  int64_t frame_ = 0;  // of those that drew anything
};

}  // namespace wh
