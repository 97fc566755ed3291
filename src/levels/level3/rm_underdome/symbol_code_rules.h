#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "story/puzzle.h"

namespace wh::level3 {

// The computers' password: five symbols pressed on a keypad of nine. Each press fills the next
// position; the entry is checked after every press, and a wrong symbol anywhere clears it.
class SymbolCodeRules {
 public:
  static constexpr int kPositions = 5;
  static constexpr int kKeys = 9;
  static constexpr int kEmpty = -1;
  static constexpr std::array<int, kPositions> kRightCode = {3, 5, 4, 1, 9};

  // One number a position: -1 while empty, else the key pressed there. The filled positions come
  // first, since presses fill them in order.
  static std::optional<SymbolCodeRules> From(const Layout& layout) {
    const auto saved = layout.Numbers(kPositions, kEmpty, kKeys);
    if (!saved) return std::nullopt;
    SymbolCodeRules rules;
    bool gap = false;
    for (int at = 0; at < kPositions; ++at) {
      const int key = saved->at(at);
      if (key == 0 || (gap && key != kEmpty)) return std::nullopt;
      gap = gap || key == kEmpty;
      rules.keys_.at(at) = key;
    }
    return rules;
  }
  static SymbolCodeRules Solved() {
    SymbolCodeRules rules;
    rules.keys_ = kRightCode;
    return rules;
  }
  Layout ToLayout() const { return std::vector<int>(keys_.begin(), keys_.end()); }

  // Positions count from 1: the first empty one, or kPositions + 1 when all are filled.
  int Current() const {
    return static_cast<int>(std::ranges::find(keys_, kEmpty) - keys_.begin()) + 1;
  }
  bool IsFilled(int position) const { return keys_.at(position - 1) != kEmpty; }
  bool IsSolved() const { return keys_ == kRightCode; }
  // Some symbol entered so far is not the code's.
  bool IsWrong() const {
    for (int at = 0; at < Current() - 1; ++at) {
      if (keys_.at(at) != kRightCode.at(at)) return true;
    }
    return false;
  }
  // The key that the code wants next; with every position filled, the last one's.
  int NextKey() const { return kRightCode.at(std::min(Current(), kPositions) - 1); }

  // A press once all five are filled changes nothing.
  void Press(int key) {
    if (Current() <= kPositions) keys_.at(Current() - 1) = key;
  }

  bool operator==(const SymbolCodeRules&) const = default;

 private:
  std::array<int, kPositions> keys_ = {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty};
};

}  // namespace wh::level3
