#pragma once

#include <array>
#include <optional>
#include <vector>

#include "story/puzzle.h"

namespace wh::level4 {

// The fortune-teller's booth: four lamps, each showing one of four colours. A click on a lamp
// turns it to the next colour; the booth lights up when the lamps show the colours painted on its
// sign, in order.
class BoothRules {
 public:
  static constexpr int kLamps = 4;
  static constexpr int kColours = 4;
  // Red, yellow, green, blue: the sign's order.
  static constexpr std::array<int, kLamps> kSign = {0, 1, 2, 3};

  // {lamp 1, lamp 2, lamp 3, lamp 4}, each a colour from 0 to 3.
  static std::optional<BoothRules> From(const Layout& layout) {
    const auto numbers = layout.Numbers(kLamps, 0, kColours - 1);
    if (!numbers) return std::nullopt;
    BoothRules rules;
    for (int at = 0; at < kLamps; ++at) rules.lamps_.at(at) = (*numbers)[at];
    return rules;
  }
  static BoothRules Solved() {
    BoothRules rules;
    rules.lamps_ = kSign;
    return rules;
  }
  Layout ToLayout() const { return std::vector<int>(lamps_.begin(), lamps_.end()); }

  bool operator==(const BoothRules&) const = default;

  // Lamps count from 1.
  int colour(int lamp) const { return lamps_.at(lamp - 1); }
  bool IsRight(int lamp) const { return colour(lamp) == kSign.at(lamp - 1); }
  bool IsSolved() const { return lamps_ == kSign; }

  // The lamp turns to the next colour, blue back to red.
  void Turn(int lamp) { lamps_.at(lamp - 1) = (colour(lamp) + 1) % kColours; }

 private:
  // No lamp starts right.
  std::array<int, kLamps> lamps_ = {2, 3, 1, 0};
};

}  // namespace wh::level4
