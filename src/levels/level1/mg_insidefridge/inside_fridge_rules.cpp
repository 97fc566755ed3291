/*
 * Holds the current board as a flat list of kinds, row by row from the top, and works out groups,
 * falls and the saved form from it. Boards are played in order, so the board number and that one
 * list describe the whole game: earlier boards are empty and later ones are at their start.
 * ToLayout writes all three out, and From accepts only a save that agrees with this. GroupAt and
 * Remove are the two halves of a move; Remove takes any cells and leaves the choice of a group to
 * its caller.
 */
#include "levels/level1/mg_insidefridge/inside_fridge_rules.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "story/puzzle.h"

namespace wh::level1 {
namespace {

// A string has 88 digits, 8 rows of 11, and each digit is the kind in that cell, with 0 for none.
// IndexOf relies on exactly this size and order.
constexpr std::array<std::string_view, FridgeRules::kBoards> kStartLayouts{
    "00003330000"
    "00023132000"
    "00021112000"
    "00121212100"
    "03122222130"
    "03133333130"
    "01223132210"
    "01221112210",

    "00024342000"
    "00224242200"
    "00421212400"
    "04422322440"
    "03123332130"
    "03134443130"
    "44223132244"
    "34321112343",

    "33553335533"
    "35544144553"
    "45134143154"
    "54131313145"
    "54553535545"
    "44433533444"
    "12225252221"
    "11144244111",
};

}  // namespace

// The board must be 1 to 3, as it is used as an index unchecked.
FridgeRules::FridgeRules(int board) : board_(board) {
  for (const char digit : kStartLayouts[board - 1]) kinds_.push_back(digit - '0');
}

namespace {

// The grid of a board as saved: its rows from the top, with the empty row under the field.
constexpr int kSavedRows = FridgeRules::kRows + 1;

Layout GridOf(const std::vector<int>& kinds) {
  std::vector<Layout> rows;
  for (int row = 0; row < kSavedRows; ++row) {
    std::vector<int> cells(FridgeRules::kColumns, 0);
    if (row < FridgeRules::kRows) {
      // The row under the field has no kinds to copy and stays all 0.
      std::copy_n(kinds.begin() + row * FridgeRules::kColumns, FridgeRules::kColumns,
                  cells.begin());
    }
    rows.emplace_back(cells);
  }
  return rows;
}

// Undoes GridOf and yields 88 kinds. The ninth row must be there and empty, but is not kept. A
// null grid skips the loop and gives nothing.
std::optional<std::vector<int>> KindsOf(const Layout* grid) {
  std::vector<int> kinds;
  for (int row = 0; grid && row < kSavedRows; ++row) {
    const Layout* const cells = grid->Entry(row, kSavedRows);
    const auto numbers =
        cells ? cells->Numbers(FridgeRules::kColumns, 0, FridgeRules::kKinds) : std::nullopt;
    if (!numbers) return std::nullopt;
    const bool is_field = row < FridgeRules::kRows;
    if (!is_field && std::ranges::count(*numbers, 0) != FridgeRules::kColumns) return std::nullopt;
    if (is_field) kinds.insert(kinds.end(), numbers->begin(), numbers->end());
  }
  if (!grid) return std::nullopt;
  return kinds;
}

}  // namespace

std::optional<FridgeRules> FridgeRules::From(const Layout& layout) {
  // Entries 0 to 2 are the boards, 3 is the number of the current one, and 4 is the untouched
  // flag.
  constexpr size_t kEntries = kBoards + 2;
  const Layout* const number = layout.Entry(kBoards, kEntries);
  const Layout* const untouched = layout.Entry(kBoards + 1, kEntries);
  const auto board = number ? number->number() : std::nullopt;
  const auto is_untouched = untouched ? untouched->flag() : std::nullopt;
  // The range is checked here because the constructor below and the comparisons depend on it.
  if (!board || *board < 1 || *board > kBoards || !is_untouched) return std::nullopt;

  // The boards before the current one are cleared, and those after it as they start.
  FridgeRules rules(*board);
  for (int other = 1; other <= kBoards; ++other) {
    const auto kinds = KindsOf(layout.Entry(other - 1, kEntries));
    if (!kinds) return std::nullopt;
    // In a save at board 2, entry 0 must be all 0, entry 1 is taken as it is, and entry 2 must
    // equal the start of board 3.
    if (other == *board) rules.kinds_ = *kinds;
    if (other < *board && std::ranges::count(*kinds, 0) != std::ssize(*kinds)) return std::nullopt;
    if (other > *board && *kinds != FridgeRules(other).kinds_) return std::nullopt;
  }
  // The flag follows from the kinds, so a save in which the two disagree is refused.
  if (rules.IsUntouched() != *is_untouched) return std::nullopt;
  return rules;
}

FridgeRules FridgeRules::Solved() {
  FridgeRules rules(kBoards);
  std::ranges::fill(rules.kinds_, 0);
  return rules;
}

// The three boards, the current board's number, and whether that board is as it started.
Layout FridgeRules::ToLayout() const {
  std::vector<Layout> entries;
  for (int other = 1; other <= kBoards; ++other) {
    const std::vector<int> cleared(kinds_.size(), 0);
    entries.push_back(GridOf(other < board_   ? cleared
                             : other > board_ ? FridgeRules(other).kinds_
                                              : kinds_));
  }
  entries.emplace_back(board_);
  entries.emplace_back(IsUntouched());
  return entries;
}

bool FridgeRules::HasMoves() const {
  return std::ranges::any_of(FilledCells(), [this](Cell cell) { return !GroupAt(cell).empty(); });
}

int FridgeRules::KindAt(Cell cell) const {
  const bool inside =
      cell.row >= 1 && cell.row <= kRows && cell.column >= 1 && cell.column <= kColumns;
  // Without the test a neighbour over the edge would land in another row: row 2, column 0 has
  // index 10, which is row 1, column 11.
  return inside ? kinds_[IndexOf(cell)] : 0;
}

std::vector<FridgeRules::Cell> FridgeRules::FilledCells() const {
  std::vector<Cell> cells;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      if (KindAt({row, column}) != 0) cells.push_back({row, column});
    }
  }
  return cells;
}

