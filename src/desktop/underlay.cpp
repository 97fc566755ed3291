#include "desktop/underlay.h"

#include <algorithm>
#include <cstring>

#include "desktop/pixels.h"
#include "desktop/rects.h"

namespace wh {
namespace {

// How many frames a new choice is expected to last, against the cost of drawing it once.
constexpr int64_t kFramesAhead = 8;
// Only the pieces that change the most pixels are tried as the first one above the underlay.
constexpr size_t kTried = 4;

int64_t AreaOf(const SDL_Rect& rect) { return int64_t{rect.w} * rect.h; }

bool IsUpright(const Quad& quad) { return quad[0].y == quad[1].y && quad[0].x == quad[2].x; }

// Roughly what drawing a pixel of the piece costs, against copying one.
int64_t Weight(const DrawnPiece& piece) {
  if (!IsUpright(piece.to)) return 4;
  return piece.mode == SDL_BLENDMODE_NONE ? 1 : 3;
}

// What drawing `pieces` costs in `damage`.
int64_t CostIn(const Damage& damage, std::span<const DrawnPiece> pieces) {
  if (damage.empty()) return 0;
  int64_t cost = 0;
  for (const DrawnPiece& piece : pieces) cost += Weight(piece) * damage.PixelsWithin(piece.reach);
  return cost;
}

void CopyRows(const SDL_Surface& from, SDL_Surface& to, const SDL_Rect& area) {
  const SDL_Rect bounds{0, 0, std::min(from.w, to.w), std::min(from.h, to.h)};
  SDL_Rect inside{};
  if (!IntersectRects(area, bounds, inside)) return;
  const size_t offset = size_t{1} * inside.x * sizeof(Uint32);
  for (int y = inside.y; y < inside.y + inside.h; ++y) {
    std::memcpy(static_cast<Uint8*>(to.pixels) + y * to.pitch + offset,
                static_cast<const Uint8*>(from.pixels) + y * from.pitch + offset,
                inside.w * sizeof(Uint32));
  }
}

}  // namespace

size_t Underlay::Choose(std::span<const DrawnPiece> now, const std::vector<bool>& changed,
                        const Damage& damage, const SDL_Rect& screen) const {
  const size_t current = Held(now);
  if (damage.empty()) return current;

  // What a frame costs once the underlay holds the pieces below `split`, if the same change again.
  std::vector<int64_t> above(now.size() + 1);
  for (size_t i = now.size(); i-- > 0;) {
    above[i] = above[i + 1] + Weight(now[i]) * damage.PixelsWithin(now[i].reach);
  }
  const auto steady = [&](size_t split) {
    if (split == 0) return above[0];
    Damage below;
    for (size_t i = 0; i < split; ++i) {
      if (changed[i]) below.Add(now[i].reach);
    }
    return CostIn(below, now.first(split)) + damage.Pixels() + above[split];
  };
  // Comparing the pieces with those held is the dearest figure here, and a split may want it
  // twice, so it is worked out once for each; there is room for every split weighed (those tried
  // and the current one), so that no reference to one moves.
  std::vector<std::pair<size_t, Damage>> renewed_for;
  renewed_for.reserve(kTried + 1);
  const auto renewed = [&](size_t split) -> const Damage& {
    for (const auto& [at, damage] : renewed_for) {
      if (at == split) return damage;
    }
    return renewed_for.emplace_back(split, DamageFor(now.first(split), screen)).second;
  };
  const auto renewal = [&](size_t split) {
    if (split == 0) return int64_t{0};
    const Damage& damage = renewed(split);
    return CostIn(damage, now.first(split)) + damage.Pixels();
  };

  // Higher up, below the pieces that change the most. Lower down would draw again what the
  // underlay holds, where a piece that changes below it is better drawn again in its place.
  std::vector<size_t> tried;
  for (size_t i = current + 1; i < now.size(); ++i) {
    if (changed[i]) tried.push_back(i);
  }
  const auto costlier = [&](size_t a, size_t b) {
    return above[a] - above[a + 1] > above[b] - above[b + 1];
  };
  const size_t kept = std::min(tried.size(), kTried);
  std::ranges::partial_sort(tried, tried.begin() + kept, costlier);
  tried.resize(kept);

  // Holding nothing, a split first draws the whole screen into it, and the most that it can gain
  // is what the pieces below it cost now, less copying them. Where none tried could repay that,
  // the best of them would not either, and each need not be weighed.
  if (current == 0 && !holds_) {
    const auto repays = [&](size_t split) {
      int64_t drawing = 0;
      for (size_t i = 0; i < split; ++i) {
        SDL_Rect inside{};
        if (IntersectRects(now[i].reach, screen, inside))
          drawing += Weight(now[i]) * AreaOf(inside);
      }
      const int64_t most_gain = (above[0] - above[split] - damage.Pixels()) * kFramesAhead;
      return most_gain > drawing + AreaOf(screen);
    };
    if (std::ranges::none_of(tried, repays)) return current;
  }

  const int64_t cost_now = steady(current);
  if (current > 0 && steady(0) < cost_now) return 0;
  size_t best = current;
  int64_t best_cost = cost_now;
  // Holding pieces, it is not moved where most of the screen would have to be drawn into it at
  // once, as where a piece as large as the screen comes to lie below its top or leaves it.
  const auto too_far = [&](size_t split) {
    return current > 0 && renewed(split).Pixels() * kMostRenewedShare > AreaOf(screen);
  };
  for (const size_t split : tried) {
    const int64_t cost = steady(split);
    if (cost < best_cost && !too_far(split)) {
      best = split;
      best_cost = cost;
    }
  }
  if (best == current) return best;
  const int64_t gain = (cost_now - best_cost) * kFramesAhead;
  return gain > renewal(best) - renewal(current) ? best : current;
}

// Pieces may come and go below what it holds, so its top is looked for near where it was.
size_t Underlay::Held(std::span<const DrawnPiece> now) const {
  constexpr size_t kShift = 8;
  if (!holds_ || pieces_.empty()) return 0;
  const size_t was = pieces_.size();
  for (size_t shift = 0; shift <= kShift; ++shift) {
    for (const size_t at : {was + shift, was - shift}) {
      if (at >= 1 && at <= now.size() && now[at - 1] == pieces_.back()) return at;
    }
  }
  return std::min(was, now.size());
}

std::vector<Underlay::Band> Underlay::BandsOf(const SDL_Rect& screen) {
  std::vector<Band> bands(kBands);
  const int height = (screen.h + kBands - 1) / kBands;
  for (int i = 0; i < kBands; ++i) {
    const int top = std::min(screen.h, i * height);
    bands[i].area = {0, top, screen.w, std::min(screen.h, top + height) - top};
  }
  return bands;
}

std::vector<Damage> Underlay::DamageByBand(std::span<const DrawnPiece> lowest,
                                           const SDL_Rect& screen) const {
  const bool fits = pixels_ && pixels_->w == screen.w && pixels_->h == screen.h;
  std::vector<Band> none;
  if (!fits || !holds_) none = BandsOf(screen);
  const std::vector<Band>& bands = none.empty() ? bands_ : none;
  std::vector<Damage> damage(bands.size());
  // Bands mostly hold the same pieces, which need be compared only once.
  const std::vector<DrawnPiece>* compared = nullptr;
  Damage between;
  for (size_t i = 0; i < bands.size(); ++i) {
    const Band& band = bands[i];
    if (!band.pieces) {
      damage[i].Add(band.area);
      continue;
    }
    if (!compared || *compared != *band.pieces) {
      between = DamageBetween(*band.pieces, lowest);
      compared = &*band.pieces;
    }
    for (const SDL_Rect& rect : between.rectangles()) {
      SDL_Rect inside{};
      if (IntersectRects(rect, band.area, inside)) damage[i].Add(inside);
    }
  }
  return damage;
}

Damage Underlay::DamageFor(std::span<const DrawnPiece> lowest, const SDL_Rect& screen) const {
  Damage all;
  for (const Damage& band : DamageByBand(lowest, screen)) {
    for (const SDL_Rect& rect : band.rectangles()) all.Add(rect);
  }
  return all;
}

Underlay::Renewal Underlay::RenewalFor(std::span<const DrawnPiece> lowest, const SDL_Rect& screen,
                                       int64_t most_pixels) const {
  const std::vector<Damage> by_band = DamageByBand(lowest, screen);
  const std::vector<Band> layout = BandsOf(screen);
  // A band that must be drawn again over most of it, as one that holds nothing or lies under a
  // piece as large as the screen that it comes to hold, waits for its turn; the others are drawn
  // again where they changed, as the whole underlay would be.
  constexpr int64_t kMostOfABand = 2;
  const auto waits = [&](size_t band) {
    return by_band[band].Pixels() * kMostOfABand > AreaOf(layout[band].area);
  };
  int64_t waiting = 0;
  for (size_t i = 0; i < by_band.size(); ++i) {
    if (waits(i)) waiting += by_band[i].Pixels();
  }
  Renewal renewal{.bands = std::vector<bool>(by_band.size())};
  int64_t left = std::min(waiting, most_pixels);
  bool any = false;
  for (size_t i = 0; i < by_band.size(); ++i) {
    if (waits(i)) {
      const int64_t pixels = by_band[i].Pixels();
      if (pixels > left && any) continue;
      left -= std::min(left, pixels);
      any = true;
    }
    renewal.bands[i] = true;
    for (const SDL_Rect& rect : by_band[i].rectangles()) renewal.damage.Add(rect);
  }
  return renewal;
}

bool Underlay::Keep(std::span<const DrawnPiece> lowest, const SDL_Surface& screen,
                    std::span<const SDL_Rect> areas, const std::vector<bool>& bands) {
  if (!pixels_ || pixels_->w != screen.w || pixels_->h != screen.h) {
    Forget();
    pixels_ = NewSurface(screen.w, screen.h);
    if (!pixels_) return false;
  }
  if (!holds_) bands_ = BandsOf({0, 0, screen.w, screen.h});
  for (size_t i = 0; i < bands_.size(); ++i) {
    if (!bands[i]) continue;
    // What reaches beyond the band may hold pixels that its own pieces do not show.
    for (const SDL_Rect& area : areas) {
      SDL_Rect inside{};
      if (IntersectRects(area, bands_[i].area, inside)) CopyRows(screen, *pixels_, inside);
    }
    bands_[i].pieces.emplace(lowest.begin(), lowest.end());
  }
  pieces_.assign(lowest.begin(), lowest.end());
  holds_ = true;
  holds_whole_ = std::ranges::all_of(bands_, [&](const Band& band) {
    return band.pieces && std::ranges::equal(*band.pieces, lowest);
  });
  return true;
}

void Underlay::Forget() {
  holds_ = false;
  holds_whole_ = false;
  pieces_.clear();
  bands_.clear();
}

}  // namespace wh
