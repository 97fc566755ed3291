/*
 * Keeps the layout of the kit's sliding lock and answers the questions a drag asks of it. Slots
 * are numbered from 1, row by row in a grid of three columns, and 0 marks an empty one. While a
 * part is carried, SlotReachedBy tells when it arrives at a slot, Put records that, and
 * RecalculateRestrictions gives the stretch it may move along next; GetDropPlace settles it on
 * release.
 */
#include "levels/level4/items/firstaidkit_rules.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace wh::level4 {

namespace {

// Parts 1, 2 and 3 fill the middle row, with 4 above and 5 below the centre; the corners are
// empty.
constexpr std::array<int, FirstAidKitRules::kSlots> kSolved = {0, 4, 0, 1, 2, 3, 0, 5, 0};
// The centre of the top left slot.
constexpr double kLeft = 63;
constexpr double kTop = -109;
// How near a slot's centre a carried part must come to take that slot.
constexpr double kReach = 6;

// Slot 6 gives row 1 and column 2, both counted from 0.
int Row(int slot) { return (slot - 1) / 3; }
int Column(int slot) { return (slot - 1) % 3; }

}  // namespace

Vec2 FirstAidKitRules::Bounds::Clamp(Vec2 at) const {
  return {std::clamp(at.x, x_low, x_high), std::clamp(at.y, y_low, y_high)};
}

std::optional<FirstAidKitRules> FirstAidKitRules::From(const Layout& layout) {
  const auto numbers = layout.Numbers(kSlots, 0, kParts);
  if (!numbers) return std::nullopt;
  std::array<int, kSlots> slots{};
  std::ranges::copy(*numbers, slots.begin());
  // A saved layout with a part missing or doubled is refused, as FindPosition and Put rely on each
  // part standing in one slot.
  for (int part = 1; part <= kParts; ++part) {
    if (std::ranges::count(slots, part) != 1) return std::nullopt;
  }
  return FirstAidKitRules(slots);
}

FirstAidKitRules FirstAidKitRules::Solved() { return FirstAidKitRules(kSolved); }

Layout FirstAidKitRules::ToLayout() const {
  return Layout(std::vector<int>(slots_.begin(), slots_.end()));
}

bool FirstAidKitRules::IsSolved() const { return slots_ == kSolved; }

Vec2 FirstAidKitRules::Centre(int slot) {
  return {kLeft + kStep * Column(slot), kTop + kStep * Row(slot)};
}

int FirstAidKitRules::FindPosition(int part) const {
  const auto found = std::ranges::find(slots_, part);
  return found == slots_.end() ? 0 : static_cast<int>(found - slots_.begin()) + 1;
}

// The old slot is emptied first, so putting a part back in its own slot works. The target must be
// empty or the part's own, or its occupant is overwritten.
void FirstAidKitRules::Put(int part, int slot) {
  if (const int from = FindPosition(part)) slots_.at(from - 1) = 0;
  slots_.at(slot - 1) = part;
}

FirstAidKitRules::Bounds FirstAidKitRules::RecalculateRestrictions(int slot, Vec2 at,
                                                                   Vec2 last) const {
  const Vec2 centre = Centre(slot);
  // The range starts as a single point and grows one step towards each empty neighbour, two if the
  // slot beyond is empty too. In the solved layout part 4, in slot 2, may slide left and right but
  // not down, where part 2 stands.
  Bounds bounds{centre.x, centre.x, centre.y, centre.y};
  const bool top = Row(slot) == 0, bottom = Row(slot) == 2;
  const bool left = Column(slot) == 0, right = Column(slot) == 2;
  if (!top && IsEmpty(slot - 3)) {
    bounds.y_low -= kStep;
    if (slot > 6 && IsEmpty(slot - 6)) bounds.y_low -= kStep;
  }
  if (!bottom && IsEmpty(slot + 3)) {
    bounds.y_high += kStep;
    if (slot + 6 <= kSlots && IsEmpty(slot + 6)) bounds.y_high += kStep;
  }
  if (!left && IsEmpty(slot - 1)) {
    bounds.x_low -= kStep;
    if (right && IsEmpty(slot - 2)) bounds.x_low -= kStep;
  }
  if (!right && IsEmpty(slot + 1)) {
    bounds.x_high += kStep;
    if (left && IsEmpty(slot + 2)) bounds.x_high += kStep;
  }
  // With both directions open, the larger pointer movement picks one, and a tie picks the row.
  // Otherwise the part could cut diagonally between slots.
  if (bounds.x_low != bounds.x_high && bounds.y_low != bounds.y_high) {
    if (std::abs(at.x - last.x) >= std::abs(at.y - last.y)) {
      bounds.y_low = bounds.y_high = centre.y;
    } else {
      bounds.x_low = bounds.x_high = centre.x;
    }
  }
  return bounds;
}

int FirstAidKitRules::GetDropPlace(Vec2 at) {
  int best = 0;
  double best_distance = 1000;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const Vec2 centre = Centre(slot);
    const double distance = std::hypot(at.x - centre.x, at.y - centre.y);
    if (distance < best_distance) {
      best_distance = distance;
      best = slot;
    }
  }
  return best;
}

// The part's own slot counts as well, so passing its centre lets the caller choose the direction
// afresh.
int FirstAidKitRules::SlotReachedBy(int part, Vec2 at) const {
  for (int slot = 1; slot <= kSlots; ++slot) {
    const Vec2 centre = Centre(slot);
    if (std::abs(centre.x - at.x) < kReach && std::abs(centre.y - at.y) < kReach &&
        (IsEmpty(slot) || At(slot) == part)) {
      return slot;
    }
  }
  return 0;
}

}  // namespace wh::level4
