#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "story/puzzle.h"

namespace wh::level3 {

// The seven things hidden round the drinking fountain once its water stops, found in any order.
class FountainSearchRules {
 public:
  static constexpr int kItems = 7;
  // In the order of the list.
  static constexpr std::array<std::string_view, kItems> kNames = {
      "earring", "wire", "watch", "feather", "lighter", "butterfly", "ring"};

  // A flag for each thing of the list: 0 still hidden, 1 found.
  static std::optional<FountainSearchRules> From(const Layout& layout) {
    const auto flags = layout.Numbers(kItems, 0, 1);
    if (!flags) return std::nullopt;
    FountainSearchRules rules;
    for (int at = 0; at < kItems; ++at) rules.found_.at(at) = (*flags)[at] == 1;
    return rules;
  }
  static FountainSearchRules Solved() {
    FountainSearchRules rules;
    rules.found_.fill(true);
    return rules;
  }
  Layout ToLayout() const {
    std::vector<int> flags;
    for (const bool found : found_) flags.push_back(found ? 1 : 0);
    return flags;
  }

  // Positions in the list count from 1; 0 is no thing of the list.
  static int FindIndex(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    return found == kNames.end() ? 0 : static_cast<int>(found - kNames.begin()) + 1;
  }
  bool IsFound(int index) const { return found_.at(index - 1); }
  // The first thing still hidden, 0 when all are found.
  int FirstHidden() const {
    for (int index = 1; index <= kItems; ++index) {
      if (!IsFound(index)) return index;
    }
    return 0;
  }
  bool IsSolved() const { return FirstHidden() == 0; }

  // False, and nothing changes, for a name not on the list or a thing already found.
  bool Find(std::string_view name) {
    const int index = FindIndex(name);
    if (index == 0 || IsFound(index)) return false;
    found_.at(index - 1) = true;
    return true;
  }

 private:
  std::array<bool, kItems> found_{};
};

}  // namespace wh::level3
