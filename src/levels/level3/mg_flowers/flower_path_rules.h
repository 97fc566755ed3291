#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "game/core/saved_state.h"

namespace wh::level3 {

// The flower path: a stem grows up a board of 14 rows, one cell a row, each among the cells that
// touch the one below. A cell adds its value to a running sum, takes it away or leaves it; a sum
// beyond four either way is refused. Rows and slots count from 1, row 1 at the bottom.
class FlowerPathRules {
 public:
  static constexpr int kRows = 14;
  static constexpr int kLimit = 4;
  static constexpr int kBalls = 5;

  enum Kind { kNoCell = 0, kNeutral = 1, kAdding = 2, kSubtracting = 3 };
  struct Cell {
    int kind = kNoCell;
    int value = 0;
  };
  // Balls 1 to `count` of one colour: blue for a sum above 0, yellow below.
  struct Balls {
    bool blue = true;
    int count = 0;
  };
  // Balls `from` to `to` of one colour; none when `from` is past `to`.
  struct Run {
    bool blue = true;
    int from = 1;
    int to = 0;
  };
  struct BallChange {
    Run light;
    Run put_out;
  };

  // 6 slots in an odd row, 5 in an even one.
  static int Slots(int row);
  // No cell outside the board.
  static Cell CellAt(int row, int slot);
  static bool HasCell(int row, int slot) { return CellAt(row, slot).kind != kNoCell; }
  // What the cell does to the sum.
  static int Worth(int row, int slot);
  // The cells of `row` that touch slot `below` of the row beneath; at row 1, the two start cells.
  static std::vector<int> NextSlots(int row, int below);
  // Whether the stem from slot `below` of `row` - 1 to `slot` of `row` is the lower cell's right
  // piece rather than its left one.
  static bool GoesRight(int row, int below, int slot);
  // In the board's own space.
  static Vec2 CellPos(int row, int slot);
  // The balls lit for a sum.
  static Balls LitFor(int sum);
  // From one sum to another: what lights up and what goes out, leaving alone what stays lit.
  static BallChange ChangeOf(int before, int after);

  // None for a malformed layout. Fourteen rows of slots in range; a path that is not complete must
  // be one that play can make. A complete one, such as a skip's, is taken as it is.
  static std::optional<FlowerPathRules> From(const Layout& layout);
  // Every row marked chosen, without being a path.
  static FlowerPathRules Solved();
  Layout ToLayout() const;
  bool IsSolved() const { return choices_.back() != 0; }

  int choice(int row) const { return choices_.at(row - 1); }
  // The rows chosen, from the bottom.
  int chosen() const;
  // The first row without a choice; kRows + 1 when every row has one.
  int open_row() const { return chosen() + 1; }
  // The sum of the chosen cells.
  int Sum() const;
  // The cells that may be chosen now.
  std::vector<int> OpenSlots() const;
  static bool Refused(int sum) { return sum < -kLimit || sum > kLimit; }
  // Writes the choice into the open row.
  void Choose(int slot);

 private:
  std::array<int, kRows> choices_{};
};

}  // namespace wh::level3
