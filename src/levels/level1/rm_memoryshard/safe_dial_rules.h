#pragma once

#include <cstdlib>
#include <optional>
#include <vector>

#include "story/puzzle.h"

namespace wh::level1 {

// Four dials of ten positions each, which wrap round. Both count from 1.
struct SafeDialRules {
  static constexpr int kDials = 4;
  static constexpr int kPositions = 10;

  enum Direction { kUp = 1, kDown = 2 };
  struct Button {
    int dial;
    int direction;
    bool operator==(const Button&) const = default;
  };

  std::vector<int> positions = {1, 1, 1, 1};

  static SafeDialRules Solved() { return {{2, 4, 8, 3}}; }

  static std::optional<SafeDialRules> From(const Layout& layout) {
    const auto positions = layout.Numbers(kDials, 1, kPositions);
    if (!positions) return std::nullopt;
    return SafeDialRules{*positions};
  }

  Layout ToLayout() const { return positions; }
  bool IsSolved() const { return positions == Solved().positions; }

  int position(int dial) const { return positions.at(dial - 1); }
  bool IsRight(int dial) const { return position(dial) == Solved().position(dial); }

  void Press(Button button) {
    const int step = button.direction == kDown ? kPositions - 1 : 1;
    positions.at(button.dial - 1) = (position(button.dial) - 1 + step) % kPositions + 1;
  }

  // What brings the first wrong dial towards its digit: from afar, by way of the wrap.
  Button Advice() const {
    constexpr int kFar = 4;
    for (int dial = 1; dial <= kDials; ++dial) {
      const int gap = Solved().position(dial) - position(dial);
      if (gap != 0) return {dial, (gap > 0) == (std::abs(gap) < kFar) ? kUp : kDown};
    }
    return {1, kDown};
  }
};

}  // namespace wh::level1
