/*
 * Checks the picture puzzle's rules without running a level. A layout lists the piece in each
 * slot, and every press changes that list in place. The presses are tested by their results, by a
 * known solution and by a search for a shorter one; saved layouts go through From, which gives an
 * empty result for a list it refuses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

#include "levels/level3/rm_insidetent/safe_box_rules.h"

namespace wh {
namespace {

using level3::SafeBoxRules;

std::vector<int> PiecesOf(const SafeBoxRules& box) {
  std::vector<int> pieces;
  for (int slot = 1; slot <= 9; ++slot) pieces.push_back(box.piece(slot));
  return pieces;
}

TEST(SafeBoxRulesTest, AButtonTurnsItsQuarterClockwise) {
  SafeBoxRules box;
  EXPECT_EQ(box.ToLayout(), (Layout{4, 8, 6, 9, 3, 7, 2, 5, 1}));
  box.Press(1);
  // Button 1 turns slots 1, 2, 5 and 4: piece 4 goes from slot 1 to 2, 8 from 2 to 5, 3 from 5 to
  // 4, and 9 from 4 to 1.
  EXPECT_EQ(box.ToLayout(), (Layout{9, 4, 6, 3, 8, 7, 2, 5, 1}));
  EXPECT_EQ(box.SlotOf(8), 5);
  for (int button = 1; button <= 4; ++button) {
    SafeBoxRules turned;
    for (int press = 0; press < 4; ++press) {
      turned.Press(button);
      EXPECT_EQ(turned == SafeBoxRules(), press == 3) << "button " << button;
    }
  }
}

TEST(SafeBoxRulesTest, NinePressesSolveTheStartAndNoFewerDo) {
  SafeBoxRules box;
  for (const int button : {2, 3, 2, 3, 1, 4, 4, 1, 1}) {
    EXPECT_FALSE(box.IsSolved());
    box.Press(button);
  }
  EXPECT_TRUE(box.IsSolved());
  EXPECT_EQ(box, SafeBoxRules::Solved());

  std::deque<std::pair<SafeBoxRules, int>> queue = {{SafeBoxRules(), 0}};
  std::set<std::vector<int>> seen = {PiecesOf(SafeBoxRules())};
  int shortest = 0;
  while (!queue.empty() && shortest == 0) {
    // This has to be a copy, because pop_front destroys the front entry. Taking entries in order
    // of depth makes the first solved layout a shortest one.
    const auto [at, depth] = queue.front();
    queue.pop_front();
    for (int button = 1; button <= 4 && shortest == 0; ++button) {
      SafeBoxRules next = at;
      next.Press(button);
      if (!seen.insert(PiecesOf(next)).second) continue;
      if (next.IsSolved()) shortest = depth + 1;
      queue.push_back({next, depth + 1});
    }
  }
  EXPECT_EQ(shortest, 9);
}

TEST(SafeBoxRulesTest, ASavedLayoutIsEachPieceOnce) {
  EXPECT_EQ(SafeBoxRules::From(Layout{4, 8, 6, 9, 3, 7, 2, 5, 1}), SafeBoxRules());
  // Sound, though no press leads there from the start.
  const Layout swapped{2, 1, 3, 4, 5, 6, 7, 8, 9};
  ASSERT_TRUE(SafeBoxRules::From(swapped));
  EXPECT_EQ(SafeBoxRules::From(swapped)->ToLayout(), swapped);
  for (const Layout& bad :
       {Layout{}, Layout{1, 2, 3, 4, 5, 6, 7, 8}, Layout{1, 2, 3, 4, 5, 6, 7, 8, 9, 1},
        Layout{1, 1, 3, 4, 5, 6, 7, 8, 9}, Layout{0, 2, 3, 4, 5, 6, 7, 8, 9},
        Layout{10, 2, 3, 4, 5, 6, 7, 8, 9}, Layout{{1}, 2, 3, 4, 5, 6, 7, 8, 9}}) {
    EXPECT_FALSE(SafeBoxRules::From(bad));
  }
}

}  // namespace
}  // namespace wh
