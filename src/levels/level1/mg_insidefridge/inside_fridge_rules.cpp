#include "levels/level1/mg_insidefridge/inside_fridge_rules.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "story/puzzle.h"

namespace wh::level1 {
namespace {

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

FridgeRules::FridgeRules(int board) : board_(board) {
  for (const char digit : kStartLayouts[board - 1]) kinds_.push_back(digit - '0');
}

std::optional<FridgeRules> FridgeRules::From(const Layout& layout) {
  const auto board = CheckedList(layout, "board", 1, 1, kBoards);
  const auto kinds = CheckedList(layout, "kinds", kRows * kColumns, 0, kKinds);
  if (!board || !kinds) return std::nullopt;

  FridgeRules rules(board->front());
  rules.kinds_ = *kinds;
  return rules;
}

FridgeRules FridgeRules::Solved() {
  FridgeRules rules(kBoards);
  std::ranges::fill(rules.kinds_, 0);
  return rules;
}

Layout FridgeRules::ToLayout() const { return {{"board", {board_}}, {"kinds", kinds_}}; }

bool FridgeRules::HasMoves() const {
  return std::ranges::any_of(FilledCells(), [this](Cell cell) { return !GroupAt(cell).empty(); });
}

int FridgeRules::KindAt(Cell cell) const {
  const bool inside =
      cell.row >= 1 && cell.row <= kRows && cell.column >= 1 && cell.column <= kColumns;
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

  std::vector<Cell> group{cell};
  for (size_t i = 0; i < group.size(); ++i) {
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
  for (const Cell cell : cells) kinds_[IndexOf(cell)] = 0;

  std::vector<Fall> falls;
  for (int column = 1; column <= kColumns; ++column) {
    int lowest_free = kRows;
    for (int row = kRows; row >= 1; --row) {
      if (KindAt({row, column}) == 0) continue;
      if (row != lowest_free) {
        std::swap(kinds_[IndexOf({row, column})], kinds_[IndexOf({lowest_free, column})]);
        falls.push_back({{row, column}, lowest_free});
      }
      --lowest_free;
    }
  }
  return falls;
}

}  // namespace wh::level1
