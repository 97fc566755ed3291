#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "game/core/saved_state.h"

namespace wh::level3 {

// The last game of the story, in three stages: three levers dropped into their windows, three
// shots aimed with two swinging balls each, and four fireflies herded into a jar. Levers, shots and
// fireflies count from 1.
class FinalRules {
 public:
  static constexpr int kLevers = 3;
  static constexpr int kShots = 3;
  static constexpr int kFireflies = 4;
  static constexpr int kStages = 3;

  struct Span {
    int low;
    int high;
    bool Holds(int x) const { return x >= low && x <= high; }
  };
  struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
  };

  static constexpr std::array<int, kLevers> kLeverStart{133, -80, -244};
  static constexpr std::array<int, kLevers> kLeverSolved{-180, 135, -35};
  static constexpr std::array<Span, kLevers> kLeverTrack{{{-246, 163}, {-296, 215}, {-274, 225}}};
  static constexpr std::array<Span, kLevers> kLeverWindow{{{-211, -141}, {101, 169}, {-70, 1}}};

  // The aim balls swing between the ends of the line; near its centre is a hit.
  static constexpr double kLineEnd = 185;
  static constexpr double kHitBand = 30;
  static constexpr std::array<double, kShots> kSweepTime{2.5, 2, 1.5};

  // The fourth firefly starts just beyond the box, which the first push puts it back into.
  static constexpr std::array<Point, kFireflies> kFireflyStart{
      {{225, 414}, {354, 231}, {560, 161}, {759, 471}}};
  static constexpr Span kBoxX{196, 757};
  static constexpr Span kBoxY{150, 590};
  static constexpr Point kJar{544, 411};
  static constexpr int kJarReach = 40;
  static constexpr int kPush = 5;

  enum class Shot { kFirstBallHit, kFired, kMissed };

  std::array<int, kLevers> levers = kLeverStart;
  int shots = 0;
  int ball = 1;  // the aim ball in play
  int caught = 0;
  std::array<Point, kFireflies> fireflies = kFireflyStart;
  std::array<bool, kFireflies> is_caught{};
  int stage = 1;  // 4 once the three are won
  bool running = false;

  // None for a malformed layout.
  static std::optional<FinalRules> From(const Layout& layout);
  // Every stage won.
  static FinalRules Solved();
  Layout ToLayout() const;
  bool IsSolved() const { return stage > kStages; }
  // The stage whose rules the info button explains: the one in play, or the last one started
  // while the next waits for its start.
  int ExplainedStage() const { return running ? stage : std::clamp(stage - 1, 1, kStages); }

  // The lever stopped at the ends of its track.
  static int OnTrack(int lever, int x);
  bool LeversInWindows() const;

  static bool IsHit(double x) { return x >= -kHitBand && x <= kHitBand; }
  // Of one sweep from end to end, for the shot that is due.
  double SweepTime() const { return kSweepTime.at(std::min(shots, kShots - 1)); }
  // The monster's form for its idle, miss and attack clips during a shot.
  static int FormDuring(int shot) { return shot == 3 ? 2 : shot; }
  // The ball in play stopped at x.
  Shot Stop(double x);

  // One push of a firefly away from the cursor, kept within the box.
  static Point Flee(Point firefly, int cx, int cy);
  static bool InJar(Point firefly);
  // Catches the free fireflies in the jar, and gives their numbers.
  std::vector<int> Catch();
  // Every firefly back at its start and free.
  void FreeFireflies();
};

}  // namespace wh::level3
