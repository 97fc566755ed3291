#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "desktop/frame_damage.h"
#include "desktop/sdl.h"

namespace wh {

// The lowest pieces of a frame, drawn as they would be on the screen and kept apart from it. A
// frame that changes much above pieces that it leaves alone, such as a veil that fades over a room,
// or hands that sway in a close-up over a room, copies them from here instead of drawing them
// again. Its pixels are those of a frame that drew only its pieces, before the gamma.
//
// It is kept in bands across the screen, each of which may hold the pieces of another frame, so
// that no frame draws all of it at once: one that would have to draw more than a share of the
// screen into it, as when it comes to hold anything, draws a few of its bands, and is itself drawn
// without it; the frames after it draw the rest. Once it holds pieces, it is not moved to others
// that would have most of the screen drawn into it.
class Underlay {
 public:
  // At most what share of the screen a frame draws into it, once it holds any.
  static constexpr int64_t kMostRenewedShare = 3;

  // How many of the lowest pieces of `now` are best taken from the underlay, 0 for none, given
  // which pieces `changed` since the last frame and the `damage` that the `screen` is drawn in.
  // A frame that would hold other pieces than it does costs the drawing of the difference, so it
  // is chosen only where the frames to come, if they look like this one, gain more.
  size_t Choose(std::span<const DrawnPiece> now, const std::vector<bool>& changed,
                const Damage& damage, const SDL_Rect& screen) const;
  // Where it must be drawn again to hold `lowest`: everywhere on `screen` while it holds nothing.
  Damage DamageFor(std::span<const DrawnPiece> lowest, const SDL_Rect& screen) const;
  // What a frame draws into it of that.
  struct Renewal {
    Damage damage;
    std::vector<bool> bands;  // those that it then holds `lowest` in
  };
  // All of it, but of the bands that it must draw again over most of their area only as many as
  // hold no more than `most_pixels` to draw, and at least one.
  Renewal RenewalFor(std::span<const DrawnPiece> lowest, const SDL_Rect& screen,
                     int64_t most_pixels) const;
  // Takes the `areas` of `screen` as drawn with `lowest`, within the `bands` that they hold all
  // the differences of. False, holding nothing, where there is no memory for it.
  bool Keep(std::span<const DrawnPiece> lowest, const SDL_Surface& screen,
            std::span<const SDL_Rect> areas, const std::vector<bool>& bands);
  // Whether every band holds the pieces that it was last given, so that a frame may copy them.
  bool holds_whole() const { return holds_whole_; }
  // Its pixels, of the screen's size, for a frame to copy; null while it holds nothing.
  const SDL_Surface* held() const { return holds_ ? pixels_.get() : nullptr; }
  void Forget();

 private:
  static constexpr int kBands = 8;

  // The pieces whose pixels it holds in one band, if it holds any there.
  struct Band {
    SDL_Rect area{};
    std::optional<std::vector<DrawnPiece>> pieces;
  };

  // Where in `now` the pieces that it holds end.
  size_t Held(std::span<const DrawnPiece> now) const;
  // Where each band must be drawn again to hold `lowest`.
  std::vector<Damage> DamageByBand(std::span<const DrawnPiece> lowest,
                                   const SDL_Rect& screen) const;
  static std::vector<Band> BandsOf(const SDL_Rect& screen);

  OwnedSurface pixels_;
  std::vector<Band> bands_;
  // Those that it was last given.
  std::vector<DrawnPiece> pieces_;
  bool holds_ = false;  // in any band
  bool holds_whole_ = false;
};

}  // namespace wh
