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
    const Layout* const count = layout.Entry(0, 2);
    const Layout* const shown = layout.Entry(1, 2);
    const auto matched = count ? count->number() : std::nullopt;
    const auto seen = shown ? shown->flag() : std::nullopt;
    if (!matched || *matched < 0 || *matched > kCount || !seen) return std::nullopt;
    return HandShadowRules{*matched, *seen};
  }

  // The right answers, and whether the first arrival has been shown.
  Layout ToLayout() const { return {matches, arrived}; }
  bool IsSolved() const { return matches == kCount; }

  // The one to match next; only while unsolved.
  const Figure& figure() const { return kFigures[matches]; }
};

}  // namespace wh::level1
