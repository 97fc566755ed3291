#pragma once

#include <algorithm>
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
    RadioWaveRules rules;
    for (int i = 0; i < kSwitches; ++i) {
      const Layout* entry = layout.Entry(i, kSwitches);
      const auto pair = entry ? entry->Numbers(2, -1, kPositions) : std::nullopt;
      if (!pair) return std::nullopt;
      const auto [position, direction] = std::pair((*pair)[0], (*pair)[1]);
      const int next = position + direction;
      if (position < 1 || direction == 0 || next < 1 || next > kPositions) return std::nullopt;
      rules.positions[i] = position;
      rules.directions[i] = direction;
    }
    return rules;
  }

  // A pair for each switch: its position, and the direction of its next move.
  Layout ToLayout() const {
    std::vector<Layout> pairs;
    for (size_t i = 0; i < std::min(positions.size(), directions.size()); ++i) {
      pairs.push_back({positions[i], directions[i]});
    }
    return pairs;
  }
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
