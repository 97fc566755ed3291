/*
 * Plays the four-pane puzzle's rules without a level: a layout holds each pane's quarter turns, 0
 * to 3, and all zeros is solved. One test turns panes from the start to the solution, the other
 * loads layouts.
 */
#include "levels/level4/rm_outsidestation/station_window_rules.h"

#include <gtest/gtest.h>

namespace wh::level4 {
namespace {

TEST(StationWindowRulesTest, EachTurnIsAQuarterAndFourBringAPaneRound) {
  StationWindowRules glass;
  EXPECT_FALSE(glass.IsSolved());
  EXPECT_EQ(glass.ToLayout(), Layout({1, 3, 2, 1}));
  // Pane 2 starts at 3, so one turn wraps it to 0.
  glass.Turn(2);
  EXPECT_EQ(glass.TurnsOf(2), 0);
  for (int turn = 0; turn < 4; ++turn) glass.Turn(3);
  EXPECT_EQ(glass.TurnsOf(3), 2);
  // Panes that are not there change nothing.
  glass.Turn(0);
  glass.Turn(5);
  EXPECT_EQ(glass.ToLayout(), Layout({1, 0, 2, 1}));
  // Pane 2 already stands at 0; the others need 4 minus their count, as 1 + 3 wraps to 0.
  for (const auto& [pane, turns] : {std::pair{1, 3}, {3, 2}, {4, 3}}) {
    for (int turn = 0; turn < turns; ++turn) glass.Turn(pane);
  }
  EXPECT_TRUE(glass.IsSolved());
  EXPECT_EQ(glass, StationWindowRules::Solved());
}

TEST(StationWindowRulesTest, OnlyFourTurnsInRangeLoad) {
  EXPECT_EQ(StationWindowRules::From(Layout({0, 1, 2, 3}))->ToLayout(), Layout({0, 1, 2, 3}));
  EXPECT_TRUE(StationWindowRules::From(Layout({0, 0, 0, 0}))->IsSolved());
  // In turn: too few panes, a count above 3, a negative count, too many panes.
  for (const Layout& bad :
       {Layout({1, 2, 3}), Layout({0, 1, 2, 4}), Layout({-1, 0, 0, 0}), Layout({0, 0, 0, 0, 0})}) {
    EXPECT_FALSE(StationWindowRules::From(bad));
  }
}

}  // namespace
}  // namespace wh::level4
