/*
 * Plays the shadow puzzle, in which eight figures are matched one after another with shadows in a
 * fixed order. The tests pick shadows by cell and read progress from the green lights and from the
 * figure shown. The story tests go on to the things in the cell behind the puzzle, with loads in
 * between, while the replay tests make sure that this cell stays shut.
 */
#include "levels/level1/replay_test.h"

namespace wh {
namespace {

// The order of the right picks. Match counts its steps from 1, so Match(1, 3) picks 4_1, 4_2 and
// 2_1.
constexpr const char* kShadowsInOrder[] = {"4_1", "4_2", "2_1", "2_4", "1_2", "4_4", "1_4", "3_1"};

class InFileCabinetTest : public ReplayTest {
 protected:
  void Enter() {
    SkipTo("win_infilecabinet");
    StartIn("rm_memoryshard");
    GoToPlaceOf("win_infilecabinet");
  }
  void Pick(std::string_view cell) { Do(Name("click obj_infilecabinet_shadow_{}\nsettle", cell)); }
  void Match(int first, int last) {
    for (int step = first; step <= last; ++step) Pick(kShadowsInOrder[step - 1]);
  }
  // Any alpha above zero counts, so a light that has not fully gone out still fails a check for 0.
  int Lights() {
    int lit = 0;
    for (int i = 1; i <= 8; ++i)
      lit += Obj(Name("spr_infilecabinet_greenlights_{}", i)).alpha() > 0;
    return lit;
  }
  bool Shows(std::string_view figure) {
    return Obj(Name("obj_infilecabinet_figure_{}", figure)).alpha() == 1;
  }
};

TEST_F(InFileCabinetTest, TheHandLeadsInAndTheThirdThingLeadsOut) {
  SkipTo("use_mechanicalhand");
  StartIn("rm_memoryshard");
  Play({"use_mechanicalhand"});
  ASSERT_EQ(status().room, "mg_infilecabinet");
  EXPECT_FALSE(CanClick("spr_infilecabinet_videocassette"));
  Match(1, 3);
  Shot("shadows");

  Resume();
  GoToPlaceOf("win_infilecabinet");
  // Three matches were made before the load, so the fourth figure must be waiting and the picks go
  // on from step 4.
  EXPECT_TRUE(Shows("elephant"));
  Match(4, 8);
  Shot("shadows_won");
  EXPECT_TRUE(state().noskipgames.contains("win_infilecabinet"));
  Play({"get_videocassette"});

  // The cassette is already taken when the game is loaded; the other two things must still be
  // there, and the last of them leads back to the room.
  Resume();
  Play({"get_amuletbrain"});
  EXPECT_EQ(Lights(), 8);
  Play({"get_distancesymbol"});
  EXPECT_EQ(status().room, "rm_memoryshard");
  EXPECT_FALSE(Obj("gmg_memoryshard_infilecabinet"));
  EXPECT_TRUE(level().game.map_rooms["rm_memoryshard"].tasks_done);
}

TEST_F(InFileCabinetTest, AWrongPickOrAResetCostsEveryMatch) {
  Enter();
  Pick("1_1");
  Match(1, 2);
  EXPECT_EQ(Lights(), 2);
  // This shadow is right only at step 8. Picked at step 3 it is wrong, so both lights go out and
  // the first figure returns.
  Pick("3_1");
  EXPECT_EQ(Lights(), 0);
  EXPECT_TRUE(Shows("pegion"));
  EXPECT_FALSE(Shows("bull"));

  Match(1, 1);
  PressReset();
  EXPECT_EQ(Lights(), 0);
  // A reset also gives back the shadow that had been matched, so it can be picked again.
  EXPECT_TRUE(CanClick("obj_infilecabinet_shadow_4_1"));
}

class MalformedShadowsTest : public InFileCabinetTest,
                             public testing::WithParamInterface<Layout> {};

TEST_P(MalformedShadowsTest, StartAgainWithTheDove) {
  // The state has to be in the profile before Enter starts the room.
  profile_.played().records["win_infilecabinet"].state = GetParam();
  Enter();
  // A state that was partly accepted could show three lights here, as three of the samples contain
  // a 3.
  EXPECT_EQ(Lights(), 0);
  EXPECT_TRUE(Shows("pegion"));
  Match(1, 1);
  EXPECT_EQ(Lights(), 1);
}

// One number lies beyond the eight steps; the others have a number in place of the flag, no flag
// at all, or a list in place of the number.
INSTANTIATE_TEST_SUITE_P(SavedGames, MalformedShadowsTest,
                         testing::Values(Layout{9, true}, Layout{3, 2}, Layout{3},
                                         Layout{{3}, true}));

TEST_F(InFileCabinetTest, ASkipOpensTheCellButEarnsNothing) {
  Enter();
  Match(1, 1);
  SkipPuzzle();
  // The cell opens after a single match, so the skip must not depend on the remaining seven.
  EXPECT_TRUE(CanClick("spr_infilecabinet_amuletbrain"));
  EXPECT_TRUE(state().playedgames.contains("win_infilecabinet"));
  EXPECT_TRUE(state().noskipgames.empty());
}

TEST_F(InFileCabinetTest, EachReplayStartsAfreshAndLeavesTheCellShut) {
  StartOnPageOf("mg_infilecabinet");
  const auto begin = [this] {
    BeginReplay();
    EXPECT_EQ(Lights(), 0);
    EXPECT_TRUE(Shows("pegion"));
    EXPECT_FALSE(Shows("bull"));
  };

  begin();
  Match(1, 2);
  Shot("shadows_replay");
  GiveUpReplay("grm_infilecabinet_memoryshard");
  for (int round = 0; round < 2; ++round) {
    begin();
    Match(1, 1);
    PressReset();
    Match(1, 8);
    Wait(1);
    Shot("shadows_replay_won");
    // The cover has not moved: winning a replay must not open the way to the story's things.
    EXPECT_EQ(Obj("spr_infilecabinet_cover").y(), 0);
    CloseResult();
  }
  ExpectStoryUntouched();
}

}  // namespace
}  // namespace wh
