#include "desktop/frame_damage.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>

#include "desktop/raster.h"
#include "desktop/rects.h"

namespace wh {
namespace {

int64_t AreaOf(const SDL_Rect& rect) { return int64_t{rect.w} * rect.h; }

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return SDL_RectEquals(&a, &b); }

// Adds to `parts` those of `rect` around `inside`, which lies within it.
void AddOutside(const SDL_Rect& rect, const SDL_Rect& inside, std::vector<SDL_Rect>& parts) {
  const int bottom = rect.y + rect.h;
  const int inside_bottom = inside.y + inside.h;
  const int right = rect.x + rect.w;
  const int inside_right = inside.x + inside.w;
  const SDL_Rect around[] = {{rect.x, rect.y, rect.w, inside.y - rect.y},
                             {rect.x, inside_bottom, rect.w, bottom - inside_bottom},
                             {rect.x, inside.y, inside.x - rect.x, inside.h},
                             {inside_right, inside.y, right - inside_right, inside.h}};
  for (const SDL_Rect& part : around) {
    if (!SDL_RectEmpty(&part)) parts.push_back(part);
  }
}

bool SameColor(SDL_Color a, SDL_Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

SDL_Rect Placed(const SDL_Rect& band, SDL_Point at) {
  return {band.x + at.x, band.y + at.y, band.w, band.h};
}

// Where a piece that one frame draws and the other does not can change the screen.
void AddReach(Damage& damage, const DrawnPiece& piece) {
  if (!piece.painted) return damage.Add(piece.reach);
  for (const SDL_Rect& band : *piece.painted) {
    SDL_Rect inside{};
    if (IntersectRects(Placed(band, piece.painted_at), piece.reach, inside)) damage.Add(inside);
  }
}

// Where the same picture, moved, can change the screen: each band where it was and where it is,
// in rows that no other band takes, so that the bands of the two are not joined into its box.
// False where the move is too far for that.
bool AddMoved(Damage& damage, const DrawnPiece& before, const DrawnPiece& now) {
  const std::vector<SDL_Rect>& bands = *now.painted;
  std::vector<SDL_Rect> spans;
  for (const SDL_Rect& band : bands) {
    spans.push_back(UnionOf(Placed(band, before.painted_at), Placed(band, now.painted_at)));
  }
  std::vector<SDL_Rect> parts;
  for (size_t i = 0; i < spans.size(); ++i) {
    SDL_Rect span = spans[i];
    if (i > 0) {
      const SDL_Rect& above = spans[i - 1];
      const int overlap_end = above.y + above.h;
      if (overlap_end > span.y) {
        // The rows that both take hold the columns of both.
        if (i + 1 < spans.size() && overlap_end > spans[i + 1].y) return false;
        const int left = std::min(above.x, span.x);
        const int right = std::max(above.x + above.w, span.x + span.w);
        SDL_Rect& last = parts.back();
        last.h = span.y - last.y;
        parts.push_back({left, span.y, right - left, overlap_end - span.y});
        span.h -= overlap_end - span.y;
        span.y = overlap_end;
      }
    }
    parts.push_back(span);
  }
  const SDL_Rect reach = UnionOf(before.reach, now.reach);
  for (const SDL_Rect& part : parts) {
    SDL_Rect inside{};
    if (IntersectRects(part, reach, inside)) damage.Add(inside);
  }
  return true;
}

// Whether `now` draws what `before` drew, elsewhere.
bool IsMoved(const DrawnPiece& before, const DrawnPiece& now) {
  return before.painted && before.painted == now.painted && before.raster == now.raster &&
         before.part == now.part && SameColor(before.tint, now.tint) && before.mode == now.mode &&
         SDL_RectEquals(&before.clip, &now.clip);
}

class PieceHash {
 public:
  size_t operator()(const DrawnPiece& piece) const {
    size_t hash = piece.raster;
    const auto mix = [&](uint64_t value) { hash = (hash ^ value) * kPrime; };
    const auto mix_double = [&](double value) { mix(std::bit_cast<uint64_t>(value)); };
    for (const Vec2& corner : piece.to) {
      mix_double(corner.x);
      mix_double(corner.y);
    }
    mix_double(piece.part.x);
    mix_double(piece.part.y);
    mix(uint64_t{piece.tint.r} << 24 | uint64_t{piece.tint.g} << 16 | uint64_t{piece.tint.b} << 8 |
        piece.tint.a);
    mix(piece.mode);
    mix(uint64_t(piece.clip.x) << 32 ^ uint64_t(piece.clip.y));
    return hash;
  }

 private:
  static constexpr uint64_t kPrime = 1099511628211;
};

// The pieces of a frame, ready to be found again in the same order.
class Earlier {
 public:
  explicit Earlier(std::span<const DrawnPiece> pieces) : pieces_(pieces), found_(pieces.size()) {
    keys_.reserve(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) keys_.push_back({PieceHash()(pieces[i]), i});
    std::ranges::sort(keys_);
  }

  // Finds `piece` after the last one found, so that what is found keeps its order.
  bool Find(const DrawnPiece& piece) {
    const size_t hash = PieceHash()(piece);
    for (auto key = std::ranges::lower_bound(keys_, Key{hash, first_free_});
         key != keys_.end() && key->hash == hash; ++key) {
      if (pieces_[key->index] == piece) {
        found_[key->index] = true;
        first_free_ = key->index + 1;
        return true;
      }
    }
    return false;
  }

  bool WasFound(size_t index) const { return found_[index]; }

 private:
  struct Key {
    size_t hash;
    size_t index;
    auto operator<=>(const Key&) const = default;
  };

  std::span<const DrawnPiece> pieces_;
  std::vector<Key> keys_;  // by hash, and then in order
  std::vector<bool> found_;
  size_t first_free_ = 0;  // after the last one found, and all that were found before
};

}  // namespace

bool operator==(const DrawnPiece& a, const DrawnPiece& b) {
  return a.raster == b.raster && a.part == b.part && a.to == b.to && SameColor(a.tint, b.tint) &&
         a.mode == b.mode && SameRect(a.clip, b.clip) && SameRect(a.reach, b.reach) &&
         a.drawn_whole == b.drawn_whole && a.drawn_once == b.drawn_once && a.covers == b.covers;
}

void Damage::Add(const SDL_Rect& rect) {
  // Where it meets a rectangle that is held, the two are joined if that adds little; otherwise only
  // the parts of it that none holds are added, so that no more is drawn again than need be.
  // Kept from call to call, since a frame adds many.
  thread_local std::vector<SDL_Rect> parts;
  parts.assign(1, rect);
  while (!parts.empty()) {
    const SDL_Rect part = parts.back();
    parts.pop_back();
    if (SDL_RectEmpty(&part)) continue;
    const auto met = std::ranges::find_if(
        rectangles_, [&](const SDL_Rect& held) { return RectsMeet(held, part); });
    // Parts that there is no room for are joined to what they meet, or to the nearest.
    if (met == rectangles_.end() || rectangles_.size() + parts.size() + 4 > kMostRectangles) {
      Join(part);
      continue;
    }
    SDL_Rect overlap{};
    IntersectRects(*met, part, overlap);
    if (SameRect(overlap, part)) continue;
    const SDL_Rect both = UnionOf(*met, part);
    if (AreaOf(both) * 100 <=
        (AreaOf(*met) + AreaOf(part) - AreaOf(overlap)) * kMostJoinedPercent) {
      rectangles_.erase(met);
      parts.push_back(both);
    } else {
      AddOutside(part, overlap, parts);
    }
  }
}

void Damage::Join(const SDL_Rect& rect) {
  if (SDL_RectEmpty(&rect)) return;
  SDL_Rect joined = rect;
  // A joined rectangle may meet others that the first did not, and one too many joins the one
  // that it grows the least.
  for (bool joins = true; joins;) {
    joins = false;
    auto nearest = rectangles_.end();
    int64_t least_growth = std::numeric_limits<int64_t>::max();
    for (auto other = rectangles_.begin(); other != rectangles_.end(); ++other) {
      if (RectsMeet(joined, *other)) {
        nearest = other;
        break;
      }
      const int64_t growth = AreaOf(UnionOf(joined, *other)) - AreaOf(joined) - AreaOf(*other);
      if (growth < least_growth) {
        least_growth = growth;
        nearest = other;
      }
    }
    const bool meets = nearest != rectangles_.end() && RectsMeet(joined, *nearest);
    if (meets || (nearest != rectangles_.end() && rectangles_.size() >= kMostRectangles)) {
      joined = UnionOf(joined, *nearest);
      rectangles_.erase(nearest);
      joins = true;
    }
  }
  rectangles_.push_back(joined);
  bounds_ = rectangles_.size() == 1 ? joined : UnionOf(bounds_, joined);
}

bool Damage::Holds(const SDL_Rect& rect) const {
  return std::ranges::any_of(
      rectangles_, [&](const SDL_Rect& held) { return SameRect(UnionOf(held, rect), held); });
}

bool Damage::JoinAllThatMeet(const SDL_Rect& rect) {
  std::optional<SDL_Rect> joined;
  int met = 0;
  for (const SDL_Rect& held : rectangles_) {
    if (!RectsMeet(held, rect)) continue;
    joined = joined ? UnionOf(*joined, held) : held;
    ++met;
  }
  if (met < 2) return false;
  Join(*joined);
  return true;
}

bool Damage::Meets(const SDL_Rect& rect) const {
  if (!RectsMeet(bounds_, rect)) return false;
  return std::ranges::any_of(rectangles_,
                             [&](const SDL_Rect& held) { return RectsMeet(held, rect); });
}

int64_t Damage::Pixels() const {
  int64_t pixels = 0;
  for (const SDL_Rect& held : rectangles_) pixels += AreaOf(held);
  return pixels;
}

int64_t Damage::PixelsWithin(const SDL_Rect& rect) const {
  if (!RectsMeet(bounds_, rect)) return 0;
  int64_t pixels = 0;
  for (const SDL_Rect& held : rectangles_) {
    SDL_Rect inside{};
    if (IntersectRects(held, rect, inside)) pixels += AreaOf(inside);
  }
  return pixels;
}

FrameChanges ChangesBetween(std::span<const DrawnPiece> before, std::span<const DrawnPiece> now) {
  constexpr size_t kTaken = std::numeric_limits<size_t>::max();
  FrameChanges changes{.changed = std::vector<bool>(now.size())};
  // Most frames draw the same as the last at both ends, so only what lies between is looked up.
  size_t head = 0;
  while (head < before.size() && head < now.size() && before[head] == now[head]) ++head;
  size_t tail = 0;
  while (tail < before.size() - head && tail < now.size() - head &&
         before[before.size() - 1 - tail] == now[now.size() - 1 - tail]) {
    ++tail;
  }
  const auto before_middle = before.subspan(head, before.size() - head - tail);
  const auto now_middle = now.subspan(head, now.size() - head - tail);
  Earlier earlier(before_middle);
  std::vector<size_t> gone;
  for (size_t i = 0; i < now_middle.size(); ++i) {
    changes.changed[head + i] = !earlier.Find(now_middle[i]);
  }
  for (size_t i = 0; i < before_middle.size(); ++i) {
    if (!earlier.WasFound(i)) gone.push_back(i);
  }
  for (size_t i = 0; i < now_middle.size(); ++i) {
    if (!changes.changed[head + i]) continue;
    const DrawnPiece& piece = now_middle[i];
    const auto moved = std::ranges::find_if(
        gone, [&](size_t was) { return was != kTaken && IsMoved(before_middle[was], piece); });
    if (moved != gone.end() && AddMoved(changes.damage, before_middle[*moved], piece)) {
      *moved = kTaken;
    } else {
      AddReach(changes.damage, piece);
    }
  }
  for (const size_t was : gone) {
    if (was != kTaken) AddReach(changes.damage, before_middle[was]);
  }
  TakeInWhole(changes.damage, now);
  return changes;
}

Damage DamageBetween(std::span<const DrawnPiece> before, std::span<const DrawnPiece> now) {
  return ChangesBetween(before, now).damage;
}

void TakeInWhole(Damage& damage, std::span<const DrawnPiece> pieces) {
  for (bool grew = true; grew;) {
    grew = false;
    for (const DrawnPiece& piece : pieces) {
      if (piece.drawn_whole && damage.Meets(piece.reach) && !damage.Holds(piece.reach)) {
        damage.Join(piece.reach);
        grew = true;
      } else if (piece.drawn_once) {
        grew |= damage.JoinAllThatMeet(piece.reach);
      }
    }
  }
}

std::vector<SDL_Rect> SplitAtCovers(std::span<const SDL_Rect> areas,
                                    std::span<const DrawnPiece> pieces) {
  // Each area costs a little in every piece that it meets, so one is split only where that spares
  // as many pixels as a band of a picture must, and into no more than this many.
  constexpr size_t kMostAreas = 2 * Damage::kMostRectangles;
  constexpr size_t kStrips = 4;
  std::vector<SDL_Rect> split;
  std::vector<SDL_Rect> left(areas.rbegin(), areas.rend());
  while (!left.empty()) {
    const SDL_Rect area = left.back();
    left.pop_back();
    std::optional<SDL_Rect> covered;
    for (const DrawnPiece& piece : pieces) {
      if (split.size() + left.size() + kStrips >= kMostAreas) {
        covered.reset();
        break;
      }
      if (!RectsMeet(piece.reach, area)) continue;
      // Cut by the area's edges, these would be drawn otherwise, or at a greater cost.
      if (piece.drawn_whole || piece.drawn_once) {
        covered.reset();
        break;
      }
      // Only those above the highest that covers all of the area spare anything: what lies under
      // that one is not drawn there anyway.
      SDL_Rect inside{};
      if (!piece.covers || !IntersectRects(piece.reach, area, inside)) continue;
      if (SDL_RectEquals(&inside, &area)) {
        covered.reset();
      } else if (!covered || int64_t{inside.w} * inside.h >= int64_t{covered->w} * covered->h) {
        covered = inside;
      }
    }
    if (!covered || int64_t{covered->w} * covered->h < kPixelsABandSpares) {
      split.push_back(area);
      continue;
    }
    // The part that it covers, and the strips above, below and beside it.
    const SDL_Rect& c = *covered;
    split.push_back(c);
    for (const SDL_Rect& strip : {SDL_Rect{area.x, area.y, area.w, c.y - area.y},
                                  SDL_Rect{area.x, c.y + c.h, area.w, area.y + area.h - c.y - c.h},
                                  SDL_Rect{area.x, c.y, c.x - area.x, c.h},
                                  SDL_Rect{c.x + c.w, c.y, area.x + area.w - c.x - c.w, c.h}}) {
      if (!SDL_RectEmpty(&strip)) left.push_back(strip);
    }
  }
  return split;
}

}  // namespace wh
