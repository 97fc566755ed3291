/*
 * Checks the rules of the bird maze on their own, then the same maze played in the running game.
 * The rules tests set up a MazeRules by hand, make moves and read the outcome, with no screen
 * involved. The game tests press buttons and drag items through MazePlay, which reads the saved
 * record back into a MazeRules and plans its walks from it, so the save links both halves. Several
 * tests put a prepared layout into the profile, and they do so before StartIn, because entering
 * the game is what reads it.
 */
#include <gmock/gmock.h>

#include <deque>
#include <map>

#include "levels/chapter_test.h"
#include "levels/level1/replay_test.h"
#include "levels/level2/mg_birds/maze_rules.h"
#include "levels/level2/story_order.h"

namespace wh {
namespace {

using level2::MazeRules;
using Cell = MazeRules::Cell;
using Outcome = MazeRules::Outcome;

// The numbers are shared: Move takes them, the layout saves them as the facing, and Press puts
// them into a button's name, so 3 is both a step right and spr_birds_button_3. WalkTo also counts
// through them from 1 to 4.
constexpr int kUp = 1, kLeft = 2, kRight = 3, kDown = 4;

// Rows are counted downwards: the start is {9, 16} and a step up gives {9, 15}. A refused move
// still changes the facing, so each direction gets a fresh maze to turn in.
TEST(MazeRulesTest, TheStartTurnsAtTheEdgeAndInCloudAndWalksUp) {
  for (const int direction : {kDown, kLeft, kRight}) {
    MazeRules maze;
    EXPECT_EQ(maze.Move(direction).outcome, Outcome::kRefused);
    EXPECT_EQ(maze.player, MazeRules::kStart);
    EXPECT_EQ(maze.facing, direction);
  }
  MazeRules maze;
  EXPECT_EQ(maze.Move(kUp).outcome, Outcome::kWalk);
  EXPECT_EQ(maze.player, (Cell{9, 15}));
}

TEST(MazeRulesTest, ObstaclesAndClosedGatesOnlyTurnThePlayer) {
  struct Case {
    Cell from;
    int direction;
  };
  // None of the twelve cells stepped at holds a stone at the start ({10, 6} and {14, 7}), so each
  // refusal comes from the obstacle or gate itself and not from a stone that cannot be pushed.
  for (const Case& c : {Case{{11, 8}, kUp},
                        {{12, 6}, kRight},
                        {{1, 10}, kDown},
                        {{3, 9}, kUp},
                        {{5, 5}, kRight},
                        {{19, 9}, kRight},
                        {{13, 4}, kUp},
                        {{3, 3}, kRight},
                        {{17, 4}, kRight},
                        {{2, 14}, kLeft},
                        {{22, 12}, kLeft},
                        {{12, 11}, kRight}}) {
    MazeRules maze;
    maze.player = c.from;
    EXPECT_EQ(maze.Move(c.direction).outcome, Outcome::kRefused) << c.from.x << "," << c.from.y;
    EXPECT_EQ(maze.player, c.from);
  }
}

TEST(MazeRulesTest, TwoStonesInARowMoveTogetherOrNotAtAll) {
  MazeRules maze;
  // The row is pushed through {13, 6}, which refuses the player while its gate is shut. With gate1
  // set, the stones go from 12 and 13 to 13 and 14, and the player follows to {12, 6}.
  maze.gate1 = 1;
  maze.stones = {{{12, 6}, {13, 6}}};
  maze.player = {11, 6};
  const MazeRules::Step step = maze.Move(kRight);
  ASSERT_EQ(step.outcome, Outcome::kWalk);
  EXPECT_EQ(step.pushes.size(), 2u);
  EXPECT_EQ(maze.stones[0], (Cell{13, 6}));
  EXPECT_EQ(maze.stones[1], (Cell{14, 6}));

  // Beyond them lies cloud.
  maze.stones = {{{14, 6}, {15, 6}}};
  // The far stone would have to go to {16, 6}. Since it cannot, the near one must stay too, or
  // both would share {15, 6}.
  maze.player = {13, 6};
  EXPECT_EQ(maze.Move(kRight).outcome, Outcome::kRefused);
  EXPECT_EQ(maze.stones[0], (Cell{14, 6}));
  EXPECT_EQ(maze.stones[1], (Cell{15, 6}));
}

TEST(MazeRulesTest, AGateClosedOverAStoneHoldsItUntilItOpens) {
  MazeRules maze;
  maze.stones = {{{13, 6}, {14, 7}}};
  maze.player = {12, 6};
  EXPECT_EQ(maze.Move(kRight).outcome, Outcome::kRefused);
  // Lever 3 opens the gate at {13, 6}. The second stone waits at {14, 7}, outside row 6, so the
  // freed stone finds {14, 6} empty.
  maze.PullLever(3);
  EXPECT_EQ(maze.Move(kRight).outcome, Outcome::kWalk);
  EXPECT_EQ(maze.stones[0], (Cell{14, 6}));
}

TEST(MazeRulesTest, AStoneOnAResetLineGoesBackAndThePlayerStepsAside) {
  MazeRules maze;
  // The step left pushes the first stone from {10, 6} to {9, 6} and puts the player on {10, 6},
  // the very cell the stone returns to. ResetStones therefore moves the player one cell on, to {9,
  // 6}, and reports the cell left so that the view can follow.
  maze.player = {11, 6};
  ASSERT_EQ(maze.Move(kLeft).outcome, Outcome::kWalk);
  EXPECT_EQ(maze.stones[0], (Cell{9, 6}));
  ASSERT_TRUE(maze.StonesBlocked());
  const MazeRules::StonesReset reset = maze.ResetStones();
  EXPECT_EQ(maze.stones, MazeRules::kStoneStarts);
  EXPECT_EQ(reset.stepped_from, (Cell{10, 6}));
  EXPECT_EQ(maze.player, (Cell{9, 6}));
  EXPECT_EQ(maze.facing, kLeft);
}

TEST(MazeRulesTest, ThePlatesOpenTheGoalForTheStepThatLeavesThemPressed) {
  MazeRules maze;
  maze.stones = {{{12, 4}, {14, 4}}};
  // Stones already lie on both plates, yet the goal counts as closed until a step is made: the
  // move to {13, 4} works it out anew and reports 0 before and 1 after. The next step up can then
  // pass.
  maze.player = {13, 5};
  const MazeRules::Step step = maze.Move(kUp);
  EXPECT_EQ(step.goal_before, 0);
  EXPECT_EQ(step.goal_after, 1);
  EXPECT_EQ(maze.Move(kUp).outcome, Outcome::kWalk);
  EXPECT_TRUE(maze.IsSolved());
}

TEST(MazeRulesTest, TheRaftNeedsLeverOneOnlyFromTheLeftBank) {
  MazeRules maze;
  maze.player = {6, 4};
  EXPECT_EQ(maze.Move(kUp).outcome, Outcome::kRefused);
  maze.PullLever(1);
  EXPECT_EQ(maze.raft, 1);
  // Going up from {6, 4} is a ride that ends at {9, 4}, facing down, and raft changes from 1 to 2
  // with it. The ride back undoes both, and pulling the lever a second time does not prevent it.
  ASSERT_EQ(maze.Move(kUp).outcome, Outcome::kRaft);
  EXPECT_EQ(maze.player, (Cell{9, 4}));
  EXPECT_EQ(maze.facing, kDown);
  EXPECT_EQ(maze.raft, 2);
  maze.PullLever(1);
  ASSERT_EQ(maze.Move(kUp).outcome, Outcome::kRaft);
  EXPECT_EQ(maze.player, (Cell{6, 4}));
  EXPECT_EQ(maze.raft, 1);
}

TEST(MazeRulesTest, TheFishingPoleTakesTheSlotOfWhicheverPartCameFirst) {
  // The chest first: the pole grows where the rod was.
  MazeRules chest_first;
  // Item 11 is in the second slot and the hook, item 4, is picked up by the step to {3, 12}. The
  // two become item 12 in that same slot, so the bar goes from {2, 11} to {2, 12} and never grows
  // to three.
  chest_first.bar = {2, 11};
  chest_first.used[4] = 1;
  chest_first.player = {3, 11};
  chest_first.flags[0] = 1;
  chest_first.Move(kDown);
  EXPECT_EQ(chest_first.bar, (std::vector{2, 12}));

  // The hook first: the axe leaves and the pole grows where the hook was.
  MazeRules hook_first;
  hook_first.bar = {2, 4};
  hook_first.player = {4, 4};
  // Using the axe removes item 2 and yields item 11, which joins the waiting hook at once: {2, 4}
  // becomes {12}. Item 11 never shows in the bar, but it is still marked as taken, at index 10
  // because taken counts from zero.
  ASSERT_EQ(hook_first.Apply(*MazeRules::UseOf(2)), 1);
  EXPECT_EQ(hook_first.bar, (std::vector{12}));
  EXPECT_EQ(hook_first.taken[10], 1);
  EXPECT_TRUE(hook_first.IsUsed("use_axe"));
}

TEST(MazeRulesTest, AUseNeedsTheItemAndOneOfItsCells) {
  MazeRules maze;
  maze.bar = {1};
  // One cell too low, at {3, 10}, nothing happens and the item stays. At {3, 9} the use succeeds
  // and item 1 becomes item 7, so the same use fails afterwards for want of its item.
  maze.player = {3, 8 + 2};
  EXPECT_EQ(maze.Apply(*MazeRules::UseOf(1)), 0);
  maze.player = {3, 9};
  EXPECT_EQ(maze.Apply(*MazeRules::UseOf(1)), 1);
  EXPECT_EQ(maze.bar, (std::vector{7}));
  EXPECT_EQ(maze.Apply(*MazeRules::UseOf(1)), 0);
}

TEST(MazeRulesTest, TheLayoutRoundTripsAndAMalformedOneIsRefused) {
  const MazeRules solved = MazeRules::Solved();
  const auto back = MazeRules::From(solved.ToLayout());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ToLayout(), solved.ToLayout());
  EXPECT_TRUE(back->IsSolved());

