/*
 * Checks the rules of the suitcase scene without a level: which suitcase holds each half, when a
 * suitcase is empty, which two suitcases stand open, and what a click on a half does to the pick.
 * Suitcases, pairs and halves are numbered from 1, which leaves 0 for none.
 */
#include <gtest/gtest.h>

#include <set>

#include "levels/level3/ho_insidesuitcases/suitcase_rules.h"

namespace wh {
namespace {

using namespace level3::suitcases;

TEST(SuitcaseRulesTest, TheTwinsOfEveryPairLieInTwoSuitcases) {
  for (const std::string_view word : kItemNames) {
    SCOPED_TRACE(word);
    const int first = BoxOf(word, 1);
    const int second = BoxOf(word, 2);
    EXPECT_NE(first, 0);
    EXPECT_NE(second, 0);
    EXPECT_NE(first, second);
  }
  EXPECT_EQ(BoxOf("pen", 2), 5);
  EXPECT_EQ(PairOfHalf("hairdryer_2"), 11);
  EXPECT_EQ(FindPairInd("gloves"), 0);
  // A name that belongs to no pair gives 0; so does the bare word gloves above, as the gloves have
  // no twin.
  EXPECT_EQ(PairOfHalf("x"), 0);
}

TEST(SuitcaseRulesTest, ASuitcaseIsEmptyWhenAllFourOfItsPairsAreComplete) {
  Complete complete(kPairs, 0);
  // Suitcase 1: toothbrush, pill, toy, book.
  for (const int pair : {1, 7, 2}) complete[pair - 1] = 1;
  EXPECT_FALSE(CheckBoxForEmpty(1, complete));
  complete[11] = 1;
  EXPECT_TRUE(CheckBoxForEmpty(1, complete));
  EXPECT_FALSE(CheckBoxForEmpty(2, complete));
  EXPECT_TRUE(CheckBoxForEmpty(0, complete));
  // A list without entries counts as nothing complete, so the suitcase is not empty.
  EXPECT_FALSE(CheckBoxForEmpty(3, Complete{}));
}

TEST(SuitcaseRulesTest, AThirdSuitcaseShutsBothOpenOnesAndStandsAlone) {
  Slots slots;
  EXPECT_EQ(slots.Click(2).opened, 2);
  EXPECT_EQ(slots.Click(5).opened, 5);
  EXPECT_EQ(slots.open(), (std::array<int, 2>{2, 5}));
  const Slots::Change third = slots.Click(3);
  EXPECT_EQ(third.closed, (std::vector<int>{2, 5}));
  EXPECT_EQ(third.opened, 3);
  EXPECT_TRUE(third.both_closed);
  EXPECT_EQ(slots.open(), (std::array<int, 2>{3, 0}));

  const Slots::Change again = slots.Click(3);
  EXPECT_EQ(again.closed, (std::vector<int>{3}));
  EXPECT_EQ(again.opened, 0);
  EXPECT_FALSE(again.both_closed);
  EXPECT_EQ(slots.open(), (std::array<int, 2>{0, 0}));

  slots.Click(4);
  slots.Click(6);
  // Releasing 4 turns the slots from 4 and 6 into 0 and 6. The next suitcase takes the free first
  // slot and 6 stays open.
  slots.Release(4);
  EXPECT_EQ(slots.Click(1).opened, 1);
  EXPECT_EQ(slots.open(), (std::array<int, 2>{1, 6}));
}

TEST(SuitcaseRulesTest, OnlyTheTwinOfThePickedHalfMakesAPair) {
  using enum Selection::Outcome;
  Selection selection;
  EXPECT_EQ(selection.Choose("pen", 1), kSelected);
  EXPECT_EQ(selection.Choose("pen", 1), kCancelled);
  EXPECT_TRUE(selection.empty());
  EXPECT_EQ(selection.Choose("pen", 1), kSelected);
  EXPECT_EQ(selection.Choose("book", 2), kMoved);
  EXPECT_EQ(selection.word(), "book");
  // The other half of the pen now replaces the book as the pick, so the next click matches with
  // the halves in reverse order.
  EXPECT_EQ(selection.Choose("pen", 2), kMoved);
  EXPECT_EQ(selection.Choose("pen", 1), kMatched);
  EXPECT_TRUE(selection.empty());
}

}  // namespace
}  // namespace wh