std::vector<FridgeRules::Cell> FridgeRules::GroupAt(Cell cell) const {
  const int kind = KindAt(cell);
  if (kind == 0) return {};

  // The list is both the result and the queue: cells found are appended and visited in their turn,
  // and the count keeps one from entering twice. On the first board, row 1, column 5 gives five
  // cells of kind 3: columns 5 to 7 of row 1, and columns 5 and 7 of row 2.
  std::vector<Cell> group{cell};
  for (size_t i = 0; i < group.size(); ++i) {
    // A copy, not a reference, because push_back may move the list's memory.
    const auto [row, column] = group[i];
    for (const Cell next :
         {Cell{row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}}) {
      if (KindAt(next) == kind && std::ranges::count(group, next) == 0) group.push_back(next);
    }
  }
  if (group.size() == 1) group.clear();
  return group;
}

std::vector<FridgeRules::Fall> FridgeRules::Remove(const std::vector<Cell>& cells) {
  // The cells must lie on the board, since IndexOf does not check them.
  for (const Cell cell : cells) kinds_[IndexOf(cell)] = 0;

  std::vector<Fall> falls;
  for (int column = 1; column <= kColumns; ++column) {
    // Going up from the bottom, this is the row where the next element comes to rest. If rows 3
    // and 4 of a full column are taken off, it stops at 4: row 2 falls to 4, then row 1 to 3.
    int lowest_free = kRows;
    for (int row = kRows; row >= 1; --row) {
      if (KindAt({row, column}) == 0) continue;
      if (row != lowest_free) {
        // The target is empty at this point, so the swap moves the element and leaves a 0 behind.
        std::swap(kinds_[IndexOf({row, column})], kinds_[IndexOf({lowest_free, column})]);
        falls.push_back({{row, column}, lowest_free});
      }
      --lowest_free;
    }
  }
  return falls;
}

}  // namespace wh::level1
