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
    const Layout* const selected = layout.Entry(0, 2);
    const Layout* const places = layout.Entry(1, 2);
    const auto selected_number = selected ? selected->number() : std::nullopt;
    const auto place_numbers = places ? places->Numbers(kCount, 1, kCount) : std::nullopt;
    if (!selected_number || *selected_number < 0 || *selected_number > kCount || !place_numbers ||
        !std::ranges::is_permutation(*place_numbers, Solved().places)) {
      return {};
    }
    const DisplaysRules rules{*selected_number, *place_numbers};
    if (rules.selected != 0 && rules.IsHome(rules.selected)) return {};
    return rules;
  }
  static DisplaysRules Solved() {
    DisplaysRules rules;
    std::iota(rules.places.begin(), rules.places.end(), 1);
    return rules;
  }
  // The selected figurine, and the figurine on each place.
  Layout ToLayout() const { return {selected, places}; }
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
