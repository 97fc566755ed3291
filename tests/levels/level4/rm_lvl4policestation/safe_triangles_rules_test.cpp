#include "levels/level4/rm_lvl4policestation/safe_triangles_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace wh::level4 {
namespace {

using Rules = SafeTrianglesRules;

// Each row can be answered from the picture alone: its numbers are the corners of exactly one
// small triangle, and that is the triangle it asks for. Every triangle is asked for once.
TEST(StationTrianglesRulesTest, EachRowNamesTheCornersOfItsOneTriangle) {
  std::set<int> asked;
  for (const Rules::Row& row : Rules::kRows) {
    Rules::Three shown = row.shown;
    std::ranges::sort(shown);
    EXPECT_EQ(shown, row.labels);
    int matches = 0;
    for (int triangle = 1; triangle <= Rules::kTriangles; ++triangle) {
      if (Rules::LabelsOf(triangle) == row.labels) {
        ++matches;
        EXPECT_EQ(triangle, row.triangle);
      }
    }
    EXPECT_EQ(matches, 1) << row.triangle;
    asked.insert(row.triangle);
  }
  EXPECT_EQ(asked.size(), static_cast<size_t>(Rules::kTriangles));
}

TEST(StationTrianglesRulesTest, OnlyTheCurrentRowsTriangleIsFound) {
  Rules board;
  EXPECT_EQ(board.CurrentRow(), 1);
  EXPECT_FALSE(board.Pick(1));
  EXPECT_TRUE(board.IsLeft(1));
  EXPECT_TRUE(board.Pick(Rules::kRows[0].triangle));
  EXPECT_FALSE(board.IsLeft(Rules::kRows[0].triangle));
  EXPECT_EQ(board.CurrentRow(), 2);
  // A found triangle is not found twice.
  EXPECT_FALSE(board.Pick(Rules::kRows[0].triangle));
  for (int row = 2; row <= Rules::kTriangles; ++row) {
    EXPECT_FALSE(board.IsSolved());
    EXPECT_TRUE(board.Pick(Rules::kRows[row - 1].triangle)) << row;
  }
  EXPECT_TRUE(board.IsSolved());
  EXPECT_EQ(board, Rules::Solved());
  EXPECT_EQ(board.CurrentRow(), 0);
}

// Any mix of found triangles plays on from the first row still open.
TEST(StationTrianglesRulesTest, SixteenFlagsLoadAndAnythingElseIsRefused) {
  std::vector<int> flags(Rules::kTriangles, 1);
  flags[Rules::kRows[0].triangle - 1] = 0;
  flags[Rules::kRows[2].triangle - 1] = 0;
  const auto loaded = Rules::From(flags);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->CurrentRow(), 2);
  EXPECT_EQ(loaded->ToLayout(), Layout(flags));
  EXPECT_EQ(Rules().ToLayout(), Layout(std::vector<int>(Rules::kTriangles, 1)));

  EXPECT_FALSE(Rules::From(std::vector<int>(15, 1)));
  std::vector<int> two = flags;
  two[4] = 2;
  EXPECT_FALSE(Rules::From(two));
  EXPECT_FALSE(Rules::From(Layout{}));
}

}  // namespace
}  // namespace wh::level4
