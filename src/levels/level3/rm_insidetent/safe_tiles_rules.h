#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "story/puzzle.h"

namespace wh::level3 {

// The lock of the safe in the tent: nine tiles on a board of 5 x 5 cells. Clicking a selected
// tile pushes each neighbour that has a free cell beyond it one cell away. The safe opens when
// every tile stands alone on one of the nine marked cells.
class SafeTilesRules {
 public:
  static constexpr int kTiles = 9;
  static constexpr int kSize = 5;
  enum Direction { kUp = 1, kLeft, kDown, kRight };
  // What a cell holds.
  enum CellKind { kFree = 1, kBlocked = 2, kTile = 3 };

  struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
  };
  struct Push {
    int tile = 0;
    Cell from, to;
  };

  using Flags = std::array<bool, 4>;
  using Lights = std::array<bool, kTiles>;

  static constexpr std::array<Cell, 4> kForbidden = {{{1, 3}, {3, 1}, {3, 5}, {5, 3}}};
  static constexpr std::array<Cell, kTiles> kWinCells = {
      {{1, 4}, {2, 1}, {2, 3}, {2, 5}, {3, 4}, {4, 1}, {4, 3}, {4, 5}, {5, 4}}};

  // Entry i is {row, column} of tile i: nine different cells, all on the board and none
  // forbidden. Any such layout is played, however it came about.
  static std::optional<SafeTilesRules> From(const Layout& layout) {
    const auto* entries = layout.list();
    if (!entries || entries->size() != kTiles) return std::nullopt;
    SafeTilesRules rules;
    for (int tile = 1; tile <= kTiles; ++tile) {
      const auto cell = (*entries)[tile - 1].Numbers(2, 1, kSize);
      if (!cell) return std::nullopt;
      const Cell at{(*cell)[0], (*cell)[1]};
      if (IsForbidden(at)) return std::nullopt;
      for (int other = 1; other < tile; ++other) {
        if (rules.cell(other) == at) return std::nullopt;
      }
      rules.tiles_.at(tile - 1) = at;
    }
    return rules;
  }
  // Tile i on the i-th marked cell.
  static SafeTilesRules Solved() {
    SafeTilesRules rules;
    rules.tiles_ = kWinCells;
    return rules;
  }
  Layout ToLayout() const {
    std::vector<Layout> cells;
    for (const Cell& at : tiles_) cells.push_back(Layout{at.row, at.column});
    return cells;
  }

  bool operator==(const SafeTilesRules&) const = default;

  static bool IsForbidden(Cell at) { return std::ranges::find(kForbidden, at) != kForbidden.end(); }
  static bool CheckWinPos(Cell at) { return std::ranges::find(kWinCells, at) != kWinCells.end(); }
  static Cell Beside(Cell at, int direction) {
    switch (direction) {
      case kUp: return {at.row - 1, at.column};
      case kLeft: return {at.row, at.column - 1};
      case kDown: return {at.row + 1, at.column};
      default: return {at.row, at.column + 1};
    }
  }

  // Tiles count from 1.
  Cell cell(int tile) const { return tiles_.at(tile - 1); }
  // The tile on the cell, 0 when none.
  int FindTile(Cell at) const {
    const auto found = std::ranges::find(tiles_, at);
    return found == tiles_.end() ? 0 : static_cast<int>(found - tiles_.begin()) + 1;
  }
  // Off the board and forbidden cells are alike: nothing stands there.
  CellKind CheckTilePos(Cell at) const {
    if (at.row < 1 || at.row > kSize || at.column < 1 || at.column > kSize || IsForbidden(at))
      return kBlocked;
    return FindTile(at) != 0 ? kTile : kFree;
  }

  // By direction: a tile beside `tile` with a free cell beyond it.
  Flags CountArrows(int tile) const {
    Flags arrows{};
    for (int direction = kUp; direction <= kRight; ++direction) {
      const Cell next = Beside(cell(tile), direction);
      arrows.at(direction - 1) =
          CheckTilePos(next) == kTile && CheckTilePos(Beside(next, direction)) == kFree;
    }
    return arrows;
  }
  bool CanPush(int tile) const { return std::ranges::any_of(CountArrows(tile), std::identity()); }
  // No tile can push: the board starts again by itself.
  bool CheckForReset() const {
    for (int tile = 1; tile <= kTiles; ++tile) {
      if (CanPush(tile)) return false;
    }
    return true;
  }

  // A tile on a marked cell with no tile beside it.
  bool IsLit(int tile) const {
    if (!CheckWinPos(cell(tile))) return false;
    for (int direction = kUp; direction <= kRight; ++direction) {
      if (CheckTilePos(Beside(cell(tile), direction)) == kTile) return false;
    }
    return true;
  }
  Lights CheckButtons() const {
    Lights lit{};
    for (int tile = 1; tile <= kTiles; ++tile) lit.at(tile - 1) = IsLit(tile);
    return lit;
  }
  bool IsSolved() const { return std::ranges::all_of(CheckButtons(), std::identity()); }

  // The clicked tile stays; each neighbour it can push moves one cell on, up first, then left,
  // down and right. Answers what moved.
  std::vector<Push> PushFrom(int tile) {
    const Flags arrows = CountArrows(tile);
    std::vector<Push> pushes;
    for (int direction = kUp; direction <= kRight; ++direction) {
      if (!arrows.at(direction - 1)) continue;
      const Cell from = Beside(cell(tile), direction);
      const int pushed = FindTile(from);
      const Cell to = Beside(from, direction);
      tiles_.at(pushed - 1) = to;
      pushes.push_back({pushed, from, to});
    }
    return pushes;
  }

 private:
  // Tiles 1 to 9 on the central 3 x 3 block, in reading order.
  std::array<Cell, kTiles> tiles_ = {
      {{2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 3}, {3, 4}, {4, 2}, {4, 3}, {4, 4}}};
};

}  // namespace wh::level3
