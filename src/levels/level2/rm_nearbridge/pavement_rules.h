#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "story/puzzle.h"

namespace wh::level2 {

// The jimmy on the suitcase: four parts of three sides each, and one chosen part that the turn
// button acts on. Saved as the pair {sides, chosen}, as {{1, 2, 2, 3}, 4}.
class PavementRules {
 public:
  static constexpr int kParts = 4;
  static constexpr int kSides = 3;

  static std::optional<PavementRules> From(const Layout& layout) {
    const Layout* side_list = layout.Entry(0, 2);
    const Layout* chosen_entry = layout.Entry(1, 2);
    if (!side_list || !chosen_entry) return std::nullopt;
    const auto sides = side_list->Numbers(kParts, 1, kSides);
    const auto chosen = chosen_entry->number();
    if (!sides || !chosen || *chosen < 1 || *chosen > kParts) return std::nullopt;
    PavementRules rules;
    std::ranges::copy(*sides, rules.sides_.begin());
    rules.chosen_ = *chosen;
    return rules;
  }
  static PavementRules Solved() {
    PavementRules rules;
    rules.sides_ = kWinState;
    return rules;
  }
  Layout ToLayout() const { return {std::vector<int>(sides_.begin(), sides_.end()), chosen_}; }

  // Parts and sides count from 1.
  int side(int part) const { return sides_.at(part - 1); }
  int chosen() const { return chosen_; }
  bool IsSolved() const { return sides_ == kWinState; }

  // The chosen part shows its next side, the first after the last.
  void Turn() {
    int& shown = sides_.at(chosen_ - 1);
    shown = shown % kSides + 1;
  }
  // The buttons that would leave the parts are disabled; the rules hold the ends all the same.
  void Choose(int dir) { chosen_ = std::clamp(chosen_ + dir, 1, kParts); }

 private:
  static constexpr std::array<int, kParts> kStartState = {1, 2, 2, 3};
  static constexpr std::array<int, kParts> kWinState = {3, 1, 3, 1};

  std::array<int, kParts> sides_ = kStartState;
  int chosen_ = kParts;
};

}  // namespace wh::level2
