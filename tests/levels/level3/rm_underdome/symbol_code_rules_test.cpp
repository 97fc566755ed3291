/*
 * Checks the five-symbol code entry as plain rules, without the engine. Entries are built by
 * pressing keys in order or restored from a saved layout, then read back as a layout of five
 * slots, where -1 marks a slot not yet filled. The code is 3, 5, 4, 1, 9.
 */
#include "levels/level3/rm_underdome/symbol_code_rules.h"

#include <gtest/gtest.h>

namespace wh {
namespace {

using level3::SymbolCodeRules;

SymbolCodeRules Entered(std::initializer_list<int> keys) {
  SymbolCodeRules code;
  for (const int key : keys) code.Press(key);
  return code;
}

TEST(SymbolCodeRulesTest, TheStartIsEmptyAndTheCodeSolvesIt) {
  EXPECT_EQ(SymbolCodeRules().ToLayout(), (Layout{-1, -1, -1, -1, -1}));
  EXPECT_EQ(SymbolCodeRules().Current(), 1);
  EXPECT_EQ(SymbolCodeRules().NextKey(), 3);
  const SymbolCodeRules code = Entered({3, 5, 4, 1, 9});
  EXPECT_TRUE(code.IsSolved());
  EXPECT_FALSE(code.IsWrong());
  EXPECT_EQ(code, SymbolCodeRules::Solved());
  // The position counts from 1 and moves past the last slot once the entry is full.
  EXPECT_EQ(code.Current(), 6);
}

TEST(SymbolCodeRulesTest, EachPressIsCheckedAgainstTheCodeSoFar) {
  // The next key follows from how many were pressed, not from whether they were right: after a
  // lone 1 it is still 5, the second symbol. A full wrong entry keeps giving 9.
  const struct {
    std::initializer_list<int> keys;
    bool wrong;
    int next_key;
  } cases[] = {
      {{3}, false, 5},   {{3, 5}, false, 4},   {{3, 5, 4, 1}, false, 9},   {{1}, true, 5},
      {{3, 3}, true, 4}, {{3, 5, 1}, true, 1}, {{3, 5, 4, 1, 8}, true, 9},
  };
  for (const auto& [keys, wrong, next_key] : cases) {
    const SymbolCodeRules code = Entered(keys);
    EXPECT_EQ(code.IsWrong(), wrong) << code.Current();
    EXPECT_FALSE(code.IsSolved());
    EXPECT_EQ(code.NextKey(), next_key) << code.Current();
  }
}

TEST(SymbolCodeRulesTest, APressOnAFullEntryChangesNothing) {
  SymbolCodeRules code = Entered({3, 5, 4, 1, 8});
  // Even the right last symbol does not replace the 8.
  code.Press(9);
  EXPECT_EQ(code.ToLayout(), (Layout{3, 5, 4, 1, 8}));
}

TEST(SymbolCodeRulesTest, ASavedEntryComesBackAndAMalformedOneIsRefused) {
  // A wrong symbol such as 7 is still well formed, so it loads.
  for (const Layout& good : {Layout{-1, -1, -1, -1, -1}, Layout{3, 5, -1, -1, -1},
                             Layout{7, -1, -1, -1, -1}, Layout{3, 5, 4, 1, 9}}) {
    const auto code = SymbolCodeRules::From(good);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->ToLayout(), good);
  }
  // Refused are a gap before a filled slot, keys outside 1 to 9 other than -1, and any length but
  // five.
  for (const Layout& bad :
       {Layout{3, -1, 5, -1, -1}, Layout{0, -1, -1, -1, -1}, Layout{10, -1, -1, -1, -1},
        Layout{-2, -1, -1, -1, -1}, Layout{3, 5, 4, 1}, Layout{3, 5, 4, 1, 9, 2}, Layout{},
        Layout{{3}, -1, -1, -1, -1}, Layout(3)}) {
    EXPECT_FALSE(SymbolCodeRules::From(bad));
  }
}

}  // namespace
}  // namespace wh
