#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "story/puzzle.h"

namespace wh::level1 {

// Four wheels of four letters. A wheel turns only towards its right letter, and stays there.
class LetterLockRules {
 public:
  static constexpr int kWheels = 4;
  static constexpr int kLetters = 4;

  static std::optional<LetterLockRules> From(const Layout& layout) {
    const auto saved = layout.Numbers(kWheels, 1, kLetters);
    if (!saved) return std::nullopt;
    LetterLockRules rules;
    std::ranges::copy(*saved, rules.letters_.begin());
    return rules;
  }
  static LetterLockRules Solved() {
    LetterLockRules rules;
    rules.letters_ = kRightCode;
    return rules;
  }
  // The letter of each wheel.
  Layout ToLayout() const { return std::vector<int>(letters_.begin(), letters_.end()); }

  // Wheels and letters count from 1.
  int letter(int wheel) const { return letters_.at(wheel - 1); }
  bool IsRight(int wheel) const { return letter(wheel) == kRightCode.at(wheel - 1); }
  bool IsSolved() const { return letters_ == kRightCode; }
  // The first wheel when none is wrong.
  int FirstWrong() const {
    for (int wheel = 1; wheel <= kWheels; ++wheel) {
      if (!IsRight(wheel)) return wheel;
    }
    return 1;
  }

  void Turn(int wheel) {
    int& shown = letters_.at(wheel - 1);
    shown += std::clamp(kRightCode.at(wheel - 1) - shown, -1, 1);
  }

 private:
  static constexpr std::array<int, kWheels> kRightCode = {2, 4, 1, 3};

  std::array<int, kWheels> letters_ = {1, 2, 3, 1};
};

}  // namespace wh::level1
