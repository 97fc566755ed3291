/*
 * Checks the rules of the door lamps without a running level: ten lamps in two groups of five,
 * each wired to one partner in the other group. CheckPair turns two lamps into the pair number
 * that Light takes, and the lit pairs leave through ToLayout and come back through From.
 */
#include <gtest/gtest.h>

#include "levels/level3/rm_outsideinstitute/door_lamps_rules.h"

namespace wh {
namespace {

using level3::DoorLampsRules;

TEST(DoorLampsRulesTest, OnlyTheWiredLampsMakeAPairWithGroupOneFirst) {
  struct Case {
    int first, second, pair;
  };
  // Zero means no pair: 1 then 8 gives 1, but 8 then 1 gives 0, so the lamp of group one must come
  // first.
  for (const Case& c :
       {Case{1, 8, 1}, Case{2, 9, 2}, Case{3, 7, 3}, Case{4, 10, 4}, Case{5, 6, 5}, Case{8, 1, 0},
        Case{1, 9, 0}, Case{1, 0, 0}, Case{0, 8, 0}, Case{2, 3, 0}, Case{6, 5, 0}}) {
    EXPECT_EQ(DoorLampsRules::CheckPair(c.first, c.second), c.pair) << c.first << "-" << c.second;
  }
  for (int lamp = 1; lamp <= 10; ++lamp) {
    EXPECT_EQ(DoorLampsRules::GroupOf(lamp), lamp <= 5 ? 1 : 2) << lamp;
    const DoorLampsRules::Pair pair =
        DoorLampsRules::kRightPairs.at(DoorLampsRules::PairOf(lamp) - 1);
    EXPECT_TRUE(pair.first == lamp || pair.second == lamp) << lamp;
  }
}

TEST(DoorLampsRulesTest, TheDoorOpensWithTheFifthLitPair) {
  DoorLampsRules lamps;
  EXPECT_EQ(lamps.ToLayout(), (Layout{0, 0, 0, 0, 0}));
  for (const int pair : {3, 1, 5, 2}) {
    lamps.Light(pair);
    EXPECT_FALSE(lamps.IsSolved());
  }
  EXPECT_EQ(lamps.ToLayout(), (Layout{1, 1, 1, 0, 1}));
  // Lamp 7 is in pair 3, which is lit; lamp 10 is in pair 4, still dark.
  EXPECT_TRUE(lamps.IsLampLit(7));
  EXPECT_FALSE(lamps.IsLampLit(10));
  lamps.Light(4);
  EXPECT_TRUE(lamps.IsSolved());
  EXPECT_EQ(lamps, DoorLampsRules::Solved());
}

TEST(DoorLampsRulesTest, OnlyFiveFlagsOfZeroOrOneAreALayout) {
  EXPECT_EQ(DoorLampsRules::From(Layout{0, 1, 0, 0, 1})->ToLayout(), (Layout{0, 1, 0, 0, 1}));
  EXPECT_TRUE(DoorLampsRules::From(Layout{1, 1, 1, 1, 1})->IsSolved());
  // The last two are a bare number instead of a list, and a list in place of a flag.
  for (const Layout& wrong :
       {Layout{}, Layout{0, 0, 0, 0}, Layout{0, 0, 0, 0, 0, 0}, Layout{0, 2, 0, 0, 0},
        Layout{0, -1, 0, 0, 0}, Layout(1), Layout{Layout{0}, 0, 0, 0, 0}}) {
    EXPECT_FALSE(DoorLampsRules::From(wrong));
  }
}

}  // namespace
}  // namespace wh
