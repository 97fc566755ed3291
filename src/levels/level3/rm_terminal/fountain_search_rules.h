#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "story/search_rules.h"

namespace wh::level3 {

// The seven things hidden round the drinking fountain once its water stops, found in any order.
using FountainSearchRules = SearchRules<7>;

// In the order of the list.
inline constexpr std::array<std::string_view, FountainSearchRules::kItems> kFountainThings = {
    "earring", "wire", "watch", "feather", "lighter", "butterfly", "ring"};

// A thing's place in the list, counted from 1; 0 for a name not on it.
inline int FountainThing(std::string_view name) {
  const auto found = std::ranges::find(kFountainThings, name);
  return found == kFountainThings.end() ? 0 : static_cast<int>(found - kFountainThings.begin()) + 1;
}

}  // namespace wh::level3
