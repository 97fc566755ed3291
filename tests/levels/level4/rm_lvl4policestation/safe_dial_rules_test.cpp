#include "levels/level4/rm_lvl4policestation/safe_dial_rules.h"

#include <gtest/gtest.h>

namespace wh::level4 {
namespace {

// Turns the knob `steps` times one way.
void TurnTimes(SafeDialRules& dial, int step, int times) {
  for (int i = 0; i < times; ++i) dial.Turn(step);
}

TEST(StationDialRulesTest, TheKnobSetsTheMarkedDigitAndARightOneMovesTheMarkerOn) {
  SafeDialRules dial;
  EXPECT_EQ(dial.Current(), 1);
  // Back from 0 wraps to 9, then 8: the first digit.
  EXPECT_FALSE(dial.Turn(-1));
  EXPECT_EQ(dial.digit(1), 9);
  EXPECT_TRUE(dial.Turn(-1));
  EXPECT_EQ(dial.ToLayout(), (Layout{8, 0, 0, 0, 8}));
  EXPECT_EQ(dial.Current(), 2);
  // Passing 7 on the way to 6 leaves 7 on the second digit for a moment.
  EXPECT_FALSE(dial.Turn(-1));
  EXPECT_EQ(dial.digit(2), 7);
  EXPECT_TRUE(dial.Turn(-1));
  EXPECT_EQ(dial.Current(), 3);
  // The third digit repeats the second: the knob goes once round.
  TurnTimes(dial, 1, 9);
  EXPECT_FALSE(dial.IsSolved());
  EXPECT_TRUE(dial.Turn(1));
  EXPECT_EQ(dial.Current(), 4);
  TurnTimes(dial, -1, 3);
  EXPECT_TRUE(dial.Turn(-1));
  EXPECT_TRUE(dial.IsSolved());
  EXPECT_EQ(dial.ToLayout(), (Layout{8, 6, 6, 2, 2}));
  // A solved dial no longer turns.
  EXPECT_FALSE(dial.Turn(1));
  EXPECT_EQ(dial.knob(), 2);
}

TEST(StationDialRulesTest, TheHintTakesTheShorterWayRound) {
  struct Case {
    Layout saved;
    int towards;
  };
  // The first digit wants 8; the second 6.
  for (const Case& each :
       {Case{{0, 0, 0, 0, 0}, -1}, Case{{0, 0, 0, 0, 5}, 1}, Case{{0, 0, 0, 0, 4}, 1},
        Case{{0, 0, 0, 0, 3}, -1}, Case{{8, 0, 0, 0, 8}, -1}, Case{{8, 0, 0, 0, 1}, -1},
        Case{{8, 0, 0, 0, 0}, -1}, Case{{8, 6, 0, 0, 6}, -1}}) {
    EXPECT_EQ(SafeDialRules::From(each.saved)->Towards(), each.towards);
  }
}

TEST(StationDialRulesTest, OnlyFiveNumbersFromZeroToNineLoad) {
  EXPECT_TRUE(SafeDialRules::From(Layout{8, 6, 0, 0, 3}));
  EXPECT_TRUE(SafeDialRules::From(Layout{9, 9, 9, 9, 9}));
  EXPECT_FALSE(SafeDialRules::From(Layout{0, 0, 0, 0}));
  EXPECT_FALSE(SafeDialRules::From(Layout{0, 0, 0, 0, 10}));
  EXPECT_FALSE(SafeDialRules::From(Layout{0, 0, -1, 0, 0}));
  EXPECT_FALSE(SafeDialRules::From(Layout{}));
  EXPECT_EQ(SafeDialRules::From(SafeDialRules::Solved().ToLayout()), SafeDialRules::Solved());
}

}  // namespace
}  // namespace wh::level4
