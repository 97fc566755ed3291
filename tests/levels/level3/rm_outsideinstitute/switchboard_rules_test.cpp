/*
 * Checks the switchboard puzzle without a running level: six wires of fixed lengths lie along five
 * rows of twelve columns, and a layout gives the row and column of each wire's left end, in wire
 * order. CountLights counts the wire ends in each column, and the board is solved when no column
 * has more than one. CheckWirePos turns a drop point into a cell or nothing, Place moves a wire,
 * and From refuses a layout whose wires overlap or leave the board.
 */
#include <gtest/gtest.h>

#include "levels/level3/rm_outsideinstitute/switchboard_rules.h"

namespace wh {
namespace {

using level3::SwitchboardRules;
using Cell = SwitchboardRules::Cell;
using Counts = SwitchboardRules::Counts;

// A layout that does not load is reported here, and the starting board stands in so that the test
// can go on without reading an empty optional.
SwitchboardRules Board(const Layout& layout) {
  const auto board = SwitchboardRules::From(layout);
  EXPECT_TRUE(board.has_value());
  return board.value_or(SwitchboardRules());
}

TEST(SwitchboardRulesTest, TheStartHasThreeCrowdedColumns) {
  const SwitchboardRules board;
  EXPECT_EQ(board.ToLayout(), (Layout{{1, 9}, {3, 10}, {2, 7}, {1, 2}, {5, 1}, {4, 3}}));
  // Both ends count: wire 4 runs from column 2 to 7, wire 5 from 1 to 7, and wire 3 starts at 7,
  // which makes three there.
  EXPECT_EQ(board.CountLights(), (Counts{1, 1, 1, 0, 0, 0, 3, 0, 1, 1, 2, 2}));
  for (int column = 1; column <= 12; ++column) {
    const bool crowded = column == 7 || column == 11 || column == 12;
    EXPECT_EQ(SwitchboardRules::IsGood(board.CountLights()[column - 1]), !crowded) << column;
  }
  EXPECT_FALSE(board.IsSolved());
  // Wire 6 covers row 4 from column 3 to 12, with its ends at both.
  const auto covered = board.GetWireMatrix();
  const auto ends = board.GetWireMatrixClean();
  // Indices start at 0, so [3][2] is row 4, column 3.
  EXPECT_EQ(covered[3][2], 6);
  EXPECT_EQ(covered[3][11], 6);
  EXPECT_EQ(covered[3][1], 0);
  EXPECT_EQ(ends[3][2], 6);
  EXPECT_EQ(ends[3][6], 0);
  EXPECT_EQ(ends[3][11], 6);
}

TEST(SwitchboardRulesTest, AnyLayoutWithOneEndInEachColumnIsSolved) {
  EXPECT_TRUE(SwitchboardRules::Solved().IsSolved());
  // Six wires have twelve ends, so with no column crowded each of the twelve holds exactly one.
  EXPECT_EQ(SwitchboardRules::Solved().CountLights(), (Counts{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_TRUE(Board({{1, 1}, {1, 6}, {2, 5}, {3, 7}, {4, 4}, {5, 2}}).IsSolved());
  // Every wire starting in column 1 crowds it.
  EXPECT_FALSE(Board({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 4}, {5, 1}}).IsSolved());
}

TEST(SwitchboardRulesTest, AWireStandsInTheMiddleOfItsRun) {
  // The second term of x is half the wire's run: 38 for wire 1 over three columns, 171 for wire 6
  // over ten.
  EXPECT_EQ(SwitchboardRules::PlaceOf(1, {1, 9}).x, 92 + 38);
  EXPECT_EQ(SwitchboardRules::PlaceOf(1, {1, 9}).y, -9 + 3);
  EXPECT_EQ(SwitchboardRules::PlaceOf(6, {4, 3}).x, -133 + 171);
  EXPECT_EQ(SwitchboardRules::PlaceOf(6, {4, 3}).y, 100 - 3);
}

TEST(SwitchboardRulesTest, ADropTakesThePlaceWithinReach) {
  const SwitchboardRules board;
  const auto at = [](int wire, Cell cell, double dx, double dy) {
    const Vec2 place = SwitchboardRules::PlaceOf(wire, cell);
    return Vec2{place.x + dx, place.y + dy};
  };
  struct Case {
    const char* what;
    int wire;
    Vec2 point;
    std::optional<Cell> expected;
  };
  // Reach is under 20 units on each axis by itself: 19 off on both still lands, 20 on one does
  // not. A wire's own cells do not block it, so wire 1 may shift from column 9 to 8, but from
  // column 11 it would need a column 13.
  const Case cases[] = {
      {"on a free place", 1, at(1, {2, 1}, 0, 0), Cell{2, 1}},
      {"19 units off", 1, at(1, {2, 1}, 19, -19), Cell{2, 1}},
      {"20 units off on one axis", 1, at(1, {2, 1}, -20, 0), std::nullopt},
      {"20 units off on the other", 1, at(1, {5, 10}, 0, 20), std::nullopt},
      {"along its own row over its own cells", 1, at(1, {1, 8}, 0, 0), Cell{1, 8}},
      {"its own place", 1, at(1, {1, 9}, 0, 0), Cell{1, 9}},
      {"past the last column", 1, at(1, {2, 11}, 0, 0), std::nullopt},
      {"the long wire at column 3", 6, at(6, {3, 1}, 0, 0), std::nullopt},
      {"the long wire at column 4", 6, at(6, {2, 4}, 0, 0), std::nullopt},
      {"over another wire", 2, at(2, {2, 6}, 0, 0), std::nullopt},
      {"between two rows: the lower one", 1, {-171, 12}, Cell{2, 1}},
      {"between two columns: the left one", 1, {-152, 30}, Cell{2, 1}},
      {"far from the board", 1, {-240, -240}, std::nullopt},
  };
  for (const Case& each : cases) {
    const auto found = board.CheckWirePos(each.wire, each.point);
    EXPECT_EQ(found.has_value(), each.expected.has_value()) << each.what;
    if (found && each.expected) {
      EXPECT_EQ(*found, *each.expected) << each.what;
    }
  }
  // The long wire fits from columns 1 to 3 on a free row.
  SwitchboardRules cleared;
  // Wire 3 leaves columns 7 to 11 of row 2 for 1 to 5 of row 3, clear of wire 2 at 10 to 12.
  cleared.Place(3, {3, 1});
  EXPECT_EQ(cleared.CheckWirePos(6, at(6, {2, 3}, 0, 0)), (Cell{2, 3}));
}

TEST(SwitchboardRulesTest, OnlyLayoutsOfTheBoardLoad) {
  struct Case {
    const char* what;
    Layout layout;
    bool loads;
  };
  // Wire lengths count too: wire 6 put at row 1, column 3 would run to column 12, across wires 4
  // and 1.
  const Case cases[] = {
      {"the skip layout", SwitchboardRules::Solved().ToLayout(), true},
      {"an unusual but sound one", Layout{{1, 1}, {1, 6}, {2, 5}, {3, 7}, {4, 4}, {5, 2}}, true},
      {"nothing", Layout{}, false},
      {"five wires", Layout{{1, 9}, {3, 10}, {2, 7}, {1, 2}, {5, 1}}, false},
      {"a sixth row", Layout{{1, 9}, {3, 10}, {2, 7}, {1, 2}, {6, 1}, {4, 3}}, false},
      {"a column 0", Layout{{1, 0}, {3, 10}, {2, 7}, {1, 2}, {5, 1}, {4, 3}}, false},
      {"a wire off the board", Layout{{1, 11}, {3, 10}, {2, 7}, {1, 2}, {5, 1}, {4, 3}}, false},
      {"two wires crossed", Layout{{1, 9}, {3, 10}, {2, 7}, {1, 2}, {5, 1}, {1, 3}}, false},
      {"a number for a pair", Layout{{1, 9}, 3, {2, 7}, {1, 2}, {5, 1}, {4, 3}}, false},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(SwitchboardRules::From(each.layout).has_value(), each.loads) << each.what;
  }
}

TEST(SwitchboardRulesTest, DropPointsAndFlights) {
  // Rounding goes down, not towards zero, so -3.2 becomes -4.
  EXPECT_EQ(SwitchboardRules::Clamp({12.7, -3.2}).x, 12);
  EXPECT_EQ(SwitchboardRules::Clamp({12.7, -3.2}).y, -4);
  EXPECT_EQ(SwitchboardRules::Clamp({400, -400}).x, 240);
  EXPECT_EQ(SwitchboardRules::Clamp({400, -400}).y, -240);
  EXPECT_DOUBLE_EQ(SwitchboardRules::FlightTime({0, 0}, {100, 0}, true), 0.3);
  EXPECT_DOUBLE_EQ(SwitchboardRules::FlightTime({0, 0}, {100, 0}, false), 0.2);
  // In proportion to the flights of 100 units, these two would take 0.03 and 0.6, so very short
  // and long flights do not keep that pace.
  EXPECT_DOUBLE_EQ(SwitchboardRules::FlightTime({0, 0}, {10, 0}, true), 0.1);
  EXPECT_DOUBLE_EQ(SwitchboardRules::FlightTime({0, 0}, {300, 0}, false), 0.4);
}

}  // namespace
}  // namespace wh
