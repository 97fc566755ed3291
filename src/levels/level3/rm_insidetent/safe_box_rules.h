#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "story/puzzle.h"

namespace wh::level3 {

// The box in the safe: a picture cut into nine pieces on a 3 x 3 grid. Each of four buttons turns
// one 2 x 2 quarter of the grid a quarter turn clockwise; the box opens when the picture is right.
class SafeBoxRules {
 public:
  static constexpr int kSlots = 9;
  static constexpr int kButtons = 4;
  using Quarter = std::array<int, 4>;

  // The slots of each button's quarter, in turning order: the piece in each goes to the next.
  static constexpr std::array<Quarter, kButtons> kQuarters = {
      {{1, 2, 5, 4}, {2, 3, 6, 5}, {4, 5, 8, 7}, {5, 6, 9, 8}}};

  // Entry s is the piece in slot s: the pieces 1 to 9, each once.
  static std::optional<SafeBoxRules> From(const Layout& layout) {
    const auto pieces = layout.Numbers(kSlots, 1, kSlots);
    if (!pieces) return std::nullopt;
    SafeBoxRules rules;
    std::ranges::copy(*pieces, rules.pieces_.begin());
    std::array<int, kSlots> sorted = rules.pieces_;
    std::ranges::sort(sorted);
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (sorted.at(slot - 1) != slot) return std::nullopt;
    }
    return rules;
  }
  static SafeBoxRules Solved() {
    SafeBoxRules rules;
    for (int slot = 1; slot <= kSlots; ++slot) rules.pieces_.at(slot - 1) = slot;
    return rules;
  }
  Layout ToLayout() const { return std::vector<int>(pieces_.begin(), pieces_.end()); }

  bool operator==(const SafeBoxRules&) const = default;

  // Slots and pieces count from 1.
  int piece(int slot) const { return pieces_.at(slot - 1); }
  int SlotOf(int piece) const {
    return static_cast<int>(std::ranges::find(pieces_, piece) - pieces_.begin()) + 1;
  }
  bool IsSolved() const { return *this == Solved(); }

  void Press(int button) {
    const Quarter& slots = kQuarters.at(button - 1);
    const std::array<int, kSlots> before = pieces_;
    for (int at = 0; at < 4; ++at) {
      pieces_.at(slots[(at + 1) % 4] - 1) = before.at(slots[at] - 1);
    }
  }

 private:
  std::array<int, kSlots> pieces_ = {4, 8, 6, 9, 3, 7, 2, 5, 1};
};

}  // namespace wh::level3
