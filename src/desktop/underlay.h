#pragma once

#include <span>
#include <vector>

#include "desktop/frame_damage.h"
#include "desktop/sdl.h"

namespace wh {

// The lowest pieces of a frame, drawn as they would be on the screen and kept apart from it. A
// frame that changes much above pieces that it leaves alone, such as a veil that fades over a room,
// or hands that sway in a close-up over a room, copies them from here instead of drawing them
// again. Its pixels are those of a frame that drew only its pieces, before the gamma.
class Underlay {
 public:
  // How many of the lowest pieces of `now` are best taken from the underlay, 0 for none, given
  // which pieces `changed` since the last frame and the `damage` that the `screen` is drawn in.
  // A frame that would hold other pieces than it does costs the drawing of the difference, so it
  // is chosen only where the frames to come, if they look like this one, gain more.
  size_t Choose(std::span<const DrawnPiece> now, const std::vector<bool>& changed,
                const Damage& damage, const SDL_Rect& screen) const;
  // Where it must be drawn again to hold `lowest`: everywhere on `screen` while it holds nothing.
  Damage DamageFor(std::span<const DrawnPiece> lowest, const SDL_Rect& screen) const;
  // Takes the `areas` of `screen` as drawn with `lowest`, which the rest of it already holds.
  // False, holding nothing, where there is no memory for it.
  bool Keep(std::span<const DrawnPiece> lowest, const SDL_Surface& screen,
            std::span<const SDL_Rect> areas);
  void CopyOnto(SDL_Surface& screen, const SDL_Rect& area) const;
  void Forget();

 private:
  // Where in `now` the pieces that it holds end.
  size_t Held(std::span<const DrawnPiece> now) const;

  OwnedSurface pixels_;
  std::vector<DrawnPiece> pieces_;
  bool holds_ = false;
};

}  // namespace wh
