#pragma once

#include <array>
#include <optional>
#include <vector>

#include "story/puzzle.h"

namespace wh::level4 {

// The dial on the station's safe: four digits and a knob of ten positions. Turning the knob sets
// the digit under the marker to the knob's number; a right digit sends the marker on to the next
// one that is still wrong, and the safe opens when all four are right.
class SafeDialRules {
 public:
  static constexpr int kDigits = 4;
  static constexpr int kPositions = 10;
  static constexpr std::array<int, kDigits> kCode = {8, 6, 6, 2};

  // {digit 1, digit 2, digit 3, digit 4, knob}, each from 0 to 9.
  static std::optional<SafeDialRules> From(const Layout& layout) {
    const auto numbers = layout.Numbers(kDigits + 1, 0, kPositions - 1);
    if (!numbers) return std::nullopt;
    SafeDialRules rules;
    for (int at = 0; at < kDigits; ++at) rules.digits_.at(at) = (*numbers)[at];
    rules.knob_ = (*numbers)[kDigits];
    return rules;
  }
  static SafeDialRules Solved() {
    SafeDialRules rules;
    rules.digits_ = kCode;
    rules.knob_ = kCode.back();
    return rules;
  }
  Layout ToLayout() const {
    return std::vector<int>{digits_[0], digits_[1], digits_[2], digits_[3], knob_};
  }

  bool operator==(const SafeDialRules&) const = default;

  // Digits count from 1.
  int digit(int at) const { return digits_.at(at - 1); }
  int knob() const { return knob_; }
  // The digit under the marker: the first that differs from the code, 0 when none does.
  int Current() const {
    for (int at = 1; at <= kDigits; ++at) {
      if (digit(at) != kCode.at(at - 1)) return at;
    }
    return 0;
  }
  bool IsSolved() const { return Current() == 0; }
  // Which way the knob reaches the current digit's number soonest: +1 or -1. The knob may already
  // stand there, for a digit that repeats the one before: then a whole turn either way.
  int Towards() const {
    const int at = Current();
    if (at == 0) return 1;
    const int difference = kCode.at(at - 1) - knob_;
    return (difference >= 1 && difference <= 4) || difference < -5 ? 1 : -1;
  }

  // One position on, or back, with the numbers wrapping round. Answers whether the digit that the
  // turn set is right.
  bool Turn(int step) {
    const int at = Current();
    if (at == 0) return false;
    knob_ = ((knob_ + step) % kPositions + kPositions) % kPositions;
    digits_.at(at - 1) = knob_;
    return knob_ == kCode.at(at - 1);
  }

 private:
  std::array<int, kDigits> digits_ = {};
  int knob_ = 0;
};

}  // namespace wh::level4
