/*
 * Checks the search's rules without a level: finds set one flag per thing, the flags decide the
 * hint and the win, and a layout restores them, while flight times depend on distance alone.
 */
#include <gtest/gtest.h>

#include "levels/level3/rm_outsideinstitute/undertent_rules.h"

namespace wh {
namespace {

using level3::UndertentRules;

TEST(UndertentRulesTest, ThingsAreFoundInAnyOrderAndTheHintTakesTheLowestLeft) {
  UndertentRules search;
  EXPECT_EQ(search.ToLayout(), (Layout{0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(search.FirstToFind(), 1);
  EXPECT_TRUE(search.Find(3));
  // A repeated find and a number past the seventh both return false, so a caller can tell them
  // from a fresh find.
  EXPECT_FALSE(search.Find(3));
  EXPECT_FALSE(search.Find(8));
  EXPECT_EQ(search.FirstToFind(), 1);
  EXPECT_TRUE(search.Find(1));
  EXPECT_EQ(search.FirstToFind(), 2);
  // With 1 and 3 already found, these four leave only 5.
  for (const int object : {7, 2, 6, 4}) search.Find(object);
  EXPECT_EQ(search.FirstToFind(), 5);
  EXPECT_FALSE(search.IsSolved());
  search.Find(5);
  EXPECT_TRUE(search.IsSolved());
  EXPECT_EQ(search, UndertentRules::Solved());
  // Once all are found the hint stays on the first.
  EXPECT_EQ(search.FirstToFind(), 1);
  EXPECT_EQ(search.ToLayout(), (Layout{1, 1, 1, 1, 1, 1, 1}));
}

TEST(UndertentRulesTest, FlightsTake3msAUnitAndASecondAtMost) {
  EXPECT_DOUBLE_EQ(UndertentRules::FlightTime(1), 1);
  // Below the cap, time is distance times 0.003: 0.340 s means about 113 units.
  EXPECT_NEAR(UndertentRules::FlightTime(3), 0.340, 0.001);
  EXPECT_NEAR(UndertentRules::FlightTime(4), 0.611, 0.001);
  EXPECT_NEAR(UndertentRules::FlightTime(7), 0.749, 0.001);
  EXPECT_DOUBLE_EQ(UndertentRules::GetTimeBetweenTwoPoints({0, 0}, {0, 0}), 0);
}

TEST(UndertentRulesTest, OnlySevenFlagsLoad) {
  EXPECT_EQ(UndertentRules::From(Layout{1, 0, 1, 0, 0, 0, 1})->ToLayout(),
            (Layout{1, 0, 1, 0, 0, 0, 1}));
  EXPECT_TRUE(UndertentRules::From(Layout{1, 1, 1, 1, 1, 1, 1})->IsSolved());
  // Wrong lengths, a flag of 2 and a nested list are each refused whole, not repaired.
  for (const Layout& bad :
       {Layout{}, Layout{0, 0, 0, 0, 0, 0}, Layout{0, 0, 0, 0, 0, 0, 0, 0},
        Layout{0, 0, 2, 0, 0, 0, 0}, Layout{0, 0, {0}, 0, 0, 0, 0}, Layout{3}}) {
    EXPECT_FALSE(UndertentRules::From(bad).has_value());
  }
}

}  // namespace
}  // namespace wh
