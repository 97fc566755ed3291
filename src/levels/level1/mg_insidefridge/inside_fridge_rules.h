#pragma once

#include <optional>
#include <vector>

#include "game/core/saved_state.h"

namespace wh::level1 {

// The fridge's three boards, cleared one after another by taking off groups of equal elements.
// What stood above a gap falls straight down. Rows, columns, kinds and boards count from 1.
class FridgeRules {
 public:
  static constexpr int kRows = 8;
  static constexpr int kColumns = 11;
  static constexpr int kKinds = 5;
  static constexpr int kBoards = 3;

  struct Cell {
    int row;
    int column;

    bool operator==(const Cell&) const = default;
  };
  struct Fall {
    Cell from;
    int to_row;
  };

  // The start layout of a board.
  explicit FridgeRules(int board = 1);
  static std::optional<FridgeRules> From(const Layout& layout);
  static FridgeRules Solved();
  Layout ToLayout() const;
  bool IsSolved() const { return board_ == kBoards && IsCleared(); }

  int board() const { return board_; }
  bool IsCleared() const { return FilledCells().empty(); }
  bool IsUntouched() const { return kinds_ == FridgeRules(board_).kinds_; }
  bool HasMoves() const;
  // 0 for an empty cell, and outside the board.
  int KindAt(Cell cell) const;
  std::vector<Cell> FilledCells() const;
  // The element and all equal ones that touch it side by side; none when it is alone.
  std::vector<Cell> GroupAt(Cell cell) const;

  // Takes the cells off, and tells what has fallen.
  std::vector<Fall> Remove(const std::vector<Cell>& cells);

 private:
  static int IndexOf(Cell cell) { return (cell.row - 1) * kColumns + cell.column - 1; }

  int board_;
  std::vector<int> kinds_;
};

}  // namespace wh::level1