  using List = std::vector<Layout>;
  // The start layout with one entry, or one number of an entry, replaced.
  const auto broken = [](size_t entry, std::optional<size_t> at, Layout value) {
    // The list is copied out, changed and wrapped again. With no `at` the whole entry is replaced,
    // otherwise one number inside it, so each case differs from a valid start in a single place.
    List entries = *MazeRules().ToLayout().list();
    if (!at) {
      entries[entry] = std::move(value);
    } else {
      List inner = *entries[entry].list();
      inner[*at] = std::move(value);
      entries[entry] = std::move(inner);
    }
    return Layout(std::move(entries));
  };
  List short_entries = *MazeRules().ToLayout().list();
  short_entries.pop_back();
  const Layout short_list(short_entries);
  Layout::Named two_uses{{"use_axe", 0}, {"use_bird", 0}};
  // The cases cover wrong shapes and values out of range: column 0, a fraction, facing 5 where 4
  // is the last, a flag of 2, eleven numbers for twelve, item 3 held twice, an item 13, a list
  // where names belong, both stones on {10, 6}, and a map naming two of the ten uses.
  for (const Layout& layout :
       {Layout(), short_list, broken(0, 0, 0), broken(0, 0, 1.5), broken(0, 2, 5), broken(1, 3, 2),
        broken(2, std::nullopt, List(11, 0)), broken(3, std::nullopt, List{3, 3}),
        broken(3, std::nullopt, List{13}), broken(4, 2, 3), broken(5, std::nullopt, List{}),
        broken(6, 1, List{10, 6}), broken(6, 2, List{5, 2, 3}),
        broken(5, std::nullopt, two_uses)}) {
    EXPECT_FALSE(MazeRules::From(layout));
  }
}

// The text is compared literally, so the order of the seven entries and the names of the uses are
// part of the save format. A change here means that From must still cope with layouts written
// before it.
TEST(MazeRulesTest, TheStartIsSavedAsThePartsList) {
  SavedState state;
  state.played().records["win_birds"].state = MazeRules().ToLayout();
  EXPECT_THAT(
      ToJson(state),
      testing::HasSubstr(
          R"("state":[[9,16,1],[0,0,0,0,0,0,0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0,0,0,0,0],[],)"
          R"([0,0,2],{"use_axe":0,"use_bird":0,"use_cup1":0,"use_cup2":0,"use_fan":0,)"
          R"("use_fishingpole":0,"use_key":0,"use_lantern":0,"use_torch1":0,"use_torch2":0},)"
          R"([[10,6],[14,7],[4,2,3]]])"));
}

// Plays the maze by pointer input, in the story or in a replay.
template <typename Base>
class MazePlay : public Base {
 protected:
  using Base::Base;
  using Base::Click;
  using Base::Do;
  using Base::Drag;
  using Base::Settle;
  using Base::Shot;
  using Base::state;

