#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "game/core/saved_state.h"

namespace wh::level4 {

// An upright board of 5 rows and 6 columns, row 1 at the top, column 1 at the left. A token drops
// to the lowest free cell of its column; four of a kind in a row, a column or a diagonal win.
class DeerRules {
 public:
  static constexpr int kRows = 5;
  static constexpr int kColumns = 6;
  enum Token { kEmpty = 0, kBear = 1, kDeer = 2 };

  struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
  };
  struct Four {
    int kind = kEmpty;
    std::array<Cell, 4> cells;
  };

  // None for a list that is not 5 rows of 6 cells from 0 to 2.
  static std::optional<DeerRules> From(const Layout& layout);
  // A board of deer.
  static DeerRules Solved();
  Layout ToLayout() const;
  // The deer hold the first four that the win test meets.
  bool IsSolved() const;

  static Vec2 CellPos(int row, int column);

  int at(int row, int column) const { return cells_[row - 1][column - 1]; }
  void Set(int row, int column, int kind) { cells_[row - 1][column - 1] = kind; }
  int Count(int kind) const;
  bool IsEmpty() const { return Count(kEmpty) == kRows * kColumns; }
  bool IsFull() const { return Count(kEmpty) == 0; }
  // As many bears as deer: the computer moves next.
  bool ComputersTurn() const { return Count(kBear) == Count(kDeer); }
  // The row just above the column's topmost token; 0 for a full column.
  int LandingRow(int column) const;
  // The columns whose top cell is free.
  std::vector<int> OpenColumns() const;
  // Where the token lands.
  int Drop(int kind, int column);
  // The four that the win test meets first: rows, then columns, then the two diagonals.
  std::optional<Four> FindFour() const;
  // The leftmost column whose landing cell meets a run of exactly `count`: for the bears, lines
  // through the landing cell; for the deer, runs beside it on one side. -1 for none.
  int FindBlocks(int kind, int count) const;
  // The computer's column: complete its four, else block three deer, then two, else extend its
  // own three, then two. -1 when only chance is left, among `OpenColumns`.
  int ComputerChoice() const;

 private:
  int Run(int row, int column, int drow, int dcolumn, int kind, int reach) const;

  std::array<std::array<int, kColumns>, kRows> cells_{};
};

}  // namespace wh::level4
