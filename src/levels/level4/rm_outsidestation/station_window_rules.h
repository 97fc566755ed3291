#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "story/puzzle.h"

namespace wh::level4 {

// The station's round window: four panes of coloured glass, each turned a quarter at a time. The
// picture of the star is whole when every pane stands upright.
class StationWindowRules {
 public:
  static constexpr int kPanes = 4;
  static constexpr int kTurns = 4;

  // One quarter-turn count a pane, 0 to 3.
  static std::optional<StationWindowRules> From(const Layout& layout) {
    const auto turns = layout.Numbers(kPanes, 0, kTurns - 1);
    if (!turns) return std::nullopt;
    StationWindowRules rules;
    for (int pane = 0; pane < kPanes; ++pane) rules.turns_.at(pane) = (*turns)[pane];
    return rules;
  }
  static StationWindowRules Solved() {
    StationWindowRules rules;
    rules.turns_.fill(0);
    return rules;
  }
  Layout ToLayout() const { return std::vector<int>(turns_.begin(), turns_.end()); }

  bool operator==(const StationWindowRules&) const = default;

  // Panes from 1; any other number changes nothing.
  void Turn(int pane) {
    if (pane < 1 || pane > kPanes) return;
    int& turns = turns_.at(pane - 1);
    turns = (turns + 1) % kTurns;
  }
  int TurnsOf(int pane) const { return turns_.at(pane - 1); }
  bool IsSolved() const {
    return std::ranges::all_of(turns_, [](int t) { return t == 0; });
  }

 private:
  std::array<int, kPanes> turns_ = {1, 3, 2, 1};
};

}  // namespace wh::level4
