/*
 * Checks the rules of a search for six things without an engine or level: which finds count, which
 * thing is reported as still hidden, and which saved layouts are accepted.
 */
#include <gtest/gtest.h>

#include "story/search_rules.h"

namespace wh {
namespace {

using SixThings = SearchRules<6>;

TEST(SearchRulesTest, OnlyAThingStillLyingAboutCanBeFound) {
  SixThings search;
  // Things are numbered from 1 to 6, so these lie just outside, and a refused find must leave the
  // layout as it was.
  for (const int number : {0, -1, 7}) {
    EXPECT_FALSE(search.Find(number)) << number;
    EXPECT_EQ(search.ToLayout(), SixThings().ToLayout()) << number;
  }
  EXPECT_TRUE(search.Find(6));
  EXPECT_FALSE(search.Find(6));
  EXPECT_EQ(search.ToLayout(), (Layout{0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(search.FirstHidden(), 1);
  for (const int number : {1, 2, 3, 4}) EXPECT_TRUE(search.Find(number));
  EXPECT_EQ(search.FirstHidden(), 5);
  EXPECT_FALSE(search.IsSolved());
  EXPECT_TRUE(search.Find(5));
  EXPECT_TRUE(search.IsSolved());
  // With numbers starting at 1, 0 is free to mean that nothing is left to find.
  EXPECT_EQ(search.FirstHidden(), 0);
  EXPECT_EQ(search.ToLayout(), SixThings::Solved().ToLayout());
}

TEST(SearchRulesTest, ASavedLayoutHoldsOneFlagAThing) {
  EXPECT_TRUE(SixThings::From({1, 0, 1, 0, 0, 1})->IsFound(3));
  for (const Layout& bad : {Layout{0, 0, 0, 0, 0, 0, 0}, Layout{0, 0, 0, 0, 0}, Layout{}}) {
    EXPECT_FALSE(SixThings::From(bad));
  }
}

}  // namespace
}  // namespace wh
