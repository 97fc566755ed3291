/*
 * Holds the board of the line game, finds where tokens land and who has four, and picks the
 * computer's column. Everything rests on `LandingRow`, which both `Drop` and `FindBlocks` use, so
 * a column is judged by the very cell a token would take. `FindFour` looks at the whole board,
 * whereas `FindBlocks` looks only outward from the landing cells.
 */
#include "levels/level4/mg_deerandbears/deer_rules.h"

namespace wh::level4 {
namespace {

constexpr int kXs[DeerRules::kColumns] = {236, 350, 464, 578, 692, 806};
constexpr int kYs[DeerRules::kRows] = {156, 267, 376, 487, 597};
// On five rows a diagonal has at most four more cells on either side, so this reach cuts no run
// short.
constexpr int kDiagonalReach = 4;

}  // namespace

std::optional<DeerRules> DeerRules::From(const Layout& layout) {
  const auto* rows = layout.list();
  if (!rows || rows->size() != kRows) return std::nullopt;
  DeerRules rules;
  for (int row = 1; row <= kRows; ++row) {
    // Only the shape and the cell values are checked. Counts and floating tokens pass, as they
    // must for the solved board, which holds 30 deer.
    const auto cells = (*rows)[row - 1].Numbers(kColumns, kEmpty, kDeer);
    if (!cells) return std::nullopt;
    for (int column = 1; column <= kColumns; ++column) rules.Set(row, column, (*cells)[column - 1]);
  }
  return rules;
}

DeerRules DeerRules::Solved() {
  DeerRules rules;
  for (auto& row : rules.cells_) row.fill(kDeer);
  return rules;
}

Layout DeerRules::ToLayout() const {
  std::vector<Layout> rows;
  for (const auto& row : cells_) rows.emplace_back(std::vector<int>(row.begin(), row.end()));
  return rows;
}

bool DeerRules::IsSolved() const {
  const std::optional<Four> four = FindFour();
  return four && four->kind == kDeer;
}

Vec2 DeerRules::CellPos(int row, int column) { return {kXs[column - 1], kYs[row - 1]}; }

int DeerRules::Count(int kind) const {
  int count = 0;
  for (const auto& row : cells_) {
    for (int cell : row) count += cell == kind;
  }
  return count;
}

int DeerRules::LandingRow(int column) const {
  // Just above the topmost token, whatever lies beneath it.
  for (int row = 1; row <= kRows; ++row) {
    // A topmost token in row 3 gives 2, and one in row 1 gives 0, the sign of a full column.
    if (at(row, column) != kEmpty) return row - 1;
  }
  return kRows;
}

std::vector<int> DeerRules::OpenColumns() const {
  std::vector<int> open;
  for (int column = 1; column <= kColumns; ++column) {
    if (at(1, column) == kEmpty) open.push_back(column);
  }
  return open;
}

int DeerRules::Drop(int kind, int column) {
  const int row = LandingRow(column);
  // With the column full the board stays as it was, and the caller sees the 0.
  if (row >= 1) Set(row, column, kind);
  return row;
}

std::optional<DeerRules::Four> DeerRules::FindFour() const {
  // Runs along the rows, then down the columns; an empty cell ends both, a change of kind starts
  // the other.
  const auto runs = [this](bool by_rows) -> std::optional<Four> {
    const int lines = by_rows ? kRows : kColumns;
    const int length = by_rows ? kColumns : kRows;
    for (int line = 1; line <= lines; ++line) {
      int previous = kEmpty;
      int run = 0;
      for (int i = 1; i <= length; ++i) {
        const int cell = by_rows ? at(line, i) : at(i, line);
        // For bear, bear, deer, deer, deer, deer the run goes 1, 2, 1, 2, 3, 4, so the four is
        // reported at i = 6 and covers cells 3 to 6.
        run = cell == kEmpty ? 0 : cell == previous ? run + 1 : 1;
        previous = cell;
        if (run < 4) continue;
        Four four{cell, {}};
        for (int k = 0; k < 4; ++k) {
          four.cells[k] = by_rows ? Cell{line, i - 3 + k} : Cell{i - 3 + k, line};
        }
        return four;
      }
    }
    return std::nullopt;
  };
  if (auto four = runs(true)) return four;
  if (auto four = runs(false)) return four;
  const auto diagonal = [this](int row, int column, int step) -> std::optional<Four> {
    const int kind = at(row, column);
    if (kind == kEmpty) return std::nullopt;
    Four four{kind, {}};
    for (int k = 0; k < 4; ++k) {
      if (at(row + k, column + k * step) != kind) return std::nullopt;
      four.cells[k] = {row + k, column + k * step};
    }
    return four;
  };
  // Only starts with room for four cells are tried: from row 2, column 3 the line ends at row 5,
  // column 6. The second pair of loops mirrors this, going left from columns 6 to 4.
  for (int row = 1; row <= 2; ++row) {
    for (int column = 1; column <= 3; ++column) {
      if (auto four = diagonal(row, column, 1)) return four;
    }
  }
  for (int row = 1; row <= 2; ++row) {
    for (int column = kColumns; column >= 4; --column) {
      if (auto four = diagonal(row, column, -1)) return four;
    }
  }
  return std::nullopt;
}

int DeerRules::Run(int row, int column, int drow, int dcolumn, int kind, int reach) const {
  int count = 0;
  for (int k = 1; k <= reach; ++k) {
    const int r = row + k * drow;
    const int c = column + k * dcolumn;
    // The edge tests come before `at`, which does not check its indexes. The starting cell itself
    // is not counted.
    if (r < 1 || r > kRows || c < 1 || c > kColumns || at(r, c) != kind) break;
    ++count;
  }
  return count;
}

int DeerRules::FindBlocks(int kind, int count) const {
  for (int column = 1; column <= kColumns; ++column) {
    const int row = LandingRow(column);
    if (row < 1) continue;
    // No run straight up is needed, as the cells above a landing cell are empty. For bears the
    // landing token counts too: with bears in columns 1, 2 and 4 of the bottom row, column 3 gives
    // 2 + 1 + 1 = 4. Deer in the same cells give a left run of 2 and a right run of 1, so they
    // match a count of 2, not 3.
    const int down = Run(row, column, 1, 0, kind, kRows);
    const int left = Run(row, column, 0, -1, kind, kColumns);
    const int right = Run(row, column, 0, 1, kind, kColumns);
    const int up_left = Run(row, column, -1, -1, kind, kDiagonalReach);
    const int down_right = Run(row, column, 1, 1, kind, kDiagonalReach);
    const int up_right = Run(row, column, -1, 1, kind, kDiagonalReach);
    const int down_left = Run(row, column, 1, -1, kind, kDiagonalReach);
    // Equalities only: five in a line is no four, and a split three is not seen as three.
    const bool found =
        kind == kBear ? down + 1 == count || left + right + 1 == count ||
                            up_left + down_right + 1 == count || up_right + down_left + 1 == count
                      : down == count || left == count || right == count || up_left == count ||
                            down_right == count || up_right == count || down_left == count;
    if (found) return column;
  }
  return -1;
}

int DeerRules::ComputerChoice() const {
  // The first match decides, so a win is taken before a threat is blocked. The bears' counts
  // include the token about to land and the deer's do not: bears with 3 means two already lie
  // there, while deer with 3 means one more would make four.
  for (const auto& [kind, count] : {std::pair{kBear, 4}, std::pair{kDeer, 3}, std::pair{kDeer, 2},
                                    std::pair{kBear, 3}, std::pair{kBear, 2}}) {
    if (const int column = FindBlocks(kind, count); column != -1) return column;
  }
  return -1;
}

}  // namespace wh::level4
