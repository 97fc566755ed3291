/*
 * Holds the fixed board and keeps a path as one slot number a row, 0 for a row without a choice.
 * The rest is worked out from that array on demand: the first 0 marks the open row, the choice
 * below it gives the slots that touch it, and the chosen cells give the sum. OpenSlots and Choose
 * grow the path a row at a time, while From rebuilds one from a layout under the same neighbour
 * rule.
 */
#include "levels/level3/mg_flowers/flower_path_rules.h"

#include <algorithm>
#include <cstdlib>

namespace wh::level3 {
namespace {

constexpr int kGap = 99;      // a slot without a cell
constexpr int kMissing = 98;  // the sixth slot that an even row lacks

// Signed worths from slot 1, row 1 first; 0 is a neutral cell.
constexpr std::array<std::array<int, 6>, FlowerPathRules::kRows> kBoard{{
    {kGap, kGap, 2, -3, kGap, kGap},
    {kGap, -6, 4, 0, kGap, kMissing},
    {kGap, 4, -4, -6, 1, kGap},
    {-2, -5, -1, 0, 5, kMissing},
    {-4, 0, 6, -1, 4, -1},
    {6, 4, -4, 0, 1, kMissing},
    {-3, -3, 4, -3, 2, 1},
    {-4, -5, 5, 2, -5, kMissing},
    {-4, 4, 3, -1, -5, 3},
    {4, -3, 4, -2, 5, kMissing},
    {0, 4, -2, -3, -5, 1},
    {4, -2, -1, 6, 3, kMissing},
    {-1, 6, -5, 5, -6, -2},
    {-6, -3, 2, 1, -5, kMissing},
}};

constexpr int kStartSlots[] = {3, 4};

}  // namespace

int FlowerPathRules::Slots(int row) { return row % 2 == 1 ? 6 : 5; }

// The slot is checked against the row's length before the board is read, so kMissing is never
// taken for a worth.
FlowerPathRules::Cell FlowerPathRules::CellAt(int row, int slot) {
  if (row < 1 || row > kRows || slot < 1 || slot > Slots(row)) return {};
  const int worth = kBoard[row - 1][slot - 1];
  if (worth == kGap) return {};
  if (worth == 0) return {kNeutral, 0};
  return {worth > 0 ? kAdding : kSubtracting, std::abs(worth)};
}

int FlowerPathRules::Worth(int row, int slot) {
  const Cell cell = CellAt(row, slot);
  return cell.kind == kAdding ? cell.value : cell.kind == kSubtracting ? -cell.value : 0;
}

// A five-slot row lies half a slot to the right of a six-slot one. Slot 3 of row 1 touches slots 2
// and 3 of row 2; slot 2 of row 2 touches slots 2 and 3 of row 3.
std::vector<int> FlowerPathRules::NextSlots(int row, int below) {
  std::vector<int> candidates;
  if (row == 1) {
    candidates.assign(std::begin(kStartSlots), std::end(kStartSlots));
  } else if (Slots(row - 1) == 5) {
    candidates = {below, below + 1};
  } else {
    if (below > 1) candidates.push_back(below - 1);
    if (below < 6) candidates.push_back(below);
  }
  std::vector<int> slots;
  for (int slot : candidates) {
    if (HasCell(row, slot)) slots.push_back(slot);
  }
  return slots;
}

bool FlowerPathRules::GoesRight(int row, int below, int slot) {
  return Slots(row - 1) == 6 ? slot == below : slot == below + 1;
}

Vec2 FlowerPathRules::CellPos(int row, int slot) {
  return {150.0 * slot - 75.0 * (row % 2) + 80, 310.0 - 85 * row};
}

FlowerPathRules::Balls FlowerPathRules::LitFor(int sum) { return {sum >= 0, std::abs(sum)}; }

FlowerPathRules::BallChange FlowerPathRules::ChangeOf(int before, int after) {
  const Balls was = LitFor(before);
  const Balls now = LitFor(after);
  // The colours share no balls: from -2 to 3, blue 1 to 3 light up and yellow 1 to 2 go out.
  if (was.count != 0 && now.count != 0 && was.blue != now.blue) {
    return {{now.blue, 1, now.count}, {was.blue, 1, was.count}};
  }
  // One colour, or none lit on one side: the run between the two counts changes.
  const bool blue = now.count != 0 ? now.blue : was.blue;
  // From 1 to 3 this lights 2 to 3; from 3 to 1 the last return puts out 2 to 3. Equal counts give
  // two empty runs.
  if (now.count > was.count) return {{blue, was.count + 1, now.count}, {blue, 1, 0}};
  return {{blue, 1, 0}, {blue, now.count + 1, was.count}};
}

std::optional<FlowerPathRules> FlowerPathRules::From(const Layout& layout) {
  const auto numbers = layout.Numbers(kRows, 0, 6);
  if (!numbers) return std::nullopt;
  FlowerPathRules rules;
  for (int row = 1; row <= kRows; ++row) {
    const int slot = (*numbers)[row - 1];
    if (slot > Slots(row)) return std::nullopt;
    rules.choices_[row - 1] = slot;
  }
  const int chosen = rules.chosen();
  // Choices must run from row 1 without a break, so 3, 0, 2 is turned down here.
  for (int row = chosen + 1; row <= kRows; ++row) {
    if (rules.choice(row) != 0) return std::nullopt;
  }
  // This must come before the replay: Solved() puts 1 in every row, and slot 1 of row 1 is a gap
  // that the neighbour check would refuse.
  if (rules.IsSolved()) return rules;
  // A path on its way must be one that could have been played.
  int sum = 0;
  for (int row = 1; row <= chosen; ++row) {
    const int slot = rules.choice(row);
    const std::vector<int> next = NextSlots(row, row == 1 ? 0 : rules.choice(row - 1));
    if (std::find(next.begin(), next.end(), slot) == next.end()) return std::nullopt;
    sum += Worth(row, slot);
    // The limit holds after every row: slot 3 then slot 3 makes 2 + 4 = 6 and fails, though a -4
    // could follow.
    if (Refused(sum)) return std::nullopt;
  }
  return rules;
}

FlowerPathRules FlowerPathRules::Solved() {
  FlowerPathRules rules;
  rules.choices_.fill(1);
  return rules;
}

Layout FlowerPathRules::ToLayout() const {
  return std::vector<int>(choices_.begin(), choices_.end());
}

int FlowerPathRules::chosen() const {
  int rows = 0;
  while (rows < kRows && choices_[rows] != 0) ++rows;
  return rows;
}

int FlowerPathRules::Sum() const {
  int sum = 0;
  for (int row = 1; row <= chosen(); ++row) sum += Worth(row, choice(row));
  return sum;
}

// Goes by touch alone; whether a cell would push the sum past the limit is for Refused to tell.
std::vector<int> FlowerPathRules::OpenSlots() const {
  const int row = open_row();
  if (row > kRows) return {};
  return NextSlots(row, row == 1 ? 0 : choice(row - 1));
}

// Checks neither touch nor sum, so the caller must pass a slot that passed both. A full path is
// left unchanged.
void FlowerPathRules::Choose(int slot) {
  const int row = open_row();
  if (row <= kRows) choices_[row - 1] = slot;
}

}  // namespace wh::level3
