/*
 * Exercises the fountain search's rules on their own, with no level running. A name becomes a list
 * number from 1 to 7, finding that number sets its flag, and the seven flags go out to a saved
 * Layout and back. Zero means no thing, both for an unlisted name and for the hint once nothing is
 * hidden.
 */
#include <gtest/gtest.h>

#include <optional>

#include "levels/level3/rm_terminal/fountain_search_rules.h"

namespace wh {
namespace {

using level3::FountainSearchRules;
using level3::FountainThing;

TEST(FountainSearchRulesTest, ThingsAreFoundInAnyOrderEachOnce) {
  FountainSearchRules search;
  EXPECT_EQ(search.ToLayout(), (Layout{0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(search.FirstHidden(), 1);
  EXPECT_TRUE(search.Find(FountainThing("ring")));
  EXPECT_FALSE(search.Find(FountainThing("ring")));
  EXPECT_TRUE(search.Find(FountainThing("earring")));
  // Flags keep the list's order, not the order of finding: the ring, found first, is number 7 and
  // sets the last flag.
  EXPECT_EQ(search.ToLayout(), (Layout{1, 0, 0, 0, 0, 0, 1}));
  // The hint goes to the first of the list still hidden, not to the next one found.
  EXPECT_EQ(search.FirstHidden(), 2);
  for (const char* name : {"wire", "watch", "feather", "lighter"})
    EXPECT_TRUE(search.Find(FountainThing(name)));
  EXPECT_FALSE(search.IsSolved());
  EXPECT_TRUE(search.Find(FountainThing("butterfly")));
  EXPECT_TRUE(search.IsSolved());
  EXPECT_EQ(search.FirstHidden(), 0);
  EXPECT_EQ(search.ToLayout(), FountainSearchRules::Solved().ToLayout());
}

TEST(FountainSearchRulesTest, OnlyTheListsNamesCount) {
  EXPECT_EQ(FountainThing("earring"), 1);
  EXPECT_EQ(FountainThing("ring"), 7);
  // Matching is exact and case-sensitive, so a name that merely contains "wire" or "ring" gives 0,
  // and finding 0 changes nothing.
  for (const char* name : {"", "bentwire", "Ring", "rings"}) {
    EXPECT_EQ(FountainThing(name), 0) << name;
    FountainSearchRules search;
    EXPECT_FALSE(search.Find(FountainThing(name))) << name;
    EXPECT_EQ(search.ToLayout(), FountainSearchRules().ToLayout());
  }
}

TEST(FountainSearchRulesTest, ASavedListOfSevenFlagsLoadsAndAnythingElseDoesNot) {
  // Gaps are valid because things may be found in any order.
  const std::optional<FountainSearchRules> unusual =
      FountainSearchRules::From({0, 1, 0, 1, 1, 0, 1});
  ASSERT_TRUE(unusual);
  EXPECT_EQ(unusual->FirstHidden(), 1);
  EXPECT_TRUE(unusual->IsFound(2));
  EXPECT_TRUE(FountainSearchRules::From({1, 1, 1, 1, 1, 1, 1})->IsSolved());
  // Length, values and nesting are each checked: six or eight flags, a 2, a -1 or a list in a
  // flag's place all fail.
  for (const Layout& bad : {Layout{}, Layout{0, 0, 0, 0, 0, 0}, Layout{0, 0, 0, 0, 0, 0, 0, 0},
                            Layout{0, 0, 2, 0, 0, 0, 0}, Layout{0, 0, -1, 0, 0, 0, 0}, Layout(1),
                            Layout{Layout{0}, 0, 0, 0, 0, 0, 0}}) {
    EXPECT_FALSE(FountainSearchRules::From(bad));
  }
}

}  // namespace
}  // namespace wh