  // Gives a copy parsed from the save, so changing it does not touch the game. An unreadable
  // record fails the test and yields the start layout, which lets the caller run on without
  // reading an empty optional.
  MazeRules Now() {
    const auto maze = MazeRules::From(state().played().records["win_birds"].state);
    EXPECT_TRUE(maze);
    return maze.value_or(MazeRules());
  }
  void Press(int direction) { Do(Name("click spr_birds_button_{}\nsettle", direction)); }

  // Walks there by the buttons, around the stones, which it does not push.
  void WalkTo(Cell goal) {
    // One snapshot serves the whole search. That holds because the route avoids the stones and
    // pulls no lever, so what is passable at the beginning stays so along the way.
    const MazeRules maze = Now();
    // Maps a cell to the cell it was reached from and the direction taken. The player's own cell
    // gets direction 0, which is no button, and the walk back stops before reading it.
    std::map<std::pair<int, int>, std::pair<Cell, int>> came;
    std::deque<Cell> open{maze.player};
    came[{maze.player.x, maze.player.y}] = {maze.player, 0};
    while (!open.empty() && !came.contains({goal.x, goal.y})) {
      const Cell cell = open.front();
      open.pop_front();
      for (int d = 1; d <= 4; ++d) {
        const Cell next = MazeRules::Next(cell, d);
        // A stone's cell may count as passable, but stepping there would push the stone, so stones
        // are treated as walls here.
        if (came.contains({next.x, next.y}) || !maze.IsPassable(next) ||
            std::ranges::count(maze.stones, next) > 0) {
          continue;
        }
        came[{next.x, next.y}] = {cell, d};
        open.push_back(next);
      }
    }
    // Without this check the loop below would look up a cell that was never reached, get a default
    // entry and follow it without a sure end.
    ASSERT_TRUE(came.contains({goal.x, goal.y})) << "no way to " << goal.x << "," << goal.y;
    std::vector<int> route;
    // Follows the links from the goal back to the player, putting each direction in front, so the
    // route comes out in walking order. If the player already stands on the goal, it stays empty
    // and no button is pressed.
    for (Cell at = goal; at != maze.player;) {
      const auto [from, d] = came[{at.x, at.y}];
      route.insert(route.begin(), d);
      at = from;
    }
    for (const int d : route) Press(d);
    // Compares the plan with what the game saved, which catches a press that was refused or a
    // player who was moved aside.
    ASSERT_EQ(Now().player, goal);
  }
  void Push(int direction, int times = 1) {
    for (int i = 0; i < times; ++i) Press(direction);
  }
  // The first number names the item in the bar, the second the obstacle it is dropped on:
  // UseItem(1, 3) is the torch on the fire. Settle lets the animation finish before the next
  // input.
  void UseItem(int item, int obstacle) {
    Drag(Name("spr_birds_inv_item_{}", item), Name("obj_birds_obstacle_use_{}", obstacle));
    Settle();
  }

