#include "levels/level3/mg_flowers/flower_path_rules.h"

#include <gtest/gtest.h>

namespace wh {
namespace {

using level3::FlowerPathRules;
using Rules = FlowerPathRules;

// Every complete path that stays within the limits, as slots from row 1 up.
void Paths(Rules rules, std::vector<std::vector<int>>& found, std::vector<int>& path) {
  if (rules.IsSolved()) return found.push_back(path);
  for (int slot : rules.OpenSlots()) {
    if (Rules::Refused(rules.Sum() + Rules::Worth(rules.open_row(), slot))) continue;
    Rules next = rules;
    next.Choose(slot);
    path.push_back(slot);
    Paths(next, found, path);
    path.pop_back();
  }
}

TEST(FlowerPathRulesTest, TheBoardHasItsCellsWhereTheyStand) {
  int cells = 0;
  for (int row = 1; row <= Rules::kRows; ++row) {
    for (int slot = 1; slot <= Rules::Slots(row); ++slot) cells += Rules::HasCell(row, slot);
    EXPECT_FALSE(Rules::HasCell(row, Rules::Slots(row) + 1));
  }
  EXPECT_EQ(cells, 69);
  EXPECT_EQ(Rules::Worth(1, 3), 2);
  EXPECT_EQ(Rules::Worth(1, 4), -3);
  EXPECT_EQ(Rules::CellAt(11, 1).kind, Rules::kNeutral);
  EXPECT_EQ(Rules::Worth(14, 1), -6);
  EXPECT_EQ(Rules::CellPos(1, 1), (Vec2{155, 225}));
  EXPECT_EQ(Rules::CellPos(2, 1), (Vec2{230, 140}));
  EXPECT_EQ(Rules::CellPos(14, 5), (Vec2{830, -880}));
}

TEST(FlowerPathRulesTest, EachRowOffersTheCellsThatTouchTheChoiceBelow) {
  EXPECT_EQ(Rules::NextSlots(1, 0), (std::vector<int>{3, 4}));
  // Above a six-slot row the cell to the upper left has the slot before.
  EXPECT_EQ(Rules::NextSlots(4, 3), (std::vector<int>{2, 3}));
  EXPECT_EQ(Rules::NextSlots(6, 1), (std::vector<int>{1}));
  EXPECT_EQ(Rules::NextSlots(6, 6), (std::vector<int>{5}));
  // Above a five-slot row, the same slot and the next.
  EXPECT_EQ(Rules::NextSlots(5, 5), (std::vector<int>{5, 6}));
  EXPECT_FALSE(Rules::GoesRight(2, 3, 2));
  EXPECT_TRUE(Rules::GoesRight(2, 3, 3));
  EXPECT_FALSE(Rules::GoesRight(3, 3, 3));
  EXPECT_TRUE(Rules::GoesRight(3, 3, 4));
}

TEST(FlowerPathRulesTest, TwelvePathsStayWithinTheLimits) {
  std::vector<std::vector<int>> found;
  std::vector<int> path;
  Paths(Rules(), found, path);
  EXPECT_EQ(found.size(), 12u);
  const std::vector<int> known = {3, 2, 2, 1, 2, 1, 2, 2, 3, 2, 2, 2, 2, 2};
  EXPECT_NE(std::ranges::find(found, known), found.end());
  Rules rules;
  for (int slot : known) rules.Choose(slot);
  EXPECT_TRUE(rules.IsSolved());
  EXPECT_EQ(rules.Sum(), 1);
}

TEST(FlowerPathRulesTest, BallsChangeOnlyWhereTheSumMoves) {
  using Run = Rules::Run;
  const auto same = [](Run a, Run b) {
    return a.from > a.to ? b.from > b.to : a.blue == b.blue && a.from == b.from && a.to == b.to;
  };
  const struct {
    int before, after;
    Run light, out;
  } kCases[] = {
      {0, 2, {true, 1, 2}, {true, 1, 0}},     {1, 3, {true, 2, 3}, {true, 1, 0}},
      {-1, 2, {true, 1, 2}, {false, 1, 1}},   {3, 1, {true, 1, 0}, {true, 2, 3}},
      {0, -2, {false, 1, 2}, {true, 1, 0}},   {2, -1, {false, 1, 1}, {true, 1, 2}},
      {-4, -1, {false, 1, 0}, {false, 2, 4}}, {-1, 0, {true, 1, 0}, {false, 1, 1}},
      {2, 2, {true, 1, 0}, {true, 1, 0}},
  };
  for (const auto& c : kCases) {
    const Rules::BallChange change = Rules::ChangeOf(c.before, c.after);
    EXPECT_TRUE(same(change.light, c.light)) << c.before << " to " << c.after;
    EXPECT_TRUE(same(change.put_out, c.out)) << c.before << " to " << c.after;
  }
}

TEST(FlowerPathRulesTest, ALayoutMustBeFourteenRowsOfAPlayablePath) {
  Rules begun;
  begun.Choose(3);
  begun.Choose(2);
  EXPECT_EQ(begun.ToLayout(), (Layout{3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(Rules::From(begun.ToLayout()));
  // A skip's fourteen ones stand on slots without cells and sum to -10, yet load.
  const auto skipped = Rules::From(Rules::Solved().ToLayout());
  ASSERT_TRUE(skipped);
  EXPECT_TRUE(skipped->IsSolved());
  EXPECT_EQ(skipped->Sum(), -10);
  for (const Layout& bad : {Layout{3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                            Layout{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                            Layout{3, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                            Layout{3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                            // +2 and then +4.
                            Layout{3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                            Layout{3, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                            Layout{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, -1},
                            Layout{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 6}, Layout{}}) {
    EXPECT_FALSE(Rules::From(bad));
  }
}

}  // namespace
}  // namespace wh
