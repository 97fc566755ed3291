/*
 * Checks the desk code's rules on their own: digits typed one by one against 1 9 5 6, and saved
 * layouts accepted or refused. A layout holds the one-based place of the next digit, then four
 * slots, 0 where nothing is typed.
 */
#include <gtest/gtest.h>

#include "levels/level2/rm_policestation/desk_code_rules.h"

namespace wh {
namespace {

using level2::DeskCodeRules;

TEST(DeskCodeRulesTest, EachDigitIsTestedAsItIsTyped) {
  DeskCodeRules code;
  EXPECT_EQ(code.ToLayout(), (Layout{1, {0, 0, 0, 0}}));
  EXPECT_EQ(code.NextRightDigit(), 1);
  code.Type(1);
  code.Type(9);
  EXPECT_EQ(code.Display(), "1 9");
  EXPECT_FALSE(code.IsWrongAt(2));
  EXPECT_EQ(code.NextRightDigit(), 5);
  code.Type(4);
  EXPECT_TRUE(code.IsWrongAt(3));
  EXPECT_EQ(code.ToLayout(), (Layout{4, {1, 9, 4, 0}}));

  DeskCodeRules right;
  // The 7 comes when all four slots are full, and must change nothing.
  for (const int digit : {1, 9, 5, 6, 7}) right.Type(digit);
  EXPECT_TRUE(right.IsSolved());
  EXPECT_EQ(right, DeskCodeRules::Solved());
  EXPECT_EQ(right.ToLayout(), (Layout{5, {1, 9, 5, 6}}));
}

TEST(DeskCodeRulesTest, ASavedEntryIsCheckedAndMayEndOnAWrongDigit) {
  // Saved in the moment between a wrong digit and its test.
  for (const Layout& good :
       {Layout{1, {0, 0, 0, 0}}, Layout{3, {1, 9, 0, 0}}, Layout{2, {7, 0, 0, 0}},
        Layout{5, {1, 9, 5, 4}}, Layout{5, {1, 9, 5, 6}}}) {
    EXPECT_TRUE(DeskCodeRules::From(good)) << testing::PrintToString(good.list()->size());
  }
  // A wrong digit may only be the last one typed, so 2 9 5 is refused while a lone 7 passes; place
  // 2 with slots 0 3 lacks its first digit.
  for (const Layout& bad : {Layout{}, Layout{0, {0, 0, 0, 0}}, Layout{6, {1, 9, 5, 6}},
                            Layout{1, {0, 0, 0}}, Layout{2, {0, 3, 0, 0}}, Layout{4, {2, 9, 5, 0}},
                            Layout{3, {1, 10, 0, 0}}, Layout{{1, 9}, {0, 0, 0, 0}}}) {
    EXPECT_FALSE(DeskCodeRules::From(bad));
  }
  EXPECT_TRUE(DeskCodeRules::From(Layout{5, {1, 9, 5, 4}})->IsWrongAt(4));
}

}  // namespace
}  // namespace wh
