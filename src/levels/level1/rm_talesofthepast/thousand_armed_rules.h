#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "story/puzzle.h"

namespace wh::level1 {

// Six rings to press in one order. A press out of turn starts it again.
struct ThousandArmedRules {
  static constexpr int kRings = 6;
  static constexpr std::array<int, kRings> kOrder = {2, 5, 6, 3, 1, 4};
  static constexpr int kSkipped = kRings + 1;

  static std::optional<ThousandArmedRules> From(const Layout& layout) {
    const auto saved = layout.Numbers(1, 0, kSkipped);
    if (!saved) return {};
    return ThousandArmedRules{saved->front()};
  }
  static ThousandArmedRules Solved() { return {kSkipped}; }
  // The count of rings pressed in turn.
  Layout ToLayout() const { return {count}; }
  bool IsSolved() const { return count >= kRings; }

  std::span<const int> lit() const { return std::span(kOrder).first(std::min(count, kRings)); }
  // The next to press comes first.
  std::span<const int> dark() const { return std::span(kOrder).subspan(lit().size()); }

  ThousandArmedRules Pressed(int ring) const {
    if (IsSolved()) return *this;
    return {ring == dark().front() ? count + 1 : 0};
  }

  int count = 0;  // of rings pressed in turn
};

}  // namespace wh::level1
