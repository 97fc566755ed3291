#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "story/puzzle.h"

namespace wh::level2 {

// Vuvidu's computer asks for four digits. Each digit is tested as it is typed: a wrong one clears
// the entry, and the fourth right one opens the computer.
class DeskCodeRules {
 public:
  static constexpr int kDigits = 4;
  // The position after the last digit: the entry is full.
  static constexpr int kFull = kDigits + 1;

  // {position of the next digit, {the typed digits, 0 where none}}. A saved entry may end on a
  // wrong digit whose test had not come yet; before it, every digit is right.
  static std::optional<DeskCodeRules> From(const Layout& layout) {
    const Layout* position = layout.Entry(0, 2);
    const Layout* typed = layout.Entry(1, 2);
    if (!position || !typed || !position->number()) return std::nullopt;
    const int next = *position->number();
    const auto digits = typed->Numbers(kDigits, 0, 9);
    if (next < 1 || next > kFull || !digits) return std::nullopt;
    DeskCodeRules rules;
    rules.position_ = next;
    std::ranges::copy(*digits, rules.typed_.begin());
    for (int at = 1; at <= kDigits; ++at) {
      const int digit = rules.typed(at);
      if (at >= next && digit != 0) return std::nullopt;
      if (at < next - 1 && digit != RightDigit(at)) return std::nullopt;
    }
    return rules;
  }
  static DeskCodeRules Solved() {
    DeskCodeRules rules;
    rules.position_ = kFull;
    rules.typed_ = kRightCode;
    return rules;
  }
  Layout ToLayout() const { return {position_, std::vector<int>(typed_.begin(), typed_.end())}; }

  bool operator==(const DeskCodeRules&) const = default;

  static int RightDigit(int at) { return kRightCode.at(at - 1); }
  int position() const { return position_; }
  // Positions count from 1.
  int typed(int at) const { return typed_.at(at - 1); }
  // The digit that the entry wants next; the first when it is full.
  int NextRightDigit() const { return RightDigit(position_ < kFull ? position_ : 1); }
  // The digits typed up to `last`, one blank apart: "1 9 5".
  std::string Display(int last) const {
    std::string shown;
    for (int at = 1; at <= std::min(last, kDigits); ++at) {
      if (!shown.empty()) shown += ' ';
      shown += static_cast<char>('0' + typed(at));
    }
    return shown;
  }
  std::string Display() const { return Display(position_ - 1); }
  // The digit at `at` has been typed and is wrong.
  bool IsWrongAt(int at) const { return at >= 1 && at < position_ && typed(at) != RightDigit(at); }
  bool IsSolved() const { return position_ == kFull && typed_ == kRightCode; }

  // A full entry takes no more digits.
  void Type(int digit) {
    if (position_ == kFull) return;
    typed_.at(position_ - 1) = digit;
    ++position_;
  }
  void Clear() { *this = DeskCodeRules(); }

 private:
  static constexpr std::array<int, kDigits> kRightCode = {1, 9, 5, 6};

  int position_ = 1;
  std::array<int, kDigits> typed_ = {};
};

}  // namespace wh::level2
