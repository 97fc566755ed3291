#include "game/core/event_queue.h"
#include "game/interface/interface.h"
#include "levels/level2/inventory2.h"
#include "levels/level2/level2_test.h"
#include "levels/level2/rm_nearbridge/pavement_rules.h"

namespace wh {
namespace {

using level2::PavementRules;

std::vector<int> Sides(const PavementRules& rules) {
  return {rules.side(1), rules.side(2), rules.side(3), rules.side(4)};
}

TEST(PavementRulesTest, TheStartIsSavedAsThePairOfSidesAndChosenPart) {
  const PavementRules start;
  EXPECT_EQ(Sides(start), (std::vector{1, 2, 2, 3}));
  EXPECT_EQ(start.chosen(), 4);
  EXPECT_EQ(start.ToLayout(), (Layout{{1, 2, 2, 3}, 4}));
  EXPECT_EQ(PavementRules::Solved().ToLayout(), (Layout{{3, 1, 3, 1}, 4}));
}

TEST(PavementRulesTest, ATurnShowsTheNextSideAndTheFirstAfterTheLast) {
  PavementRules rules;
  rules.Turn();
  EXPECT_EQ(rules.side(4), 1);
  rules.Turn();
  rules.Turn();
  EXPECT_EQ(rules.side(4), 3);
  EXPECT_FALSE(rules.IsSolved());
}

TEST(PavementRulesTest, TheFewestTurnsFromTheStartSolveIt) {
  PavementRules rules;
  for (const int turns : {1, 1, 2, 2}) {  // parts 4, 3, 2 and 1
    for (int turn = 0; turn < turns; ++turn) rules.Turn();
    EXPECT_EQ(rules.IsSolved(), rules.chosen() == 1);
    rules.Choose(-1);
  }
  EXPECT_TRUE(rules.IsSolved());
  EXPECT_EQ(rules.chosen(), 1);
}

TEST(PavementRulesTest, AMalformedLayoutIsRefused) {
  for (const Layout& layout :
       {Layout{}, Layout{{1, 2, 2}, 4}, Layout{{1, 2, 2, 4}, 4}, Layout{{1, 2, 2, 3}, 5},
        Layout{{1, 2, 2, 3}}, Layout{{1, 2, 2, 3}, {4}}, Layout{{1, 2, 2, 3}, 4, 1},
        Layout(Layout::Named{{"1", {1, 2, 2, 3}}, {"2", {4}}})}) {
    EXPECT_FALSE(PavementRules::From(layout));
  }
  EXPECT_EQ(PavementRules::From(Layout{{3, 1, 3, 2}, 2})->chosen(), 2);
}

std::unique_ptr<Module> InventoryWithJimmy(Level& level) {
  level.queue.AddSubscriber("get_jimmy",
                            [&level] { level.interface.InventoryItemAdd("inv_jimmy"); });
  return std::make_unique<level2::Inventory2>(level);
}

class PavementTest : public Level2Test {
 protected:
  // The jimmy comes from the police station, built elsewhere; the chapter's inventory hands it
  // over.
  PavementTest() { catalogue_->Set("assets/levels/level2/mod_inventory2", InventoryWithJimmy); }

