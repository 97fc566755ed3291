#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "desktop/sdl.h"
#include "engine/base/geometry.h"

namespace wh {

// One picture, run of text or fill as a frame drew it, in pixels. Two that are equal put the same
// pixels on the screen.
struct DrawnPiece {
  uint64_t raster = 0;  // the pixels' Raster::id
  Rect part;
  Quad to;
  SDL_Color tint{};
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_Rect clip{};
  // Every pixel that it may change.
  SDL_Rect reach{};
  // Where a clip cuts it, it would be sampled differently, so it is drawn again whole or not at
  // all.
  bool drawn_whole = false;
  // Where it is costly to draw, the areas that it meets are joined into one.
  bool drawn_once = false;
  // Whether it leaves none of what lies under its reach to be seen.
  bool covers = false;
  // Where it is drawn pixel for pixel, it leaves the screen as it was where its own pixels are
  // transparent: the bands of its raster that are not, and where the raster's first pixel falls.
  // Null where any pixel of its reach may change.
  std::shared_ptr<const std::vector<SDL_Rect>> painted;
  SDL_Point painted_at{};

  friend bool operator==(const DrawnPiece& a, const DrawnPiece& b);
};

// Rectangles of the screen, none overlapping another, so that drawing each in turn draws no pixel
// twice. Few are kept: rectangles that would be one too many are joined.
class Damage {
 public:
  static constexpr size_t kMostRectangles = 48;

  void Add(const SDL_Rect& rect);
  // Makes one rectangle that holds `rect` and all that it meets.
  void Join(const SDL_Rect& rect);
  // Whether one rectangle holds all of `rect`.
  bool Holds(const SDL_Rect& rect) const;
  bool Meets(const SDL_Rect& rect) const;
  // Makes one of the rectangles that meet `rect`, where there are several; whether there were.
  bool JoinAllThatMeet(const SDL_Rect& rect);
  const std::vector<SDL_Rect>& rectangles() const { return rectangles_; }
  bool empty() const { return rectangles_.empty(); }
  int64_t Pixels() const;
  // How many of them `rect` takes in.
  int64_t PixelsWithin(const SDL_Rect& rect) const;

 private:
  // How much a rectangle that joins two may hold, against what the two cover.
  static constexpr int64_t kMostJoinedPercent = 125;

  std::vector<SDL_Rect> rectangles_;
  SDL_Rect bounds_{};  // of them all
};

struct FrameChanges {
  Damage damage;
  // Whether each piece of the later frame is one that the earlier did not draw in its place.
  std::vector<bool> changed;
};

// Where the pixels of a frame that draws `now` can differ from those of one that drew `before`:
// around every piece that either draws and the other does not, or draws in another order among
// the rest. Pieces that are drawn whole are taken in whole, and those drawn once meet one area.
FrameChanges ChangesBetween(std::span<const DrawnPiece> before, std::span<const DrawnPiece> now);
Damage DamageBetween(std::span<const DrawnPiece> before, std::span<const DrawnPiece> now);

// Grows `damage` until each of the pieces that are drawn whole lies wholly in it or outside it,
// and the areas that each piece drawn once meets are one.
void TakeInWhole(Damage& damage, std::span<const DrawnPiece> pieces);

// The areas, each that an opaque piece covers only in part split into that part and the strips
// around it, which are split again where another covers part of them: what lies under an opaque
// piece is not drawn where it covers all of an area, as where a picture that drifts leaves a strip
// of a pixel beside what it covers. Areas that a piece drawn whole or once meets stay as they are.
std::vector<SDL_Rect> SplitAtCovers(std::span<const SDL_Rect> areas,
                                    std::span<const DrawnPiece> pieces);

}  // namespace wh
