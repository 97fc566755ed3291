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
    const Layout* const found = layout.Entry(0, 3);
    const Layout* const eyes = layout.Entry(1, 3);
    const Layout* const stage = layout.Entry(2, 3);
    const auto flags = found ? found->Numbers(kPairs, 0, 1) : std::nullopt;
    const auto colours = eyes ? eyes->Numbers(kEyes, 1, kColours) : std::nullopt;
    if (!flags || !colours || !stage) return std::nullopt;
    HouseDoorsRules rules;
    rules.found_ = *flags;
    if (stage->number() != rules.stage()) return std::nullopt;
    if (rules.AllFound()) rules.eyes_ = *colours;
    return rules;
  }
  // The found pairs, the eyes' colours, and the stage.
  Layout ToLayout() const { return {found_, eyes_, stage()}; }

  static HouseDoorsRules Solved() {
    HouseDoorsRules rules;
    rules.found_.assign(kPairs, 1);
    rules.eyes_ = {3, 2, 1};
    return rules;
  }
  bool IsSolved() const { return AllFound() && eyes_ == Solved().eyes_; }

  // 1 while pairs are sought, 2 for the eyes.
  int stage() const { return AllFound() ? 2 : 1; }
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
