#pragma once

#include <optional>
#include <vector>

#include "story/puzzle.h"

namespace wh::level1 {

// Four switches, each of which walks to and fro over the positions 1, 2 and 3.
struct RadioWaveRules {
  static constexpr int kSwitches = 4;
  static constexpr int kPositions = 3;

  std::vector<int> positions = {1, 2, 3, 2};
  std::vector<int> directions = {1, 1, -1, 1};

  static RadioWaveRules Solved() { return {{2, 1, 1, 3}, {1, 1, 1, -1}}; }

  static std::optional<RadioWaveRules> From(const Layout& layout) {
    const auto positions = CheckedList(layout, "positions", kSwitches, 1, kPositions);
    const auto directions = CheckedList(layout, "directions", kSwitches, -1, 1);
    if (!positions || !directions) return std::nullopt;
    for (int i = 0; i < kSwitches; ++i) {
      const int next = (*positions)[i] + (*directions)[i];
      if ((*directions)[i] == 0 || next < 1 || next > kPositions) return std::nullopt;
    }
    return RadioWaveRules{*positions, *directions};
  }

  Layout ToLayout() const { return {{"positions", positions}, {"directions", directions}}; }
  bool IsSolved() const { return positions == Solved().positions; }

  // Switches count from 1.
  int position(int number) const { return positions.at(number - 1); }

  void Turn(int number) {
    int& direction = directions.at(number - 1);
    const int reached = positions.at(number - 1) += direction;
    if (reached == 1 || reached == kPositions) direction = -direction;
  }
};

}  // namespace wh::level1
