#pragma once

#include <array>
#include <optional>

#include "engine/base/geometry.h"
#include "game/core/saved_state.h"

namespace wh::level4 {

// Three rings of a door lock, each at one of eight positions 45 degrees apart; position p is the
// angle p * pi / 4, counter-clockwise. Four groups glow each when every ring stands in one of the
// group's positions, and the lock opens when all four glow.
class DoorRingsRules {
 public:
  static constexpr int kRings = 3;
  static constexpr int kGroups = 4;
  static constexpr int kPositions = 8;
  static constexpr double kStep = 0.78539816339744831;  // pi / 4

  // Whole steps and what is left over, from a turn.
  struct Snap {
    int steps = 0;
    double rest = 0;
  };
  // How a ring goes from one position to another by the shorter way.
  struct Way {
    double from = 0;
    double to = 0;
    double seconds = 0;
  };

  // None for a list that is not three positions from 0 to 7.
  static std::optional<DoorRingsRules> From(const Layout& layout);
  static DoorRingsRules Solved() { return DoorRingsRules({0, 0, 0}); }
  Layout ToLayout() const { return std::vector<int>(rings_.begin(), rings_.end()); }
  bool IsSolved() const;

  DoorRingsRules() = default;
  explicit DoorRingsRules(std::array<int, kRings> rings) : rings_(rings) {}

  int ring(int number) const { return rings_.at(number - 1); }
  // Brought back into 0 to 7.
  void Turn(int number, int steps);
  static bool IsLit(int group, const DoorRingsRules& rules);
  bool IsLit(int group) const { return IsLit(group, *this); }

  // The signed angle from the start vector to the cursor's, both about `middle`, from -pi to pi:
  // negative for a clockwise turn on the screen. No turn when either vector is null or the two lie
  // on one line, so that no rounding leaves a number that is none.
  static double Angle(Vec2 start, Vec2 cursor, Vec2 middle);
  // The nearest whole step; exactly half a step stays.
  static Snap DropPlace(double angle);
  static Way Path(int from, int to);

  // The angle about the field's centre that the click sounds follow.
  static double CentreAngle(Vec2 cursor);
  // The click of a turn: the step to remember when `angle` has just passed one, else none.
  static std::optional<double> Click(double angle, double last);

 private:
  std::array<int, kRings> rings_{4, 4, 6};
};

}  // namespace wh::level4
