#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "story/puzzle.h"

namespace wh::level1 {

// The house doors: first five pairs of symbols to find, then three eyes to colour. Pairs, eyes and
// colours count from 1.
class HouseDoorsRules {
 public:
  static constexpr int kPairs = 5;
  static constexpr int kEyes = 3;
  static constexpr int kColours = 3;

  static std::optional<HouseDoorsRules> From(const Layout& layout) {
    const auto found = CheckedList(layout, "found", kPairs, 0, 1);
    const auto eyes = CheckedList(layout, "eyes", kEyes, 1, kColours);
    if (!found || !eyes) return std::nullopt;
    HouseDoorsRules rules;
    rules.found_ = *found;
    if (rules.AllFound()) rules.eyes_ = *eyes;
    return rules;
  }
  Layout ToLayout() const { return {{"found", found_}, {"eyes", eyes_}}; }

  static HouseDoorsRules Solved() {
    HouseDoorsRules rules;
    rules.found_.assign(kPairs, 1);
    rules.eyes_ = {3, 2, 1};
    return rules;
  }
  bool IsSolved() const { return AllFound() && eyes_ == Solved().eyes_; }

  bool IsFound(int pair) const { return found_[pair - 1] == 1; }
  bool AnyFound() const { return std::ranges::count(found_, 1) > 0; }
  // The second stage has begun.
  bool AllFound() const { return std::ranges::count(found_, 1) == kPairs; }
  void Find(int pair) { found_[pair - 1] = 1; }

  static int ColourAfter(int colour) { return colour % kColours + 1; }
  int Colour(int eye) const { return eyes_[eye - 1]; }
  void Blink(int eye) { eyes_[eye - 1] = ColourAfter(Colour(eye)); }

 private:
  std::vector<int> found_ = std::vector(kPairs, 0);
  std::vector<int> eyes_ = {1, 1, 2};
};

}  // namespace wh::level1
