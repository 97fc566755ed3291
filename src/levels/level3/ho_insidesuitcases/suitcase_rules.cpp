/*
 * Decides what clicks on suitcases and halves mean, without touching the scene. Whether a suitcase
 * is empty is worked out from the pair flags and the content table, not stored. Slots and
 * Selection update themselves and return the outcome for the caller to show.
 */
#include "levels/level3/ho_insidesuitcases/suitcase_rules.h"

#include <algorithm>
#include <string>

namespace wh::level3::suitcases {

int FindPairInd(std::string_view word) {
  const auto* found = std::ranges::find(kItemNames, word);
  return found == kItemNames.end() ? 0 : static_cast<int>(found - kItemNames.begin()) + 1;
}

int PairOfHalf(std::string_view half) {
  if (half.size() < 2) return 0;
  // Cuts off the two-character ending: "pill_2" becomes "pill", pair 7.
  return FindPairInd(half.substr(0, half.size() - 2));
}

int BoxOf(std::string_view word, int half) {
  const std::string name = std::string(word) + "_" + std::to_string(half);
  for (int box = 1; box <= kBoxes; ++box) {
    if (std::ranges::count(kBoxesContent[box - 1], name) > 0) return box;
  }
  return 0;
}

bool IsPairComplete(const Complete& complete, int pair) {
  return pair >= 1 && pair <= static_cast<int>(complete.size()) && complete[pair - 1] == 1;
}

bool CheckBoxForEmpty(int box, const Complete& complete) {
  if (box < 1 || box > kBoxes) return true;
  return std::ranges::all_of(kBoxesContent[box - 1], [&](std::string_view half) {
    return IsPairComplete(complete, PairOfHalf(half));
  });
}

Slots::Change Slots::Click(int box) {
  if (IsOpen(box)) {
    (open_[0] == box ? open_[0] : open_[1]) = 0;
    return {.closed = {box}};
  }
  if (open_[0] == 0) {
    open_[0] = box;
    return {.opened = box};
  }
  if (open_[1] == 0) {
    open_[1] = box;
    return {.opened = box};
  }
  // With 2 and 5 open, a click on 4 reports 2 and 5 as closed and leaves 4 in the first slot.
  Change change{.closed = {open_[0], open_[1]}, .opened = box, .both_closed = true};
  open_ = {box, 0};
  return change;
}

void Slots::Release(int box) {
  for (int& slot : open_) {
    if (slot == box) slot = 0;
  }
}

Selection::Outcome Selection::Choose(std::string_view word, int half) {
  if (word_.empty()) {
    word_ = word;
    half_ = half;
    return Outcome::kSelected;
  }
  if (word_ != word) {
    word_ = word;
    half_ = half;
    return Outcome::kMoved;
  }
  // Compared before Clear, which sets half_ to 0. The same word with the same half is a second
  // click on the pick and cancels it.
  const bool is_twin = half_ != half;
  Clear();
  return is_twin ? Outcome::kMatched : Outcome::kCancelled;
}

}  // namespace wh::level3::suitcases
