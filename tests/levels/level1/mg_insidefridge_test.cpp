/*
 * Tests the three boards of the fridge puzzle, from the refusal of bad saved layouts to full games
 * in the story and in replays. Moves are lists of cells that are turned into clicks on a grid, and
 * progress is read from the number of elements left. Since taking elements changes the board, a
 * list is good only from the position it was made for and in its own order. Loads, dead ends and
 * restarts are checked against the sizes of the full boards.
 */
#include "levels/level1/mg_insidefridge/inside_fridge_rules.h"
#include "levels/level1/replay_test.h"

namespace wh {
namespace {

using level1::FridgeRules;
using Cells = std::vector<FridgeRules::Cell>;

// clang-format off
const Cells kSolutions[] = {
    {{6, 4}, {8, 5}, {8, 3}, {8, 5}, {8, 2}, {8, 5}, {8, 9}, {8, 2}, {8, 10}},
    {{6, 5}, {4, 2}, {7, 1}, {4, 9}, {8, 10}, {4, 6}, {6, 4}, {7, 3}, {7, 7}, {8, 5}, {8, 1},
     {8, 9}, {8, 3}, {8, 5}, {8, 7}, {8, 9}},
    {{8, 6}, {2, 4}, {3, 7}, {4, 5}, {6, 4}, {7, 2}, {5, 1}, {7, 8}, {5, 9}, {6, 3}, {8, 1},
     {8, 1}, {8, 9}, {8, 7}, {8, 1}, {8, 10}, {8, 3}},
};
// Ten moves on the first board that end with elements left but no move possible.
const Cells kDeadEnd =
    {{1, 7}, {4, 8}, {7, 8}, {8, 4}, {6, 6}, {8, 7}, {6, 10}, {8, 9}, {7, 2}, {7, 2}};
// clang-format on
constexpr size_t kFullBoard[] = {56, 68, 88};

TEST(FridgeRulesTest, AMalformedLayoutIsRefused) {
  // The layout has the three boards as entries 0 to 2, then the number of the current board and
  // the touched flag.
  const std::vector<Layout> good = *FridgeRules(2).ToLayout().list();
  EXPECT_TRUE(FridgeRules::From(good));
  // A fourth board, a touched flag on an untouched board, a board that is no grid, and a board
  // before the current one that is not cleared.
  const std::vector<std::pair<size_t, Layout>> changes = {
      {3, 4},
      {4, false},
      {1, std::vector<int>(kFullBoard[2], 6)},
      {0, FridgeRules(1).ToLayout().list()->front()}};
  for (const auto& [entry, value] : changes) {
    // Each case starts from a fresh good copy, so exactly one entry is wrong and a refusal can be
    // put down to it.
    std::vector<Layout> bad = good;
    bad[entry] = value;
    EXPECT_FALSE(FridgeRules::From(bad)) << entry;
  }
}

class InsideFridgeTest : public ReplayTest {
 protected:
  void Enter() {
    SkipTo("win_insidefridge");
    StartIn("rm_store");
    GoToPlaceOf("win_insidefridge");
  }
  void Take(const Cells& cells) {
    for (const auto [row, column] : cells) {
      // The first element's place is asked for at each click, so one list may follow another
      // across a change of board. Rows and columns count from 1 at a pitch of 66: cell {6, 4} is
      // clicked 198 to the right of the first element and 330 below it.
      const Vec2 first = Obj("obj_insidefridge_elements").AbsolutePos();
      Do(Name("click {} {}\nsettle", first.x + 66 * (column - 1), first.y + 66 * (row - 1)));
    }
  }
  size_t Elements() { return Obj("obj_insidefridge_elements").children().size(); }
};

TEST_F(InsideFridgeTest, ThreeClearedBoardsGiveTheCornflakes) {
  Enter();
  Shot("fridge");
  Do("click obj_insidefridge_touch_cover\nsettle");
  EXPECT_TRUE(Heard("xx_cell"));
  Take(kSolutions[0]);
  // Only the first move of the second board is made, so the save falls in the middle of a board;
  // the rest of the list follows after the load.
  Take({kSolutions[1].front()});
  const size_t left = Elements();

  Resume();
  GoToPlaceOf("win_insidefridge");
  EXPECT_EQ(Elements(), left);
  Take({kSolutions[1].begin() + 1, kSolutions[1].end()});
  Shot("fridge_last_board");
  Take(kSolutions[2]);
  EXPECT_TRUE(state().noskipgames.contains("win_insidefridge"));

  // This load falls between the win and the taking of the prize, which must still be there to
  // take.
  Resume();
  GoToPlaceOf("get_packwithcornflakes");
  Shot("fridge_won");
  Play({"get_packwithcornflakes"});
  EXPECT_EQ(status().room, "rm_store");
  EXPECT_TRUE(Holds("inv_packwithcornflakes"));
  EXPECT_FALSE(Obj("gmg_store_insidefridge"));
}

TEST_F(InsideFridgeTest, ADeadEndOrAResetRestartsOnlyTheCurrentBoard) {
  Enter();
  Take(kDeadEnd);
  // All 56 elements are back: with no move left the board starts again by itself.
  EXPECT_EQ(Elements(), kFullBoard[0]);
  EXPECT_TRUE(Heard("all_diss"));

  Take(kSolutions[0]);
  // The solved board made sounds of its own; they are cleared so that the silence of the next two
  // steps can be checked.
  mixer_.played.clear();
  Take({{1, 6}});  // it has no equal neighbour
  PressReset();
  // Nothing was taken, so neither the click on a lone element nor the reset of an untouched board
  // may make its sound.
  EXPECT_FALSE(Heard("insidefridge_click"));
  EXPECT_FALSE(Heard("all_diss"));

  Take({{6, 5}});
  // The board's own button and the general reset must do the same: bring back the 68 elements of
  // the second board and not the 56 of the first.
  Do("click spr_insidefridge_buttons_restart\nsettle");
  EXPECT_EQ(Elements(), kFullBoard[1]);
  Take({{6, 5}});
  PressReset();
  EXPECT_EQ(Elements(), kFullBoard[1]);
}

TEST_F(InsideFridgeTest, ASkipWinsAndTheRestartButtonIsDeadAfterwards) {
  Enter();
  SkipPuzzle();
  EXPECT_TRUE(state().playedgames.contains("win_insidefridge"));
  EXPECT_TRUE(state().noskipgames.empty());

  Click("spr_insidefridge_buttons_restart");
  // A restart after the win must not start anything that keeps the input locked, or the prize
  // could not be taken.
  EXPECT_FALSE(status().locked);
  Play({"get_packwithcornflakes"});
}

TEST_F(InsideFridgeTest, EachReplayStartsOnTheFirstBoardAndLeavesTheStoryAlone) {
  StartOnPageOf("mg_insidefridge");
  const auto begin = [this] {
    BeginReplay();
    // Checked at each start, this shows that neither a replay given up on the second board nor a
    // finished one is carried over.
    EXPECT_EQ(Elements(), kFullBoard[0]);
    EXPECT_EQ(Obj("spr_insidefridge_buttons_2").alpha(), 1);
    EXPECT_FALSE(CanClick("obj_insidefridge_touch_cover"));
  };

  begin();
  Take(kSolutions[0]);
  Shot("fridge_replay");
  GiveUpReplay("grm_insidefridge_store");
  for (int round = 0; round < 2; ++round) {
    begin();
    // Goes through all three boards without a break, so each cleared board must bring up the next
    // by itself.
    for (const Cells& solution : kSolutions) Take(solution);
    CloseResult();
  }
  ExpectStoryUntouched();
}

}  // namespace
}  // namespace wh
