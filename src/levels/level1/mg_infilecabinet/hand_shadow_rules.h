#pragma once

#include <iterator>
#include <optional>

#include "story/puzzle.h"

namespace wh::level1 {

// The hands form eight figures in a fixed order, and each has its shadow on a grid of 4 by 4.
struct HandShadowRules {
  struct Cell {
    int horizontal;
    int vertical;
    bool operator==(const Cell&) const = default;
  };
  struct Figure {
    const char* name;
    Cell shadow;
  };

  static constexpr Figure kFigures[] = {
      {"pegion", {4, 1}}, {"crab", {4, 2}}, {"bull", {2, 1}},  {"elephant", {2, 4}},
      {"snail", {1, 2}},  {"dog", {4, 4}},  {"dog_2", {1, 4}}, {"goat", {3, 1}},
  };
  static constexpr int kCount = std::ssize(kFigures);

  int matches = 0;
  bool arrived = false;  // the first figure has been seen to come

  static HandShadowRules Solved() { return {kCount, true}; }

  static std::optional<HandShadowRules> From(const Layout& layout) {
    const auto matches = CheckedList(layout, "matches", 1, 0, kCount);
    const auto arrived = CheckedList(layout, "arrived", 1, 0, 1);
    if (!matches || !arrived) return std::nullopt;
    return HandShadowRules{matches->front(), arrived->front() == 1};
  }

  Layout ToLayout() const { return {{"matches", {matches}}, {"arrived", {arrived}}}; }
  bool IsSolved() const { return matches == kCount; }

  // The one to match next; only while unsolved.
  const Figure& figure() const { return kFigures[matches]; }
};

}  // namespace wh::level1
