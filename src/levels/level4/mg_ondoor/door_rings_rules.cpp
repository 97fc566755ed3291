/*
 * Tests ring positions against a table of lit groups and turns cursor movement into whole steps
 * and click sounds. Turn is the one method here that changes a lock; the rest only compute, so the
 * caller must keep the last click itself. Angles are in radians, counter-clockwise positive, with
 * y growing downward.
 */
#include "levels/level4/mg_ondoor/door_rings_rules.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace wh::level4 {
namespace {

// The positions of each ring that light each group.
const std::array<std::array<std::vector<int>, DoorRingsRules::kRings>, DoorRingsRules::kGroups>
    kGroupPositions = {{
        {{{0, 3}, {0, 1, 5}, {0, 3}}},
        {{{0, 3}, {0, 5}, {0, 3}}},
        {{{0, 3}, {0, 7}, {0, 3}}},
        {{{0, 3}, {0}, {0, 3}}},
    }};

constexpr Vec2 kFieldCentre{512, 384};
// A little short of a sixteenth of a turn, as the sounds have always clicked.
constexpr double kClickStep = 0.392625;
constexpr double kClickWindow = 0.1;

}  // namespace

std::optional<DoorRingsRules> DoorRingsRules::From(const Layout& layout) {
  const auto numbers = layout.Numbers(kRings, 0, kPositions - 1);
  if (!numbers) return std::nullopt;
  return DoorRingsRules({(*numbers)[0], (*numbers)[1], (*numbers)[2]});
}

// Ring 2 has only position 0 in all four groups, while rings 1 and 3 may each stand at 0 or 3, so
// four settings open the lock.
bool DoorRingsRules::IsSolved() const {
  for (int group = 1; group <= kGroups; ++group) {
    if (!IsLit(group)) return false;
  }
  return true;
}

void DoorRingsRules::Turn(int number, int steps) {
  int& position = rings_.at(number - 1);
  position += steps;
  // One correction suffices for turns of up to eight steps either way: 6 + 3 gives 9, then 1.
  if (position < 0) position += kPositions;
  if (position >= kPositions) position -= kPositions;
}

bool DoorRingsRules::IsLit(int group, const DoorRingsRules& rules) {
  for (int number = 1; number <= kRings; ++number) {
    const std::vector<int>& allowed = kGroupPositions[group - 1][number - 1];
    if (std::ranges::find(allowed, rules.ring(number)) == allowed.end()) return false;
  }
  return true;
}

double DoorRingsRules::Angle(Vec2 start, Vec2 cursor, Vec2 middle) {
  const double sx = start.x - middle.x;
  const double sy = start.y - middle.y;
  const double cx = cursor.x - middle.x;
  const double cy = cursor.y - middle.y;
  const double lengths = std::hypot(sx, sy) * std::hypot(cx, cy);
  const double cross = sx * cy - cx * sy;
  if (lengths == 0 || cross == 0) return 0;
  const double turned = std::acos(std::clamp((sx * cx + sy * cy) / lengths, -1.0, 1.0));
  return cross > 0 ? -turned : turned;
}

DoorRingsRules::Snap DoorRingsRules::DropPlace(double angle) {
  const double size = std::abs(angle);
  int steps = static_cast<int>(std::floor(size / kStep));
  double rest = size - steps * kStep;
  // A turn of 0.5 is past half a step, so it becomes one step with a rest of about -0.285.
  if (rest > kStep / 2) {
    ++steps;
    rest -= kStep;
  }
  if (angle < 0) return {-steps, -rest};
  return {steps, rest};
}

DoorRingsRules::Way DoorRingsRules::Path(int from, int to) {
  int start = from;
  // From 7 to 0 the start becomes -1, one step taking 0.4 seconds; opposite positions keep their
  // start.
  if (std::abs(start - to) > std::abs(start - kPositions - to)) {
    start -= kPositions;
  } else if (std::abs(start - to) > std::abs(start + kPositions - to)) {
    start += kPositions;
  }
  return {start * kStep, to * kStep, std::sqrt(std::abs(start - to)) * 0.4};
}

double DoorRingsRules::CentreAngle(Vec2 cursor) {
  return -std::atan2(cursor.y - kFieldCentre.y, cursor.x - kFieldCentre.x);
}

std::optional<double> DoorRingsRules::Click(double angle, double last) {
  const double rest = angle - std::floor(angle / kClickStep) * kClickStep;
  const double step = std::floor(angle / kClickStep + kClickWindow) * kClickStep;
  // The remembered step stops repeats within the window: 0.4 yields 0.392625 once.
  if (rest < kClickWindow && step != last) return step;
  return std::nullopt;
}

}  // namespace wh::level4
