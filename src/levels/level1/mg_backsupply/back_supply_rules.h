#pragma once

#include <array>
#include <optional>
#include <set>
#include <utility>

#include "game/core/saved_state.h"

namespace wh::level1 {

// The wiring board: crosspoints turn until the current from three inputs reaches all four lamps.
// Crosspoints and lamps count from 1.
class BackSupplyRules {
 public:
  static constexpr int kCrosspoints = 21;
  static constexpr int kLamps = 4;

  // Everything that the current reaches.
  struct Current {
    std::set<int> crosspoints;            // those that pass it on
    std::set<std::pair<int, int>> wires;  // by their two crosspoints, the smaller first
    std::set<std::pair<int, int>> lamps;  // the crosspoint that feeds it, and the lamp
  };

  static std::optional<BackSupplyRules> From(const Layout& layout);
  static BackSupplyRules Solved();
  Layout ToLayout() const;

  // Counter-clockwise, 0 to 3.
  int quarter_turns(int crosspoint) const { return turns_.at(crosspoint - 1); }
  // A quarter turn clockwise.
  void Turn(int crosspoint);

  Current Trace() const;
  bool IsSolved() const { return Trace().lamps.size() == kLamps; }

 private:
  bool Joins(int crosspoint, int side) const;
  void Illuminate(int crosspoint, int entered_side, Current& current) const;

  std::array<int, kCrosspoints> turns_ = {2, 0, 2, 1, 0, 1, 2, 1, 2, 1, 1,
                                          2, 1, 0, 3, 2, 0, 0, 1, 2, 1};
};

}  // namespace wh::level1
