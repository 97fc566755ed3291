#pragma once

#include <array>
#include <optional>
#include <vector>

#include "story/puzzle.h"

namespace wh::level4 {

// The item search in the bridge's control box: six things, each found once, in any order.
class BridgeSearchRules {
 public:
  static constexpr int kItems = 6;

  // One flag an item, in item order: 0 still lying about, 1 found.
  static std::optional<BridgeSearchRules> From(const Layout& layout) {
    const auto flags = layout.Numbers(kItems, 0, 1);
    if (!flags) return std::nullopt;
    BridgeSearchRules rules;
    for (int at = 0; at < kItems; ++at) rules.found_.at(at) = (*flags)[at] == 1;
    return rules;
  }
  static BridgeSearchRules Solved() {
    BridgeSearchRules rules;
    rules.found_.fill(true);
    return rules;
  }
  Layout ToLayout() const {
    std::vector<int> flags;
    for (const bool found : found_) flags.push_back(found ? 1 : 0);
    return flags;
  }

  // Items count from 1.
  bool found(int item) const { return found_.at(item - 1); }
  void Find(int item) { found_.at(item - 1) = true; }
  // The lowest-numbered item still lying about; the first when none is.
  int FirstLeft() const {
    for (int item = 1; item <= kItems; ++item) {
      if (!found(item)) return item;
    }
    return 1;
  }
  bool IsSolved() const {
    for (const bool found : found_) {
      if (!found) return false;
    }
    return true;
  }

 private:
  std::array<bool, kItems> found_ = {};
};

}  // namespace wh::level4
