/*
 * Checks the rules of the tile lock without a level. Nine tiles stand on a board of five rows and
 * five columns, and a push from one tile moves its neighbours one cell away while the tile itself
 * stays. The same PushFrom drives the single pushes, the known solution and the search for a
 * shorter one. Layouts list a row and column for each tile in order of number, and From refuses
 * those that cannot stand on the board.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "levels/level3/rm_insidetent/safe_tiles_rules.h"

namespace wh {
namespace {

using level3::SafeTilesRules;
using Cell = SafeTilesRules::Cell;
using Flags = SafeTilesRules::Flags;

// Plays the pushes in order from the start; one that moves nothing passes unnoticed.
SafeTilesRules After(std::initializer_list<int> pushes) {
  SafeTilesRules board;
  for (const int tile : pushes) board.PushFrom(tile);
  return board;
}

TEST(SafeTilesRulesTest, OnlyTheMiddleOfEachEdgeOfTheBlockCanPushAtTheStart) {
  const SafeTilesRules board;
  EXPECT_EQ(board.ToLayout(),
            (Layout{{2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 3}, {3, 4}, {4, 2}, {4, 3}, {4, 4}}));
  // Entries 0 and 2 stand for up and down, 1 and 3 for left and right. Tile 2 can send 1 to {2, 1}
  // and 3 to {2, 5}, but not 5 down, as 8 is behind it.
  const Flags none{}, sideways{false, true, false, true}, upright{true, false, true, false};
  for (int tile = 1; tile <= 9; ++tile) {
    const Flags expected = tile == 2 || tile == 8   ? sideways
                           : tile == 4 || tile == 6 ? upright
                                                    : none;
    EXPECT_EQ(board.CountArrows(tile), expected) << "tile " << tile;
    EXPECT_FALSE(board.IsLit(tile)) << "tile " << tile;
  }
  // A crossed cell and a cell off the board give the same answer.
  EXPECT_EQ(board.CheckTilePos({1, 3}), SafeTilesRules::kBlocked);
  EXPECT_EQ(board.CheckTilePos({0, 2}), SafeTilesRules::kBlocked);
  EXPECT_EQ(board.CheckTilePos({1, 2}), SafeTilesRules::kFree);
  EXPECT_EQ(board.CheckTilePos({3, 3}), SafeTilesRules::kTile);
  EXPECT_EQ(board.FindTile({4, 3}), 8);
}

TEST(SafeTilesRulesTest, APushMovesTheNeighboursAndLightsTheLoneOnes) {
  SafeTilesRules board;
  const auto pushes = board.PushFrom(6);
  ASSERT_EQ(pushes.size(), 2u);
  EXPECT_EQ(pushes[0].tile, 3);
  EXPECT_EQ(pushes[0].to, (Cell{1, 4}));
  EXPECT_EQ(pushes[1].tile, 9);
  EXPECT_EQ(pushes[1].to, (Cell{5, 4}));
  EXPECT_EQ(board.cell(6), (Cell{3, 4}));
  EXPECT_TRUE(board.IsLit(3));
  EXPECT_TRUE(board.IsLit(9));
  // Tile 6 stands on a marked cell, but with tiles beside it.
  EXPECT_FALSE(board.IsLit(6));
  // A tile with nothing to push moves nothing.
  EXPECT_TRUE(board.PushFrom(5).empty());
}

TEST(SafeTilesRulesTest, TwoPushesCanLeaveNoPushAtAll) {
  EXPECT_FALSE(After({2}).CheckForReset());
  // The pushes send 1, 3, 7 and 9 out to the side columns. The five tiles left form a cross whose
  // arms have crossed cells behind them, so nothing can move.
  EXPECT_TRUE(After({2, 8}).CheckForReset());
}

TEST(SafeTilesRulesTest, SevenPushesSolveTheStartAndNoFewerDo) {
  // After six pushes only 7 and 8 are off their marks, at {4, 2} and {4, 4}; tile 5 between them
  // at {4, 3} sends them to {4, 1} and {4, 5}.
  EXPECT_TRUE(After({6, 2, 7, 4, 1, 4, 5}).IsSolved());
  EXPECT_FALSE(After({6, 2, 7, 4, 1, 4}).IsSolved());

  // Breadth first from the start: no layout within six pushes is solved.
  std::set<std::vector<int>> seen;
  // Columns stay below 10, so each cell has its own number: {2, 4} gives 24. The tiles keep their
  // order, so two boards with the same cells filled by different tiles count as different.
  const auto key = [](const SafeTilesRules& board) {
    std::vector<int> cells;
    for (int tile = 1; tile <= 9; ++tile)
      cells.push_back(board.cell(tile).row * 10 + board.cell(tile).column);
    return cells;
  };
  std::deque<std::pair<SafeTilesRules, int>> queue = {{SafeTilesRules(), 0}};
  seen.insert(key(SafeTilesRules()));
  int shortest = 0;
  while (!queue.empty() && shortest == 0) {
    const auto [board, depth] = queue.front();
    queue.pop_front();
    for (int tile = 1; tile <= 9; ++tile) {
      SafeTilesRules next = board;
      // The order matters: a push that moves nothing is dropped before its key is tried, and
      // insert both tests and records the layout.
      if (next.PushFrom(tile).empty() || !seen.insert(key(next)).second) continue;
      if (next.IsSolved()) {
        shortest = depth + 1;
        // This leaves only the loop over the tiles; the outer loop ends because shortest is no
        // longer 0.
        break;
      }
      queue.push_back({next, depth + 1});
    }
  }
  EXPECT_EQ(shortest, 7);
}

TEST(SafeTilesRulesTest, ASavedLayoutIsNineDifferentCellsOnTheBoard) {
  EXPECT_EQ(SafeTilesRules::From(SafeTilesRules().ToLayout()), SafeTilesRules());
  EXPECT_TRUE(SafeTilesRules::From(SafeTilesRules::Solved().ToLayout())->IsSolved());
  // Unreachable but sound: five tiles on marked cells, the rest anywhere free.
  const Layout five{{1, 4}, {2, 1}, {2, 5}, {4, 1}, {4, 5}, {1, 1}, {5, 5}, {3, 3}, {5, 1}};
  ASSERT_TRUE(SafeTilesRules::From(five));
  EXPECT_EQ(SafeTilesRules::From(five)->ToLayout(), five);
  for (const Layout& bad : {
           // In turn: no tiles, eight, ten, a cell used twice, a crossed cell, row 6, row 0, a
           // cell without a column, and plain numbers instead of cells.
           Layout{},
           Layout{{2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 3}, {3, 4}, {4, 2}, {4, 3}},
           Layout{{2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 3}, {3, 4}, {4, 2}, {4, 3}, {4, 4}, {1, 1}},
           Layout{{2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 3}, {3, 4}, {4, 2}, {4, 3}, {2, 2}},
           Layout{{2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 3}, {3, 4}, {4, 2}, {4, 3}, {1, 3}},
           Layout{{2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 3}, {3, 4}, {4, 2}, {4, 3}, {6, 4}},
           Layout{{2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 3}, {3, 4}, {4, 2}, {4, 3}, {0, 4}},
           Layout{{2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 3}, {3, 4}, {4, 2}, {4, 3}, {4}},
           Layout{1, 2, 3, 4, 5, 6, 7, 8, 9},
       }) {
    EXPECT_FALSE(SafeTilesRules::From(bad));
  }
}

}  // namespace
}  // namespace wh
