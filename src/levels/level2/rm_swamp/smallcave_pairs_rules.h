#pragma once

#include <array>
#include <optional>

#include "story/puzzle.h"

namespace wh::level2 {

// Four pairs of things to find in the cave's painting, one pair at a time and in order. Either
// thing of the current pair may come first.
class SmallCavePairsRules {
 public:
  static constexpr int kPairs = 4;

  static std::optional<SmallCavePairsRules> From(const Layout& layout) {
    SmallCavePairsRules rules;
    for (int pair = 1; pair <= kPairs; ++pair) {
      const Layout* entry = layout.Entry(pair - 1, kPairs);
      const auto flags = entry ? entry->Numbers(2, 0, 1) : std::nullopt;
      if (!flags) return std::nullopt;
      rules.found_[pair - 1] = {(*flags)[0] == 1, (*flags)[1] == 1};
    }
    // Only the current pair may be half found: those before it are whole, those after untouched.
    const int current = rules.Current();
    for (int pair = current + 1; current != 0 && pair <= kPairs; ++pair) {
      if (rules.IsFound(pair, 1) || rules.IsFound(pair, 2)) return std::nullopt;
    }
    return rules;
  }
  static SmallCavePairsRules Solved() {
    SmallCavePairsRules rules;
    rules.found_.fill({true, true});
    return rules;
  }
  // {item 1 found, item 2 found} for each pair.
  Layout ToLayout() const {
    std::vector<Layout> pairs;
    for (const auto& [first, second] : found_)
      pairs.push_back(Layout{first ? 1 : 0, second ? 1 : 0});
    return pairs;
  }

  // Pairs and items count from 1. The current pair is the first not wholly found; 0 when none.
  int Current() const {
    for (int pair = 1; pair <= kPairs; ++pair) {
      if (!IsWhole(pair)) return pair;
    }
    return 0;
  }
  bool IsFound(int pair, int item) const { return found_.at(pair - 1).at(item - 1); }
  bool IsWhole(int pair) const { return IsFound(pair, 1) && IsFound(pair, 2); }
  bool IsSolved() const { return Current() == 0; }

  // Finds a thing of the current pair that is still in the painting; anything else is ignored.
  bool Find(int pair, int item) {
    if (pair != Current() || item < 1 || item > 2 || IsFound(pair, item)) return false;
    found_.at(pair - 1).at(item - 1) = true;
    return true;
  }

 private:
  std::array<std::array<bool, 2>, kPairs> found_{};
};

}  // namespace wh::level2