  void StartWithJimmy(const std::vector<std::string>& more = {}) {
    MarkDone({"beg_level2", "clk_nearbridgefirst", "get_woodenfork", "get_jimmy"});
    MarkDone(more);
    StartIn("rm_nearbridge");
  }
  void PlaceJimmy() {
    Play({"use_jimmy"});
    Settle();
  }
  void Press(int button) { Do(Name("click spr_pavement_button_{}\nsettle", button)); }
  std::vector<int> Shown(int view) {
    std::vector<int> sides;
    for (int part = 1; part <= 4; ++part) {
      for (int side = 1; side <= 3; ++side) {
        if (Obj(Name("spr_pavement_jimmy_{}_part_{}_{}", view, part, side)).alpha() == 1) {
          sides.push_back(side);
        }
      }
    }
    return sides;
  }
  Layout Saved() { return state().played().records["win_pavement"].state; }
};

TEST_F(PavementTest, PlacingTheJimmyOpensThePuzzleAtItsStart) {
  StartWithJimmy();
  PlaceJimmy();
  Shot("pavement_puzzle");
  EXPECT_EQ(Shown(1), (std::vector{1, 2, 2, 3}));
  EXPECT_EQ(Shown(2), (std::vector{1, 2, 2, 3}));
  EXPECT_GT(Obj("spr_pavement_jimmy_1_part_4_3_focus").alpha(), 0);
  EXPECT_FALSE(CanClick("spr_pavement_button_4"));
  EXPECT_TRUE(CanClick("spr_pavement_button_3"));
  Until("obj_int_button_reset");
  EXPECT_EQ(Saved(), (Layout{{1, 2, 2, 3}, 4}));
}

// The frame's buttons come with the puzzle, and the first opening is marked then; the layout is
// tested a moment later, which frees the input.
TEST_F(PavementTest, TheButtonsComeAsThePuzzleShowsAndTheInputAMomentLater) {
  StartWithJimmy({"use_jimmy"});
  Do("tap gzz_nearbridge_pavement\nclick gmg_pavement_jimmy\nwait 1.25");
  EXPECT_EQ(Obj("obj_pavement_game").alpha(), 1);
  EXPECT_TRUE(state().played().records["win_pavement"].start);
  EXPECT_TRUE(Obj("int_button_reset").visible());
  EXPECT_TRUE(status().locked);
  Do("wait 0.3");
  EXPECT_FALSE(status().locked);
  EXPECT_TRUE(CanClick("obj_int_button_reset"));
}

TEST_F(PavementTest, TurningEachPartToItsSideOpensTheSuitcase) {
  StartWithJimmy();
  PlaceJimmy();
  for (const int turns : {1, 1, 2}) {  // parts 4, 3 and 2
    for (int turn = 0; turn < turns; ++turn) Press(2);
    Press(3);
  }
  Press(2);
  EXPECT_FALSE(IsDone("win_pavement"));
  EXPECT_FALSE(status().locked);
  Press(2);
  Do("wait 6\nsettle");
  EXPECT_TRUE(IsDone("win_pavement"));
  EXPECT_TRUE(state().noskipgames.contains("win_pavement"));
  Shot("pavement_won");
  Play({"get_angelstatuette2"});
  EXPECT_TRUE(IsDone("get_belt"));
  Resume();
  EXPECT_TRUE(Holds("inv_belt"));
  EXPECT_FALSE(Obj("gmg_pavement_jimmy"));
}

// The suitcase gives the pointer back as soon as it stands open, not seconds later.
TEST_F(PavementTest, WhatTheOpenSuitcaseHoldsCanBeTakenOnceItHasOpened) {
  StartWithJimmy();
  PlaceJimmy();
  for (const int turns : {1, 1, 2}) {  // parts 4, 3 and 2
    for (int turn = 0; turn < turns; ++turn) Press(2);
    Press(3);
  }
  Press(2);
  Click("spr_pavement_button_2");
  Wait(5.5);
  EXPECT_TRUE(IsDone("win_pavement"));
  EXPECT_FALSE(status().locked);
  Click("spr_pavement_angelstatuette2");
  Settle();
  EXPECT_TRUE(IsDone("get_angelstatuette2"));
}

TEST_F(PavementTest, TheSecondViewShowsTheProfileAndLocksTheTurn) {
  StartWithJimmy();
  PlaceJimmy();
  Press(3);
  Press(1);
  Shot("pavement_profile");
  EXPECT_EQ(Obj("obj_pavement_jimmy_2").alpha(), 1);
  EXPECT_FALSE(CanClick("spr_pavement_button_2"));
  EXPECT_FALSE(CanClick("spr_pavement_button_3"));
  // Closed and opened again in view 2, the part buttons come back by the chosen part alone.
  CloseZone();
  Do("tap gzz_nearbridge_pavement\ntap gmg_pavement_jimmy");
  EXPECT_TRUE(CanClick("spr_pavement_button_3"));
  EXPECT_TRUE(CanClick("spr_pavement_button_4"));
  EXPECT_FALSE(CanClick("spr_pavement_button_2"));
  Press(1);
  EXPECT_TRUE(CanClick("spr_pavement_button_2"));
}

TEST_F(PavementTest, AResetGoesBackToTheStartInTheFirstView) {
  StartWithJimmy();
  PlaceJimmy();
  Press(2);
  Press(3);
  Press(1);
  PressReset();
  EXPECT_EQ(Shown(1), (std::vector{1, 2, 2, 3}));
  EXPECT_EQ(Obj("obj_pavement_jimmy_1").alpha(), 1);
  EXPECT_EQ(Saved(), (Layout{{1, 2, 2, 3}, 4}));
  EXPECT_TRUE(CanClick("spr_pavement_button_2"));
  EXPECT_FALSE(status().locked);
}

// In the first view a reset only turns the parts back, which takes a turn's time; from the
// profile it takes the view's fade as well.
TEST_F(PavementTest, AResetTakesTheTimeOfWhatItMovesBack) {
  StartWithJimmy();
  PlaceJimmy();
  // At the start a reset leaves even the glow on the chosen part as it was.
  Do("until obj_int_button_reset\nclick obj_int_button_reset\nwait 0.05");
  EXPECT_GT(Obj("spr_pavement_jimmy_1_part_4_3_focus").alpha(), 0.25);
  EXPECT_FALSE(status().locked);
  Press(2);
  Do("click obj_int_button_reset\nwait 0.35");
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(Shown(1), (std::vector{1, 2, 2, 3}));
  Press(2);
  Press(1);
  Do("click obj_int_button_reset\nwait 0.35");
  EXPECT_TRUE(status().locked);
  Do("wait 0.2");
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(Obj("obj_pavement_jimmy_1").alpha(), 1);
}

// The last part becomes the chosen one at a turn's pace: the glow fades from the chosen part and
// the next-part button dims, whether a part is turned back or only the choice.
TEST_F(PavementTest, AResetHandsTheGlowToTheLastPartAtATurnsPace) {
  StartWithJimmy();
  PlaceJimmy();
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "a part turned" : "only the choice");
    Press(3);
    if (turned) Press(2);
    Wait(0.5);
    const Object glow = Obj(Name("spr_pavement_jimmy_1_part_3_{}_focus", turned ? 3 : 2));
    const double lit = glow.alpha();
    ASSERT_GT(lit, 0.25);
    Do("click obj_int_button_reset\nwait 0.15");
    EXPECT_GT(glow.alpha(), 0.1);
    EXPECT_LT(glow.alpha(), lit);
    const double next = Obj("spr_pavement_button_4").color().r;
    EXPECT_GT(next, 0.65);
    EXPECT_LT(next, 0.95);
    Do("wait 0.2\nsettle");
    EXPECT_EQ(glow.alpha(), 0);
    EXPECT_EQ(Obj("spr_pavement_button_4").color().r, 0.6);
    EXPECT_GT(Obj("spr_pavement_jimmy_1_part_4_3_focus").alpha(), 0);
    EXPECT_EQ(Saved(), (Layout{{1, 2, 2, 3}, 4}));
  }
}

