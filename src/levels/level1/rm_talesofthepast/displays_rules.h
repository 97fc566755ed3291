#pragma once

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

#include "story/puzzle.h"

namespace wh::level1 {

// Twelve figurines, swapped in pairs until figurine n stands on place n. Both count from 1.
struct DisplaysRules {
  static constexpr int kCount = 12;

  static std::optional<DisplaysRules> From(const Layout& layout) {
    const auto selected = CheckedList(layout, "selected", 1, 0, kCount);
    const auto places = CheckedList(layout, "places", kCount, 1, kCount);
    if (!selected || !places || !std::ranges::is_permutation(*places, Solved().places)) return {};
    const DisplaysRules rules{selected->front(), *places};
    if (rules.selected != 0 && rules.IsHome(rules.selected)) return {};
    return rules;
  }
  static DisplaysRules Solved() {
    DisplaysRules rules;
    std::iota(rules.places.begin(), rules.places.end(), 1);
    return rules;
  }
  Layout ToLayout() const { return {{"selected", {selected}}, {"places", places}}; }
  bool IsSolved() const { return std::ranges::is_sorted(places); }
  bool operator==(const DisplaysRules&) const = default;

  int FindPosition(int figurine) const {
    return static_cast<int>(std::ranges::find(places, figurine) - places.begin()) + 1;
  }
  bool IsHome(int figurine) const { return FindPosition(figurine) == figurine; }

  // Selects the figurine, lets it go again, or swaps it with the selected one.
  DisplaysRules Clicked(int figurine) const {
    if (selected == 0) return {figurine, places};
    DisplaysRules after{0, places};
    std::swap(after.places[FindPosition(selected) - 1], after.places[FindPosition(figurine) - 1]);
    return after;
  }

  int selected = 0;  // none
  std::vector<int> places = {7, 9, 4, 6, 10, 1, 2, 11, 8, 5, 12, 3};
};

}  // namespace wh::level1
