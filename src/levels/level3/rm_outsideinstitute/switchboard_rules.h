#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "story/puzzle.h"

namespace wh::level3 {

// The wires of the switchboard by the institute: six wires on a board of 5 rows and 12 columns,
// each covering a run of cells in one row. A column's light says whether it holds at most one
// wire end; the switch turns once no column holds two.
class SwitchboardRules {
 public:
  static constexpr int kWires = 6;
  static constexpr int kRows = 5;
  static constexpr int kColumns = 12;
  // How far from a place a dropped wire may land and still take it, on either axis.
  static constexpr double kReach = 20;
  // The board's drag and drop points are kept within this of its middle.
  static constexpr double kBorder = 240;

  struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
  };
  struct Offset {
    double x = 0;
    double y = 0;
  };

  using Grid = std::array<std::array<int, kColumns>, kRows>;
  using Counts = std::array<int, kColumns>;

  // The board's cell anchors, in the zone's coordinates.
  static constexpr std::array<double, kColumns> kColumnX = {-209, -172, -133, -96, -58, -21,
                                                            18,   55,   92,   130, 168, 205};
  static constexpr std::array<double, kRows> kRowY = {-9, 27, 64, 100, 136};
  // By wire: its length in cells, where its picture stands from its first cell's anchor, its
  // start cell and the cell that a skip gives it.
  static constexpr std::array<int, kWires> kLength = {3, 3, 5, 6, 7, 10};
  static constexpr std::array<Offset, kWires> kOffset = {
      {{38, 3}, {38, 7}, {75, 8}, {95, 3}, {114, 0}, {171, -3}}};
  static constexpr std::array<Cell, kWires> kStart = {
      {{1, 9}, {3, 10}, {2, 7}, {1, 2}, {5, 1}, {4, 3}}};
  static constexpr std::array<Cell, kWires> kSkipped = {
      {{1, 7}, {3, 3}, {2, 8}, {2, 1}, {5, 4}, {4, 2}}};

  // Entry n is {row, start column} of wire n: every wire within the board and none over another.
  // Any such layout is played, however it came about.
  static std::optional<SwitchboardRules> From(const Layout& layout) {
    const auto* entries = layout.list();
    if (!entries || entries->size() != kWires) return std::nullopt;
    SwitchboardRules rules;
    for (int wire = 1; wire <= kWires; ++wire) {
      const auto cell = (*entries)[wire - 1].Numbers(2, 1, kColumns);
      if (!cell || (*cell)[0] > kRows) return std::nullopt;
      const Cell at{(*cell)[0], (*cell)[1]};
      if (!Fits(wire, at)) return std::nullopt;
      rules.cells_.at(wire - 1) = at;
    }
    const Grid covered = rules.GetWireMatrix();
    int cells = 0;
    for (const auto& row : covered) cells += static_cast<int>(std::ranges::count_if(row, Covered));
    int lengths = 0;
    for (const int length : kLength) lengths += length;
    if (cells != lengths) return std::nullopt;
    return rules;
  }
  static SwitchboardRules Solved() {
    SwitchboardRules rules;
    rules.cells_ = kSkipped;
    return rules;
  }
  Layout ToLayout() const {
    std::vector<Layout> wires;
    for (const Cell& at : cells_) wires.push_back(Layout{at.row, at.column});
    return wires;
  }

  bool operator==(const SwitchboardRules&) const = default;

  static int Length(int wire) { return kLength.at(wire - 1); }
  // Wires count from 1.
  Cell cell(int wire) const { return cells_.at(wire - 1); }

  // Where wire n's picture stands with its first cell at `at`.
  static Vec2 PlaceOf(int wire, Cell at) {
    const Offset offset = kOffset.at(wire - 1);
    return {kColumnX.at(at.column - 1) + offset.x, kRowY.at(at.row - 1) + offset.y};
  }
  Vec2 PlaceOf(int wire) const { return PlaceOf(wire, cell(wire)); }

  // Each cell: 0, or the wire over it.
  Grid GetWireMatrix() const {
    Grid grid{};
    for (int wire = 1; wire <= kWires; ++wire) {
      const Cell at = cell(wire);
      for (int column = at.column; column < at.column + Length(wire); ++column)
        grid.at(at.row - 1).at(column - 1) = wire;
    }
    return grid;
  }
  // Each cell: 0, or the wire with an end there.
  Grid GetWireMatrixClean() const {
    Grid grid{};
    for (int wire = 1; wire <= kWires; ++wire) {
      const Cell at = cell(wire);
      grid.at(at.row - 1).at(at.column - 1) = wire;
      grid.at(at.row - 1).at(at.column + Length(wire) - 2) = wire;
    }
    return grid;
  }
  // By column: the rows with a wire end there.
  Counts CountLights() const {
    const Grid ends = GetWireMatrixClean();
    Counts counts{};
    for (const auto& row : ends) {
      for (int column = 0; column < kColumns; ++column) counts.at(column) += row.at(column) != 0;
    }
    return counts;
  }
  // A light shows good while its column holds at most one end.
  static bool IsGood(int count) { return count <= 1; }
  bool IsSolved() const { return std::ranges::all_of(CountLights(), IsGood); }

  // The cell that a drop of `wire` at `point` takes, if any: the place within reach of the point,
  // the lowest row and there the first column winning, and refused when the wire would run off
  // the board or over another wire. Its own present cells do not count against it.
  std::optional<Cell> CheckWirePos(int wire, Vec2 point) const {
    std::optional<Cell> match;
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        const Vec2 place = PlaceOf(wire, {row, column});
        if (std::abs(point.x - place.x) < kReach && std::abs(point.y - place.y) < kReach) {
          match = Cell{row, column};
          break;
        }
      }
    }
    if (!match || !Fits(wire, *match)) return std::nullopt;
    const Grid covered = GetWireMatrix();
    for (int column = match->column; column < match->column + Length(wire); ++column) {
      const int there = covered.at(match->row - 1).at(column - 1);
      if (there != 0 && there != wire) return std::nullopt;
    }
    return match;
  }
  void Place(int wire, Cell at) { cells_.at(wire - 1) = at; }

  // A drag or drop point in the board's coordinates: whole units, within the borders.
  static Vec2 Clamp(Vec2 point) {
    return {std::clamp(std::floor(point.x), -kBorder, kBorder),
            std::clamp(std::floor(point.y), -kBorder, kBorder)};
  }
  // A wire flies back at 0.003 s a unit and onto a new place at 0.002 s, never under 0.1 s nor
  // over 0.4 s.
  static double FlightTime(Vec2 from, Vec2 to, bool returns) {
    const double distance = std::hypot(to.x - from.x, to.y - from.y);
    return std::clamp(distance * (returns ? 0.003 : 0.002), 0.1, 0.4);
  }

 private:
  static bool Covered(int wire) { return wire != 0; }
  static bool Fits(int wire, Cell at) { return at.column + Length(wire) - 1 <= kColumns; }

  std::array<Cell, kWires> cells_ = kStart;
};

}  // namespace wh::level3