// From the profile a reset shows the first view's parts at their start at once, while that view
// fades in.
TEST_F(PavementTest, AResetFromTheProfileShowsTheFirstViewAtItsStartAtOnce) {
  StartWithJimmy();
  PlaceJimmy();
  Press(2);
  Press(1);
  Do("click obj_int_button_reset\nwait 0.1");
  EXPECT_LT(Obj("obj_pavement_jimmy_1").alpha(), 1);
  EXPECT_EQ(Obj("spr_pavement_jimmy_1_part_4_3").alpha(), 1);
  EXPECT_EQ(Obj("spr_pavement_jimmy_1_part_4_1").alpha(), 0);
}

// While the last part, chosen, turns back, its glow stays as it stood; the redraw then lights its
// start side.
TEST_F(PavementTest, AResetHoldsTheChosenLastPartsGlowWhileItTurnsBack) {
  StartWithJimmy();
  PlaceJimmy();
  Press(2);
  Wait(0.5);
  const Object glow = Obj("spr_pavement_jimmy_1_part_4_1_focus");
  ASSERT_GT(glow.alpha(), 0.25);
  Do("click obj_int_button_reset");
  const double held = glow.alpha();
  EXPECT_GT(held, 0.25);
  Wait(0.2);
  EXPECT_EQ(glow.alpha(), held);
  Do("wait 0.2\nsettle");
  EXPECT_EQ(glow.alpha(), 0);
  EXPECT_GT(Obj("spr_pavement_jimmy_1_part_4_3_focus").alpha(), 0);
}

TEST_F(PavementTest, ASkipWinsWithoutCountingForTheAchievement) {
  StartWithJimmy();
  PlaceJimmy();
  Press(1);
  SkipPuzzle();
  Do("wait 6\nsettle");
  EXPECT_TRUE(IsDone("win_pavement"));
  EXPECT_EQ(state().played().records["win_pavement"].skip, std::optional(true));
  EXPECT_FALSE(state().noskipgames.contains("win_pavement"));
}

TEST_F(PavementTest, ALayoutKeptOverALoadComesBackInTheFirstView) {
  profile_.played().records["win_pavement"].state = {{3, 1, 2, 1}, 3};
  StartWithJimmy({"use_jimmy"});
  Do("tap gzz_nearbridge_pavement\ntap gmg_pavement_jimmy");
  EXPECT_EQ(Shown(1), (std::vector{3, 1, 2, 1}));
  Press(2);
  Do("wait 6\nsettle");
  EXPECT_TRUE(IsDone("win_pavement"));
}

TEST_F(PavementTest, AMalformedSavedLayoutGivesTheStart) {
  profile_.played().records["win_pavement"].state = {{9, 9}};
  StartWithJimmy({"use_jimmy"});
  EXPECT_EQ(Saved(), (Layout{{1, 2, 2, 3}, 4}));
  EXPECT_EQ(state().played().records["win_pavement"].skip, std::optional(false));
}

}  // namespace
}  // namespace wh
