/*
 * Keeps the whole state of the last game as plain numbers and decides its outcomes, without
 * touching the scene. From checks a saved layout piece by piece and gives nothing at the first bad
 * value, while ToLayout writes the same groups in the same order. OnTrack and LeversInWindows
 * serve the levers, Stop advances the shots, and Flee and Catch move and count the fireflies. The
 * stage and running fields are read and written here but moved on by the code that plays the
 * stages.
 */
#include "levels/level3/mg_final/final_rules.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace wh::level3 {
namespace {

// The field, which every saved place lies within.
constexpr FinalRules::Span kFieldX{-171, 1195};
constexpr FinalRules::Span kFieldY{0, 768};
// Lets every int through, because each lever has a track of its own that From checks afterwards.
constexpr FinalRules::Span kAnyX{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

// One case of a reach test: when applies holds for the cursor, the firefly shifts by dx and dy.
// Larger y is lower on the screen, as a cursor with a smaller y counts as above.
struct Row {
  bool (*applies)(FinalRules::Point, int cx, int cy);
  int dx;
  int dy;
};

// The cursor's reach around a firefly; each group is one test, and its first row that applies
// moves the firefly.
constexpr Row kLeft[] = {
    {[](FinalRules::Point f, int cx, int cy) {
       // The split lies 14 below the firefly's y, not at it, so a cursor level with the firefly
       // still pushes it down.
       return f.x - 52 < cx && cx < f.x && f.y - 55 <= cy && cy < f.y + 14;
     },
     5, 5},
    {[](FinalRules::Point f, int cx, int cy) {
       return f.x - 52 < cx && cx < f.x && f.y + 14 <= cy && cy <= f.y + 55;
     },
     5, -5},
};
constexpr Row kRight[] = {
    {[](FinalRules::Point f, int cx, int cy) {
       return f.x <= cx && cx < f.x + 52 && f.y - 55 <= cy && cy < f.y + 14;
     },
     -5, 5},
    {[](FinalRules::Point f, int cx, int cy) {
       return f.x <= cx && cx < f.x + 52 && f.y + 14 <= cy && cy <= f.y + 55;
     },
     -5, -5},
};
constexpr Row kAbove[] = {
    {[](FinalRules::Point f, int cx, int cy) {
       // The reach is lopsided here: a cursor from 19 left to 57 right of the firefly sends it
       // left, and one from 20 to 57 left of it sends it right.
       return f.y - 50 < cy && cy < f.y && f.x - 20 < cx && cx <= f.x + 57;
     },
     -5, 5},
    {[](FinalRules::Point f, int cx, int cy) {
       return f.y - 50 < cy && cy < f.y && f.x - 57 <= cx && cx <= f.x - 20;
     },
     5, 5},
};
constexpr Row kBelow[] = {
    {[](FinalRules::Point f, int cx, int cy) {
       return f.y <= cy && cy < f.y + 50 && f.x - 20 < cx && cx <= f.x + 57;
     },
     -5, -5},
    {[](FinalRules::Point f, int cx, int cy) {
       return f.y <= cy && cy < f.y + 50 && f.x - 57 <= cx && cx <= f.x - 20;
     },
     5, -5},
};

// The rows of a group do not overlap, so at most one push of 5 each way comes from one group. Out
// of reach, the point comes back unchanged.
template <size_t N>
FinalRules::Point Test(const Row (&rows)[N], FinalRules::Point f, int cx, int cy) {
  for (const Row& row : rows) {
    if (row.applies(f, cx, cy)) return {f.x + row.dx, f.y + row.dy};
  }
  return f;
}

std::optional<FinalRules::Point> PointFrom(const Layout& layout) {
  const auto xy = layout.Numbers(2, kFieldX.low, kFieldX.high);
  // Numbers checks both values against the wider x range, so y needs its own check: a y of 900
  // passes the first and fails here.
  if (!xy || !kFieldY.Holds((*xy)[1])) return std::nullopt;
  return FinalRules::Point{(*xy)[0], (*xy)[1]};
}

}  // namespace

// Nothing is repaired: one wrong group, range or count drops the whole layout, so a caller needs a
// fallback for none.
std::optional<FinalRules> FinalRules::From(const Layout& layout) {
  const Layout* lever_group = layout.Entry(0, 4);
  const Layout* shot_group = layout.Entry(1, 4);
  const Layout* firefly_group = layout.Entry(2, 4);
  const Layout* stage_group = layout.Entry(3, 4);
  if (!lever_group || !shot_group || !firefly_group || !stage_group) return std::nullopt;

  FinalRules rules;
  const auto levers = lever_group->Numbers(kLevers, kAnyX.low, kAnyX.high);
  if (!levers) return std::nullopt;
  for (int n = 1; n <= kLevers; ++n) {
    const int x = (*levers)[n - 1];
    if (!kLeverTrack[n - 1].Holds(x)) return std::nullopt;
    rules.levers[n - 1] = x;
  }

  const auto shots = shot_group->Numbers(2, 0, kShots);
  // The two numbers share the range 0 to 3, which fits the shots; the ball must also be 1 or 2.
  if (!shots || (*shots)[1] < 1 || (*shots)[1] > 2) return std::nullopt;
  rules.shots = (*shots)[0];
  rules.ball = (*shots)[1];

  const Layout* count = firefly_group->Entry(0, 3);
  const Layout* places = firefly_group->Entry(1, 3);
  const Layout* flags = firefly_group->Entry(2, 3);
  if (!count || !places || !flags || !count->number()) return std::nullopt;
  const auto caught = flags->Numbers(kFireflies, 0, 1);
  if (!caught) return std::nullopt;
  for (int n = 1; n <= kFireflies; ++n) {
    const Layout* place = places->Entry(n - 1, kFireflies);
    const auto point = place ? PointFrom(*place) : std::nullopt;
    if (!point) return std::nullopt;
    rules.fireflies[n - 1] = *point;
    rules.is_caught[n - 1] = (*caught)[n - 1] == 1;
  }
  rules.caught = *count->number();
  // The count is saved beside the flags and must agree with them, or the win test could disagree
  // with the fireflies still free.
  if (rules.caught != std::ranges::count(rules.is_caught, true)) return std::nullopt;

  const auto stage = stage_group->Numbers(2, 0, kStages + 1);
  // Both numbers were read as 0 to 4, so stage 0 and a running flag above 1 are turned away here.
  if (!stage || (*stage)[0] < 1 || (*stage)[1] > 1) return std::nullopt;
  rules.stage = (*stage)[0];
  rules.running = (*stage)[1] == 1;
  return rules;
}

// Matches what play leaves behind: ball 1 after the third shot, and caught fireflies placed
// exactly at the jar.
FinalRules FinalRules::Solved() {
  FinalRules rules;
  rules.levers = kLeverSolved;
  rules.shots = kShots;
  rules.ball = 1;
  rules.caught = kFireflies;
  rules.fireflies.fill(kJar);
  rules.is_caught.fill(true);
  rules.stage = kStages + 1;
  rules.running = false;
  return rules;
}

// From reads by position, so a change to the order or size of a group here must be made there too.
Layout FinalRules::ToLayout() const {
  std::vector<Layout> places;
  for (const Point& p : fireflies) places.push_back(std::vector<int>{p.x, p.y});
  std::vector<int> flags;
  for (bool flag : is_caught) flags.push_back(flag);
  return {std::vector<int>(levers.begin(), levers.end()), std::vector<int>{shots, ball},
          Layout{caught, Layout(std::move(places)), Layout(flags)},
          std::vector<int>{stage, running}};
}

int FinalRules::OnTrack(int lever, int x) {
  const Span track = kLeverTrack.at(lever - 1);
  return std::clamp(x, track.low, track.high);
}

bool FinalRules::LeversInWindows() const {
  for (int n = 1; n <= kLevers; ++n) {
    if (!kLeverWindow[n - 1].Holds(levers[n - 1])) return false;
  }
  return true;
}

// Stopping at 10 and then at -30 gives kFirstBallHit and kFired, since the band includes its ends.
// A miss with either ball goes back to ball 1 but keeps the shots already fired.
FinalRules::Shot FinalRules::Stop(double x) {
  if (!IsHit(x)) {
    ball = 1;
    return Shot::kMissed;
  }
  if (ball == 1) {
    ball = 2;
    return Shot::kFirstBallHit;
  }
  ++shots;
  ball = 1;
  return Shot::kFired;
}

// Each group tests the point that the one before has moved. A firefly at (300, 300) with the
// cursor at (280, 290) goes to (305, 305) by kLeft and to (310, 310) by kAbove. The clamp works
// even without a push, so x 759 becomes 757.
FinalRules::Point FinalRules::Flee(Point firefly, int cx, int cy) {
  Point p = firefly;
  p = Test(kLeft, p, cx, cy);
  p = Test(kRight, p, cx, cy);
  p = Test(kAbove, p, cx, cy);
  p = Test(kBelow, p, cx, cy);
  return {std::clamp(p.x, kBoxX.low, kBoxX.high), std::clamp(p.y, kBoxY.low, kBoxY.high)};
}

bool FinalRules::InJar(Point firefly) {
  return std::abs(firefly.x - kJar.x) <= kJarReach && std::abs(firefly.y - kJar.y) <= kJarReach;
}

// Skipping those already caught keeps the count right when this is called on every tick. The place
// is set to the jar's centre, so the saved point no longer depends on where the firefly came in.
std::vector<int> FinalRules::Catch() {
  std::vector<int> now;
  for (int n = 1; n <= kFireflies; ++n) {
    if (is_caught[n - 1] || !InJar(fireflies[n - 1])) continue;
    is_caught[n - 1] = true;
    fireflies[n - 1] = kJar;
    ++caught;
    now.push_back(n);
  }
  return now;
}

// The stage and running stay as they are, so the stage goes on in play.
void FinalRules::FreeFireflies() {
  caught = 0;
  fireflies = kFireflyStart;
  is_caught.fill(false);
}

}  // namespace wh::level3
