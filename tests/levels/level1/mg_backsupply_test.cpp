/*
 * Tests the current puzzle first as bare rules, then on screen in the story and in replays. The
 * rules tests build boards from quarter turns and compare what Trace reaches. The screen tests
 * share a solver that keeps its own rules board in step with the clicks, so it must begin with the
 * shown board in its starting position. Loads, resets, skips and replays are then checked through
 * lamps, sounds and the saved story.
 */
#include "levels/level1/mg_backsupply/back_supply_rules.h"
#include "levels/level1/replay_test.h"

namespace wh {
namespace {

using level1::BackSupplyRules;

TEST(BackSupplyRulesTest, TheStartIsDarkAndTheSolutionLightsEveryLamp) {
  EXPECT_TRUE(BackSupplyRules().Trace().wires.empty());

  const BackSupplyRules::Current current = BackSupplyRules::Solved().Trace();
  EXPECT_EQ(current.lamps, (std::set<std::pair<int, int>>{{5, 1}, {1, 2}, {3, 3}, {4, 4}}));
  // Pieces 14, 15 and 20 carry no current even in the solution, so lit pieces alone do not tell
  // whether the board is solved.
  EXPECT_EQ(current.crosspoints,
            (std::set{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19, 21}));
}

TEST(BackSupplyRulesTest, CurrentThatEntersTheRingStops) {
  // It comes through 19, 18, 13, 7 and 2 to 3, and goes round by 4, 10 and 9.
  const auto ring = BackSupplyRules::From(
      std::vector{0, 0, 3, 3, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 3, 0, 1});
  ASSERT_TRUE(ring);
  // The set holds just the nine pieces of that path: current goes once round the ring and ends.
  EXPECT_EQ(ring->Trace().crosspoints, (std::set{2, 3, 4, 7, 9, 10, 13, 18, 19}));
}

TEST(BackSupplyRulesTest, AMalformedLayoutIsRefused) {
  // A layout needs 21 entries from 0 to 3; these have one entry too few, a turn too high and a
  // turn below zero.
  for (const auto& turns : {std::vector(20, 0), std::vector(21, 4), std::vector(21, -1)}) {
    EXPECT_FALSE(BackSupplyRules::From(turns));
  }
}

class BackSupplyTest : public ReplayTest {
 protected:
  void Start() {
    SkipTo("win_backsupply");
    StartIn("mg_backsupply");
  }
  void Turn(int piece) { Do(Name("click obj_backsupply_crosspoint_{}\nsettle", piece)); }
  // Turns the pieces from the start to the solution, the last one first, until the board is solved.
  void Solve(int last_piece = 1) {
    // This copy starts like a fresh board and is turned with each click, so it tells when a piece
    // is right: one that is two quarter turns short gets two clicks. A shown board that has
    // already been turned would end up wrong. With last_piece 3, pieces 1 and 2 stay as they are.
    BackSupplyRules board;
    for (int piece = BackSupplyRules::kCrosspoints; piece >= last_piece; --piece) {
      while (board.quarter_turns(piece) != BackSupplyRules::Solved().quarter_turns(piece)) {
        board.Turn(piece);
        Turn(piece);
      }
    }
  }
  // The wait gives a lamp time to finish fading, as only full alpha counts as lit.
  bool IsLit(std::string_view name) {
    Wait(0.4);
    return Obj(name).alpha() == 1;
  }
};

TEST_F(BackSupplyTest, RealMovesLightTheCafe) {
  Start();
  Wait(1);
  Shot("backsupply");
  Solve();
  EXPECT_EQ(status().room, "rm_cafe");
  EXPECT_TRUE(IsDone("opn_cafelight"));
  EXPECT_TRUE(state().noskipgames.contains("win_backsupply"));
  EXPECT_TRUE(CanClick("gzz_cafe_skeleton"));

  // The cafe must be built lit after a load, with neither the way into the puzzle nor the dark
  // cover.
  Resume();
  EXPECT_FALSE(Obj("gmg_cafe_backsupply"));
  EXPECT_FALSE(Obj("obj_cafe_back_dark"));
  EXPECT_TRUE(CanClick("gzz_cafe_skeleton"));
}

// The board stands above the way back and the bar: its lowest dials and the red sources under
// them end above the arrow, the lamps below the top of the field.
TEST_F(BackSupplyTest, TheBoardLiesAboveTheWayBack) {
  Start();
  // Y grows downwards, so lying above the arrow means having the smaller value.
  const double way_back_top = Obj("grm_backsupply_cafe").AbsolutePos().y - 28;
  for (int n = 1; n <= 3; ++n) {
    const std::string power = Name("spr_backsupply_power_{}", n);
    ASSERT_TRUE(Obj(power)) << power;
    EXPECT_LT(Obj(power).AbsolutePos().y + 21, way_back_top) << power;
  }
  for (int n = 1; n <= BackSupplyRules::kCrosspoints; ++n) {
    const std::string dial = Name("obj_backsupply_crosspoint_{}", n);
    EXPECT_LT(Obj(dial).AbsolutePos().y + 32, way_back_top) << dial;
  }
  for (int n = 1; n <= 4; ++n) {
    EXPECT_GE(Obj(Name("spr_backsupply_lamp_{}", n)).AbsolutePos().y - 31, 66) << n;
  }
}

TEST_F(BackSupplyTest, TheBoardIsResumedQuietlyAndReset) {
  Start();
  Solve(/*last_piece=*/3);
  // Clears the sounds of solving, so a backsupply_right heard below could only come from the load.
  mixer_.played.clear();
  Resume();
  Shot("backsupply_lit");
  EXPECT_TRUE(IsLit("spr_backsupply_lamp_1"));
  EXPECT_FALSE(IsLit("spr_backsupply_lamp_2"));
  EXPECT_FALSE(Heard("backsupply_right"));

  PressReset();
  EXPECT_FALSE(IsLit("spr_backsupply_lamp_1"));
  EXPECT_TRUE(Heard("backsupply_wrong"));
  // Solving from the first piece again works only because the reset has put the whole board back
  // to its start.
  Solve();
  EXPECT_TRUE(IsDone("win_backsupply"));
}

TEST_F(BackSupplyTest, ASkipWinsButCountsForNoAchievement) {
  Start();
  SkipPuzzle();
  EXPECT_EQ(status().room, "rm_cafe");
  // Both records matter: a skipped game counts as played but must not appear among those won
  // without a skip.
  EXPECT_TRUE(state().playedgames.contains("win_backsupply"));
  EXPECT_FALSE(state().noskipgames.contains("win_backsupply"));
}

TEST_F(BackSupplyTest, EveryReplayStartsDarkAndLeavesTheStoryAlone) {
  StartOnPageOf("mg_backsupply");
  const auto begin = [this] {
    BeginReplay();
    EXPECT_FALSE(IsLit("spr_backsupply_lamp_1"));
    EXPECT_FALSE(CanClick("int_button_skip"));
  };

  begin();
  Solve(/*last_piece=*/3);
  PressReset();
  Solve(/*last_piece=*/3);
  GiveUpReplay("grm_backsupply_cafe");
  // The second round shows that a finished replay leaves nothing behind for the next one.
  for (int round = 0; round < 2; ++round) {
    begin();
    Solve();
    EXPECT_TRUE(IsLit("spr_backsupply_lamp_1"));
    Shot("backsupply_replay");
    CloseResult();
  }
  ExpectStoryUntouched();
}

}  // namespace
}  // namespace wh
