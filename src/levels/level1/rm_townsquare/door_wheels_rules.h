#pragma once

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <vector>

#include "story/puzzle.h"

namespace wh::level1 {

// Ten symbols on three wheels, of which neighbours share a slot. Wheels count from 1; symbols and
// slots from 0, so that a symbol belongs in the slot of its number:
//
//     0   1   2
//   3   4   5   6
//     7   8   9
class DoorWheelsRules {
 public:
  static constexpr int kWheels = 3;
  static constexpr int kSymbols = 10;

  // Top, right, bottom, left.
  static std::array<int, 4> SlotsOf(int wheel) {
    return {wheel - 1, wheel + 3, wheel + 6, wheel + 2};
  }

  static DoorWheelsRules Solved() {
    DoorWheelsRules rules;
    std::iota(rules.symbols_.begin(), rules.symbols_.end(), 0);
    return rules;
  }

  static std::optional<DoorWheelsRules> From(const Layout& layout) {
    DoorWheelsRules rules;
    const auto symbols = layout.Numbers(kSymbols, 0, kSymbols - 1);
    if (!symbols || !std::ranges::is_permutation(*symbols, rules.symbols_)) return {};
    rules.symbols_ = *symbols;
    return rules;
  }
  // The symbol in each slot.
  Layout ToLayout() const { return symbols_; }

  int SymbolIn(int slot) const { return symbols_[slot]; }
  // The symbols of the two shared slots look alike, and count in either.
  bool IsRight(int slot) const {
    return SymbolIn(slot) == slot || (IsShared(slot) && IsShared(SymbolIn(slot)));
  }
  bool IsSolved() const {
    for (int slot = 0; slot < kSymbols; ++slot) {
      if (!IsRight(slot)) return false;
    }
    return true;
  }

  // A quarter turn, clockwise.
  void Turn(int wheel) {
    const auto [top, right, bottom, left] = SlotsOf(wheel);
    for (const int slot : {right, bottom, left}) std::swap(symbols_[top], symbols_[slot]);
  }

 private:
  static bool IsShared(int slot) { return slot == 4 || slot == 5; }

  std::vector<int> symbols_{1, 5, 7, 0, 2, 6, 9, 3, 4, 8};
};

}  // namespace wh::level1