  // From the start to the goal, by the arrows, the levers and the items.
  void Solve() {
    // Items are collected by walking, so the order of the legs matters: this one brings item 1 and
    // the next item 2. A use that comes before its item's leg would have nothing to drag.
    WalkTo({4, 14});
    WalkTo({6, 14});
    WalkTo({10, 10});
    WalkTo({3, 9});
    // Uses feed each other: item 1 turns into item 7 here, and that is what obstacle 1, the web,
    // needs next. Likewise item 3 becomes item 8 at obstacle 2, which is then brought back to this
    // fire.
    UseItem(1, 3);
    WalkTo({1, 10});
    UseItem(7, 1);
    WalkTo({3, 12});
    WalkTo({1, 13});
    UseItem(3, 2);
    WalkTo({3, 9});
    UseItem(8, 3);
    WalkTo({4, 4});
    // The hook was collected at {3, 12}, so breaking the chest gives the finished pole, item 12,
    // straight away.
    UseItem(2, 4);
    WalkTo({12, 11});
    UseItem(12, 7);
    Press(kRight);
    Press(kRight);
    Shot("birds_paraplane");
    WalkTo({17, 9});
    WalkTo({14, 14});
    WalkTo({19, 9});
    UseItem(5, 8);
    WalkTo({17, 4});
    Shot("birds_cage");
    UseItem(6, 9);
    WalkTo({22, 12});
    UseItem(9, 12);
    WalkTo({5, 5});
    UseItem(10, 5);
    WalkTo({7, 8});
    Click("obj_birds_lever_1");
    Settle();
    WalkTo({6, 4});
    Shot("birds_raft");
    // The raft is boarded with a plain press, since it carries the player from {6, 4} to {9, 4}
    // instead of one cell on. Lever 1 has to be pulled before, or the press merely turns the
    // player.
    Press(kUp);
    WalkTo({9, 8});
    Click("obj_birds_lever_2");
    Settle();
    WalkTo({16, 7});
    Click("obj_birds_lever_3");
    Settle();
    // The first stone along column 11 and row 4 onto the far plate.
    WalkTo({9, 6});
    // The stone goes from {10, 6} to {11, 6}, up two cells to {11, 4} and right three to {14, 4}.
    // It has to be the first: with a stone already on {12, 4}, the pushes along row 4 would shove
    // both.
    Push(kRight);
    WalkTo({11, 7});
    Push(kUp, 2);
    WalkTo({10, 4});
    Shot("birds_stones");
    Push(kRight, 3);
    // The second the same way, onto the near plate.
    WalkTo({14, 8});
    // The stone goes up from {14, 7} to {14, 6}, left three cells to {11, 6} through the gate that
    // lever 3 opened, up to {11, 4} and right once to {12, 4}.
    Push(kUp);
    WalkTo({15, 6});
    Push(kLeft, 3);
    WalkTo({11, 7});
    Push(kUp, 2);
    WalkTo({10, 4});
    Push(kRight);
    WalkTo({13, 4});
    Press(kUp);
  }
};

class BirdsTest : public MazePlay<ChapterTest> {
 protected:
  BirdsTest() : MazePlay("level2", level2::FillStoryOrder) {}
  // The opening scene holds the input at first, so the helper waits 3.2 s before it settles. Tests
  // that skip on to win_birds enter without that wait.
  void Start() {
    SkipTo("opn_birds");
    StartIn("mg_birds");
    Wait(3.2);
    Settle();
  }
};

TEST_F(BirdsTest, RealMovesWinTheRingAndTheBulb) {
  SkipTo("opn_birds");
  StartIn("mg_birds", "wait 0.5");
  // The opening already counts as done while it still plays and input is locked. The waits of 0.5
  // and 2.7 s add up to the 3.2 s of Start.
  EXPECT_TRUE(status().locked);
  EXPECT_TRUE(IsDone("opn_birds"));
  Wait(2.7);
  Settle();
  EXPECT_FALSE(Holds("inv_weddingring1"));
  Shot("birds_start");
  Solve();
  EXPECT_TRUE(IsDone("win_birds"));
  // The last press was made at {13, 4}, and the win leaves the player two cells further up.
  EXPECT_EQ(Now().player, (Cell{13, 2}));
  EXPECT_TRUE(state().noskipgames.contains("win_birds"));
  EXPECT_TRUE(state().playedgames.contains("win_birds"));
  EXPECT_FALSE(CanClick("spr_birds_button_1"));
  EXPECT_EQ(level().game.hint.at("get_weddingring1").get_obj, "spr_birds_weddingring1");
  Shot("birds_won");

  Click("spr_birds_bulb");
  Settle();
  EXPECT_TRUE(Holds("inv_bulb"));
  EXPECT_EQ(status().room, "mg_birds");
  Click("obj_birds_weddingring1_get");
  EXPECT_TRUE(IsDone("get_weddingring1"));
  EXPECT_TRUE(Holds("inv_weddingring1"));
}

TEST_F(BirdsTest, AStoneLostOnAResetLineComesBackAndTheGoalWaitsForTheNextStep) {
  // Saved with both stones on the plates, the gates open and the player beside the far one.
  MazeRules saved;
  saved.gate1 = saved.gate2 = 1;
  saved.stones = MazeRules::kPlates;
  saved.player = {13, 4};
  // kGoalFlag counts from one and the flags from zero, hence the subtraction.
  saved.flags[MazeRules::kGoalFlag - 1] = 1;
  SkipTo("win_birds");
  profile_.played().records["win_birds"].state = saved.ToLayout();
  StartIn("mg_birds");
  EXPECT_EQ(Obj("spr_birds_obstacle_13_2").alpha(), 1);

  // The far stone into column 15: both go home, the player stands on the plate it left.
  Press(kRight);
  const MazeRules after = Now();
  EXPECT_EQ(after.stones, MazeRules::kStoneStarts);
  EXPECT_EQ(after.player, (Cell{14, 4}));
  // Both stones are home again, but the goal flag is still 1. The step left, off {14, 4}, is what
  // clears it and shuts the gate.
  EXPECT_EQ(after.flags[MazeRules::kGoalFlag - 1], 1);
  EXPECT_EQ(Obj("spr_birds_plato_1").alpha(), 1);
  EXPECT_EQ(Obj("spr_birds_obstacle_13_2").alpha(), 1);
  EXPECT_FALSE(status().locked);

  // Forgets the earlier sounds, so that Heard can only find one made by the next press.
  mixer_.played.clear();
  Press(kLeft);
  EXPECT_EQ(Now().flags[MazeRules::kGoalFlag - 1], 0);
  EXPECT_TRUE(Heard("aud_mg_birds_close_gates"));
  EXPECT_EQ(Obj("spr_birds_obstacle_13_2").alpha(), 0);
}

TEST_F(BirdsTest, APlayerOnAStoneStartStepsAsideWhenTheStonesComeHome) {
  MazeRules saved;
  saved.gate1 = 1;
  saved.player = {11, 6};
  SkipTo("win_birds");
  profile_.played().records["win_birds"].state = saved.ToLayout();
  StartIn("mg_birds");
  Press(kLeft);
  const MazeRules after = Now();
  EXPECT_EQ(after.stones, MazeRules::kStoneStarts);
  EXPECT_EQ(after.player, (Cell{9, 6}));
  EXPECT_EQ(after.facing, kLeft);
  // The maze's picture is shifted to follow the player. Column 9 is also the start's column, so
  // after stepping aside to {9, 6} the shift in x has to be 0.
  EXPECT_EQ(Obj("obj_birds_back").x(), 0);
  EXPECT_EQ(Obj("spr_birds_stone_1").alpha(), 1);
}

TEST_F(BirdsTest, AMalformedSavedLayoutGivesTheStart) {
  SkipTo("win_birds");
  profile_.played().records["win_birds"].state = Layout{1, 2, 3};
  StartIn("mg_birds");
  EXPECT_EQ(Now().ToLayout(), MazeRules().ToLayout());
  EXPECT_EQ(Obj("obj_birds_back").pos(), (Vec2{0, 0}));
}

TEST_F(BirdsTest, TheLayoutIsResumedAndResetUnderTheVeil) {
  Start();
  PressReset();
  EXPECT_EQ(Now().ToLayout(), MazeRules().ToLayout());  // nothing to reset yet
  WalkTo({4, 14});
  Resume();
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(Now().player, (Cell{4, 14}));
  // An item in the bar hangs under the container of its slot, and one that is not held hangs under
  // obj_birds_inventory_pull. The parent therefore tells whether the view agrees with the saved
  // bar.
  EXPECT_EQ(Obj("spr_birds_inv_item_1").parent(), "obj_birds_inventory_con_1");
  EXPECT_EQ(Obj("obj_birds_player").y(), 320);
  Shot("birds_resumed");

  PressReset();
  EXPECT_EQ(Now().ToLayout(), MazeRules().ToLayout());
  EXPECT_EQ(Obj("spr_birds_inv_item_1").parent(), "obj_birds_inventory_pull");
  EXPECT_EQ(Obj("spr_birds_inventory1").alpha(), 1);
  EXPECT_EQ(Obj("obj_birds_back").y(), 0);
}

TEST_F(BirdsTest, TheWebAnswersAClickOnlyFromBesideIt) {
  Start();
  EXPECT_FALSE(CanClick("obj_birds_obstacle_use_1"));
  WalkTo({1, 10});
  mixer_.played.clear();
  Click("obj_birds_obstacle_use_1");
  EXPECT_TRUE(status().locked);
  EXPECT_TRUE(Heard("aud_xx_mg_birds_web"));
  Settle();
  EXPECT_FALSE(status().locked);
  // The click gives a sound and a short lock but changes nothing: the web's flag stays 0 until the
  // right item is used.
  EXPECT_EQ(Now().flags[0], 0);
  Press(kRight);
  EXPECT_FALSE(CanClick("obj_birds_obstacle_use_1"));
}

TEST_F(BirdsTest, AWrongDropPutsTheItemBack) {
  Start();
  WalkTo({4, 14});
  WalkTo({6, 14});
  // The axe on the fire, and the torch far from it.
  WalkTo({3, 9});
  UseItem(2, 3);
  WalkTo({2, 9});
  UseItem(1, 3);
  // Either drop would have altered the bar if accepted; the torch used from {3, 9} would have left
  // item 7 in place of item 1.
  EXPECT_EQ(Now().bar, (std::vector{1, 2}));
  EXPECT_EQ(Obj("spr_birds_inv_item_2").parent(), "obj_birds_inventory_con_2");
  EXPECT_FALSE(Now().IsUsed("use_torch1"));
}

TEST_F(BirdsTest, TheHookWaitsInItsSlotWhileTheChestBreaksAndThePoleGrowsThere) {
  MazeRules saved;
  saved.player = {4, 4};
  saved.bar = {2, 4};
  saved.taken[1] = saved.taken[3] = 1;
  SkipTo("win_birds");
  profile_.played().records["win_birds"].state = saved.ToLayout();
  StartIn("mg_birds");
  Drag("spr_birds_inv_item_2", "obj_birds_obstacle_use_4");
  // The axe's slot has closed up; the chest is still breaking.
  Wait(0.4);
  // The save holds the final bar as soon as the drop is accepted, while the pictures are still
  // catching up: item 12 is in the layout but not yet in a slot.
  EXPECT_EQ(Now().bar, (std::vector{12}));
  EXPECT_EQ(Obj("spr_birds_inv_item_4").parent(), "obj_birds_inventory_con_1");
  EXPECT_EQ(Obj("spr_birds_inv_item_12").parent(), "obj_birds_inventory_pull");
  Settle();
  EXPECT_EQ(Obj("spr_birds_inv_item_12").parent(), "obj_birds_inventory_con_1");
  EXPECT_EQ(Obj("spr_birds_inv_item_12").scale().x, 0.8);
  EXPECT_EQ(Obj("spr_birds_inv_item_4").parent(), "obj_birds_inventory_pull");
  EXPECT_EQ(Obj("spr_birds_inventory_con_2").alpha(), 0);
}

TEST_F(BirdsTest, TheDippedCupFadesAsTheFilledOneArrives) {
  MazeRules saved;
  saved.player = {1, 13};
  saved.bar = {3};
  saved.taken[2] = 1;
  SkipTo("win_birds");
  profile_.played().records["win_birds"].state = saved.ToLayout();
  StartIn("mg_birds");
  Drag("spr_birds_inv_item_3", "obj_birds_obstacle_use_2");
  // The dip takes 0.8 s; the fade 0.3 s and the arrival 0.5 s start together at its end.
  Wait(1.2);
  EXPECT_TRUE(status().locked);
  EXPECT_EQ(Obj("anm_birds_use_inventory3").alpha(), 0);
  EXPECT_EQ(Obj("spr_birds_inv_item_8").parent(), "obj_birds_inventory_con_1");
  Settle();
  EXPECT_EQ(Now().bar, (std::vector{8}));
}

TEST_F(BirdsTest, ASkipWinsButCountsForNoAchievement) {
  Start();
  SkipPuzzle();
  EXPECT_TRUE(IsDone("win_birds"));
  // The record notes the skip, and the game enters playedgames but not noskipgames, which a real
  // win enters as well.
  EXPECT_EQ(state().played().records["win_birds"].skip, std::optional(true));
  EXPECT_TRUE(state().playedgames.contains("win_birds"));
  EXPECT_FALSE(state().noskipgames.contains("win_birds"));
  // The ring takes the bulb along.
  Click("obj_birds_weddingring1_get");
  EXPECT_TRUE(IsDone("get_bulb"));
  EXPECT_TRUE(Holds("inv_bulb"));
  // And leads back to the dreams, where the player goes on.
  Settle();
  EXPECT_EQ(status().room, "rm_dreams");
  EXPECT_FALSE(status().locked);
}

class BirdsReplayTest : public MazePlay<ReplayTest> {};

TEST_F(BirdsReplayTest, EveryReplayStartsAfreshAndLeavesTheStoryAlone) {
  StartOnPageOf("mg_birds");
  BeginReplay();
  Wait(3.2);
  Settle();
  WalkTo({4, 14});
  // Leaves the first replay halfway, with the player moved and an item taken, so that the next
  // round would show anything carried over.
  GiveUpReplay("grm_birds_dreams");
  for (int round = 0; round < 2; ++round) {
    BeginReplay();
    Wait(3.2);
    Settle();
    EXPECT_EQ(Now().player, MazeRules::kStart);
    EXPECT_EQ(Obj("spr_birds_inventory1").alpha(), 1);
    EXPECT_FALSE(CanClick("int_button_skip"));
    Solve();
    Shot("birds_replay");
    CloseResult();
  }
  ExpectStoryUntouched();
}

}  // namespace
}  // namespace wh
