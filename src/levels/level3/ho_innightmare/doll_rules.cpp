/*
 * Keeps the doll as twelve numbers and judges drops by arithmetic alone. ReadState turns a saved
 * list into a valid state, and the other state functions read entry part - 1 for a part.
 */
#include "levels/level3/ho_innightmare/doll_rules.h"

#include <algorithm>

namespace wh::level3::doll {

DollState StartState() { return DollState(kParts, 0); }

DollState ReadState(const std::optional<std::vector<int>>& numbers) {
  if (!numbers || numbers->size() != kParts) return StartState();
  for (int part = 1; part <= kParts; ++part) {
    const int entry = (*numbers)[part - 1];
    // Entry 3 may hold only 0 or 3; one wrong value discards the whole list, not just that entry.
    if (entry != 0 && entry != part) return StartState();
  }
  return *numbers;
}

bool IsOnDoll(const DollState& state, int part) {
  return part >= 1 && part <= static_cast<int>(state.size()) && state[part - 1] == part;
}

int FirstLoose(const DollState& state) {
  for (int part = 1; part <= kParts; ++part) {
    if (!IsOnDoll(state, part)) return part;
  }
  return 0;
}

bool CheckHit(int part, Vec2 drop) {
  if (part < 1 || part > kParts) return false;
  const Vec2 place = kPicPos[part - 1].on_doll;
  const double dx = drop.x - place.x;
  const double dy = drop.y - place.y;
  // Squares avoid a root: 36 across and 48 down give 1296 + 2304 = 3600, still a hit.
  return dx * dx + dy * dy <= kHitRadius * kHitRadius;
}

double ReturnTime(double distance) { return std::min(0.002 * distance, 0.5); }

Vec2 RaisedDrop(Vec2 cursor, PlatformName platform, bool is_tablet) {
  if (platform == PlatformName::kAndroid) return {cursor.x, cursor.y - 100};
  if (platform == PlatformName::kIos) return {cursor.x, cursor.y - (is_tablet ? 50 : 75)};
  return cursor;
}

}  // namespace wh::level3::doll
