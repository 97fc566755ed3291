/*
 * Checks the safe's lock rules as a plain model, then the same lock played through the buttons of
 * the running game. The pointer moves over a graph of numbered nodes, one step at a time in the
 * direction it faces, and reaching certain leaves opens a lock. RouteTo finds the way for both
 * halves. The game tests keep a SafeLockRules in step with each press and compare its layout with
 * the saved record, while further tests measure the board, the stethoscope and the controls on a
 * narrow screen.
 */
#include "levels/level2/mg_insafe/safe_lock_rules.h"

#include <cmath>
#include <deque>
#include <map>
#include <numbers>

#include "levels/level1/replay_test.h"
#include "levels/level2/level2_test.h"

namespace wh {
namespace {

using level2::SafeLockRules;
using Step = SafeLockRules::Step;

// The order is clockwise from up, and the arithmetic relies on it: a right turn adds one, a left
// turn takes one away, both modulo 4, and the opposite direction is two further on.
enum Direction { kUp, kRight, kDown, kLeft };

// The turns and moves that walk the pointer in those directions, as a player would press them.
void Walk(SafeLockRules& rules, const std::vector<int>& directions) {
  // Turns right until the pointer faces the right way, at most three times, since four turns come
  // back to where they began.
  for (int direction : directions) {
    while (rules.direction() != direction) rules.Turn(/*left=*/false);
    rules.Move();
  }
}

// The one route through the tree, by breadth-first search.
std::vector<int> RouteTo(int from, int to) {
  std::map<int, std::pair<int, int>> came_from;  // node: previous node, direction
  std::deque<int> open = {from};
  // Node 0 stands for no neighbour, so it can mark the beginning of the search without being
  // mistaken for a real node.
  came_from[from] = {0, 0};
  while (!open.empty()) {
    const int node = open.front();
    open.pop_front();
    for (int direction = 0; direction < 4; ++direction) {
      const int next = SafeLockRules::Neighbour(node, direction);
      // The emplace does two jobs: it records how the node was reached and, by failing for a node
      // already known, keeps it from being queued twice.
      if (next != 0 && came_from.emplace(next, std::pair{node, direction}).second) {
        open.push_back(next);
      }
    }
  }
  std::vector<int> route;
  // Walks back from the target and puts each direction in front. The route is empty when both
  // nodes are the same, and at() throws for a node the search never reached.
  for (int node = to; node != from; node = came_from.at(node).first) {
    route.insert(route.begin(), came_from.at(node).second);
  }
  return route;
}

TEST(SafeLockRulesTest, TheGraphIsATreeWithALockOnThreeLeaves) {
  int edges = 0;
  for (int node = 1; node <= SafeLockRules::kNodes; ++node) {
    for (int direction = 0; direction < 4; ++direction) {
      const int next = SafeLockRules::Neighbour(node, direction);
      if (next == 0) continue;
      // Each link is seen from both of its ends, so 24 links count as 48. Connected nodes joined
      // by one link fewer than there are nodes leave no room for a loop.
      ++edges;
      EXPECT_EQ(SafeLockRules::Neighbour(next, (direction + 2) % 4), node) << node;
    }
    // Besides the empty route for the start itself, this shows that every node can be reached, as
    // RouteTo would throw otherwise.
    EXPECT_EQ(RouteTo(SafeLockRules::kStartNode, node).empty(), node == SafeLockRules::kStartNode);
  }
  EXPECT_EQ(edges, 2 * 24);
  EXPECT_EQ(SafeLockRules::LockAt(7), 1);
  EXPECT_EQ(SafeLockRules::LockAt(11), 2);
  EXPECT_EQ(SafeLockRules::LockAt(16), 3);
}

TEST(SafeLockRulesTest, TheStartIsBlockedAndTurnsWrap) {
  SafeLockRules rules;
  // The pointer starts at node 15 facing up, where there is no neighbour. A blocked move must
  // leave the whole layout as it was.
  EXPECT_EQ(rules.Move(), Step::kBlocked);
  EXPECT_EQ(rules.ToLayout(), SafeLockRules().ToLayout());
  rules.Turn(/*left=*/true);
  EXPECT_EQ(rules.direction(), kLeft);
  rules.Turn(/*left=*/false);
  EXPECT_EQ(rules.direction(), kUp);
}

TEST(SafeLockRulesTest, TheShortestRoutesOpenEachLockOnce) {
  const struct {
    int lock;
    int node;
    std::vector<int> route;
  } kRoutes[] = {
      {1, 7, {kLeft, kUp, kRight, kUp, kLeft, kUp, kLeft, kDown, kLeft, kDown, kLeft}},
      {2, 11, {kDown, kLeft, kDown, kLeft, kUp, kLeft, kUp, kLeft}},
      {3, 16, {kDown, kLeft, kDown, kLeft, kLeft, kUp, kLeft}},
  };
  for (const auto& [lock, node, route] : kRoutes) {
    SCOPED_TRACE(lock);
    EXPECT_EQ(RouteTo(SafeLockRules::kStartNode, node), route);
    // A fresh model for each route, so that exactly the lock at its end may be open.
    SafeLockRules rules;
    Walk(rules, route);
    EXPECT_EQ(rules.position(), node);
    for (int other = 1; other <= 3; ++other) EXPECT_EQ(rules.is_open(other), other == lock);

    // Back off the leaf and on again: nothing more opens.
    rules.Turn(false), rules.Turn(false);
    EXPECT_EQ(rules.Move(), Step::kMoved);
    rules.Turn(false), rules.Turn(false);
    EXPECT_EQ(rules.Move(), Step::kMoved);
  }
}

TEST(SafeLockRulesTest, AMalformedLayoutIsRefused) {
  const Layout good = SafeLockRules().ToLayout();
  EXPECT_TRUE(SafeLockRules::From(good));
  EXPECT_EQ(good, (Layout{{0, 0, 0}, 0, 15}));
  // In order: a lock that is neither 0 nor 1, a direction past 3, positions above and below the
  // nodes, two locks for three, a missing position, a list where the direction belongs, and an
  // empty layout.
  for (const Layout& bad :
       {Layout{{0, 2, 0}, 0, 15}, Layout{{0, 0, 0}, 4, 15}, Layout{{0, 0, 0}, 0, 26},
        Layout{{0, 0, 0}, 0, 0}, Layout{{1, 1}, 0, 15}, Layout{{0, 0, 0}, 0},
        Layout{{0, 0, 0}, {0}, 15}, Layout{}}) {
    EXPECT_FALSE(SafeLockRules::From(bad));
  }
}

constexpr char kLens[] = "obj_insafe_stethoscope_crop";

class InSafeTest : public Level2Test {
 protected:
  void Start() {
    SkipTo("win_insafe");
    StartIn("mg_insafe");
  }
  void Press(std::string_view button) {
    Do(Name("until obj_insafe_button_{0}\nclick obj_insafe_button_{0}\nsettle", button));
  }
  // Walks the pointer as SafeLockRules says, by its buttons, and keeps `model` in step.
  void WalkTo(SafeLockRules& model, int node) {
    for (int direction : RouteTo(model.position(), node)) {
      // Counts the right turns needed, and takes one left turn in place of three right ones. From
      // up (0) to left (3) the count is 3, so left is pressed once; from left to up it is (0 - 3 +
      // 4) % 4 = 1, so right is pressed once.
      const int turns = (direction - model.direction() + 4) % 4;
      for (int turn = 0; turn < (turns == 3 ? 1 : turns); ++turn)
        Press(turns == 3 ? "left" : "right");
      while (model.direction() != direction) model.Turn(turns == 3);
      Press("start");
      model.Move();
    }
  }
  ProgressRecord& record() { return state().played().records["win_insafe"]; }
  double BoardScale() { return Obj("obj_insafe_game").AbsoluteScale().x; }
  // The lens's middle in the field, for the stethoscope at `at` in the board's units.
  Vec2 LensInField(Vec2 at) {
    const Vec2 origin = Obj("obj_insafe_game").AbsolutePos();
    // The lens's middle lies 7 units to the left of the stethoscope's own position. At {97, 100}
    // it is 90 units right of the board's corner and 100 below it, each multiplied by the scale.
    return {origin.x + BoardScale() * (at.x - 7), origin.y + BoardScale() * at.y};
  }
  // A shut pin rests at -1 and slides to 60 when its lock opens.
  bool PinOpen(int lock) { return Obj(Name("obj_insafe_pin{}", lock)).x() == 60; }
};

TEST_F(InSafeTest, RealMovesOpenTheSafeAndItsRewardsLeadBack) {
  Start();
  Shot("insafe");
  EXPECT_TRUE(Logged("drag mode off"));
  SafeLockRules model;
  // The first press is blocked, as nothing lies above node 15: the mechanism is heard, but the
  // record still holds the start.
  Press("start");
  EXPECT_TRUE(Heard("aud_xx_mg_insafe_mech"));
  EXPECT_EQ(record().state, SafeLockRules().ToLayout());

  WalkTo(model, 16);
  EXPECT_TRUE(PinOpen(3));
  EXPECT_EQ(Obj("obj_insafe_pin3_2").x(), -439);
  EXPECT_EQ(record().state, model.ToLayout());
  // The picture turns by a quarter circle for each step of the direction. The way to node 16 ends
  // facing left, 3, so the angle is -3 * pi / 2.
  EXPECT_EQ(Obj("spr_insafe_cursor").angle(), -std::numbers::pi / 2 * model.direction());
  WalkTo(model, 11);
  // Clears the sounds before the last lock, so the count below covers that stretch alone and shows
  // the safe opening once, not twice.
  mixer_.played.clear();
  WalkTo(model, 7);
  EXPECT_TRUE(IsDone("win_insafe"));
  EXPECT_EQ(std::ranges::count_if(
                mixer_.played,
                [](const auto& sound) { return sound.id.find("open_safe") != std::string::npos; }),
            1);
  EXPECT_FALSE(Obj("obj_insafe_game"));
  EXPECT_TRUE(state().noskipgames.contains("win_insafe"));

  Click("spr_insafe_knife");
  Settle();
  EXPECT_TRUE(Holds("inv_knife"));
  // Taking the first reward keeps the player at the safe, since the second is still there to be
  // taken.
  EXPECT_EQ(status().room, "mg_insafe");
  Click("spr_insafe_gun");
  Settle();
  EXPECT_TRUE(Holds("inv_gun"));
  EXPECT_TRUE(IsDone("get_gun"));
  EXPECT_TRUE(Logged("drag mode on"));
}

// The board may be drawn scaled: the stethoscope's place and its limits are in the board's units.
TEST_F(InSafeTest, TheStethoscopeShowsTheLockWithinItsLimits) {
  // Set before Start, so that the board is laid out for the narrow screen and its scale comes into
  // play.
  screen_size_ = {1024, 768};
  Start();
  EXPECT_EQ(Obj(kLens).crop()->w, 0);
  const Object game = Obj("obj_insafe_game");
  const auto field = [&](double x, double y) {
    return Name("{} {}", game.AbsolutePos().x + game.AbsoluteScale().x * x,
                game.AbsolutePos().y + game.AbsoluteScale().y * y);
  };
  const auto expect_at = [&](Vec2 at) {
    EXPECT_NEAR(Obj("obj_insafe_stethoscope").pos().x, at.x, 1e-6);
    EXPECT_NEAR(Obj("obj_insafe_stethoscope").pos().y, at.y, 1e-6);
  };
  const Vec2 start = Obj("obj_insafe_stethoscope").AbsolutePos();
  // The stethoscope settles 80 units above the pointer: 440 becomes 360, while x stays at 620. Its
  // crop is 200 wide while it is held and 0 once released.
  Do(Name("move {} {}\npress\nmove {}\nmove {}", start.x, start.y, field(600, 420),
          field(620, 440)));
  expect_at({620, 360});
  EXPECT_EQ(Obj(kLens).crop()->w, 200);
  EXPECT_NEAR(Obj("spr_insafe_back3").crop()->x, 620 - 602, 1e-6);
  Shot("insafe_lens_narrow");
  // Far outside the board the position is held at its limits, {923, 100} at the top right and,
  // after the next move, {97, 580} at the bottom left.
  Do("move 1100 -50\nmove 1100 -60");
  expect_at({923, 100});
  Do("move 0 900\nrelease\nsettle");
  expect_at({97, 580});
  EXPECT_EQ(Obj(kLens).crop()->w, 0);
  // The mechanism stays in view through the resting lens.
  EXPECT_EQ(Obj("spr_insafe_back3").crop()->w, 200);
}

// The whole board lies in the field on a narrow screen: the lens at each of its limits, the
// buttons clear of the frame's, and the mechanism's lowest row above the way back and the bar.
TEST_F(InSafeTest, TheBoardStaysInsideTheFieldAboveTheBar) {
  screen_size_ = {1024, 768};
  Start();
  const double scale = BoardScale();
  const double ring = 150 * scale;  // the lens's brass ring, 300 across
  // The limits form a rectangle, so the four corners are enough to check the left, right and
  // bottom edges for the positions in between.
  for (const Vec2 limit : {Vec2{97, 100}, Vec2{923, 100}, Vec2{97, 580}, Vec2{923, 580}}) {
    const Vec2 at = LensInField(limit);
    EXPECT_GE(at.x - ring, 0) << limit.x << " " << limit.y;
    EXPECT_LE(at.x + ring, 1024) << limit.x << " " << limit.y;
    EXPECT_LE(at.y + ring, 645) << limit.x << " " << limit.y;
  }
  const double info_left = Obj("obj_int_button_info").AbsolutePos().x - 36;
  for (const char* button : {"left", "start", "right"}) {
    const Object it = Obj(Name("obj_insafe_button_{}", button));
    EXPECT_LE(it.AbsolutePos().x + 33 * scale, std::min(984.0, info_left)) << button;
  }
  const Vec2 pointer = Obj("obj_insafe_cursor").AbsolutePos();
  // The pointer still stands on node 15, so the distance between the two nodes, scaled, leads from
  // its place on the screen to node 24 in the lowest row.
  const double lowest =
      pointer.y + scale * (SafeLockRules::NodePos(24).y - SafeLockRules::NodePos(15).y);
  EXPECT_LT(lowest + 20 * scale, Obj("grm_insafe_policestation").AbsolutePos().y - 28);
}

// The first look through the resting lens shows the pointer that the buttons move.
TEST_F(InSafeTest, TheLensFirstRestsOverThePointer) {
  screen_size_ = {1024, 768};
  Start();
  const Vec2 lens = LensInField(Obj("obj_insafe_stethoscope").pos());
  const Vec2 pointer = Obj("obj_insafe_cursor").AbsolutePos();
  // The lens's window is 200 units wide, so a pointer within 60 units of its middle is well inside
  // it.
  EXPECT_LT(std::hypot(pointer.x - lens.x, pointer.y - lens.y), 60 * BoardScale());
}

// The lens is drawn under the controls, so at none of its limits may it reach them.
TEST_F(InSafeTest, TheLensNeverPassesUnderTheControls) {
  screen_size_ = {1024, 768};
  Start();
  const double scale = BoardScale();
  const double ring = 150 * scale;
  // The second number is about half the control's size in the board's units.
  const std::pair<const char*, double> kControls[] = {
      {"obj_insafe_button_left", 36},  {"obj_insafe_button_right", 36},
      {"obj_insafe_button_start", 42}, {"spr_insafe_gear_1", 55},
      {"spr_insafe_gear_2", 38},       {"obj_insafe_pin1", 30},
      {"obj_insafe_pin2", 30},         {"obj_insafe_pin3", 30}};
  // The limits and the middle between them: (97 + 923) / 2 is 510 and (100 + 580) / 2 is 340.
  for (const double x : {97.0, 510.0, 923.0}) {
    for (const double y : {100.0, 340.0, 580.0}) {
      const Vec2 at = LensInField({x, y});
      for (const auto& [control, half] : kControls) {
        const Vec2 it = Obj(control).AbsolutePos();
        // Ring and control are compared as circles, which stay apart while their middles are
        // further from each other than both radii together. For the left button that is 150 + 36 =
        // 186 units.
        EXPECT_GT(std::hypot(it.x - at.x, it.y - at.y), ring + half * scale)
            << control << " " << x << " " << y;
      }
    }
  }
}

// The frame's buttons stand at the right of the field: none of them may cover the game's own.
class InSafeScreenTest : public InSafeTest, public testing::WithParamInterface<Vec2> {};

TEST_P(InSafeScreenTest, EachButtonTakesAClickAtItsMiddle) {
  screen_size_ = GetParam();
  Start();
  for (const char* button : {"left", "start", "right"}) {
    const Vec2 at = Obj(Name("obj_insafe_button_{}", button)).AbsolutePos();
    // Clicks a point on the screen rather than a named object, so a button lying on top would take
    // the click. The model below then differs: without the left turn, for example, the move from
    // node 15 is blocked.
    Do(Name("click {} {}\nsettle", at.x, at.y));
  }
  SafeLockRules model;
  model.Turn(/*left=*/true);
  model.Move();
  model.Turn(/*left=*/false);
  EXPECT_EQ(model.position(), 14);
  EXPECT_EQ(record().state, model.ToLayout());
}

INSTANTIATE_TEST_SUITE_P(Screens, InSafeScreenTest,
                         testing::Values(Vec2{1366, 768}, Vec2{1024, 768}));

TEST_F(InSafeTest, AResetClosesTheLocksAndIsResumedFromTheSave) {
  Start();
  SafeLockRules model;
  WalkTo(model, 16);
  // Resume has to bring the open pin and the pointer back from the save. The reset afterwards
  // clears both, so it is tested on a resumed game and not a fresh one.
  Resume();
  EXPECT_TRUE(PinOpen(3));
  EXPECT_EQ(Obj("obj_insafe_cursor").pos(), SafeLockRules::NodePos(16));

  PressReset();
  EXPECT_FALSE(PinOpen(3));
  EXPECT_EQ(Obj("obj_insafe_cursor").pos(), SafeLockRules::NodePos(15));
  EXPECT_EQ(Obj("spr_insafe_cursor").angle(), 0);
  EXPECT_EQ(record().state, SafeLockRules().ToLayout());
}

TEST_F(InSafeTest, ASkipSlidesOnlyTheClosedPinsAndCountsForNoAchievement) {
  Start();
  SafeLockRules model;
  WalkTo(model, 16);
  WalkTo(model, 11);
  mixer_.played.clear();
  SkipPuzzle();
  EXPECT_TRUE(IsDone("win_insafe"));
  EXPECT_TRUE(Heard("aud_mg_insafe_right"));
  EXPECT_EQ(record().skip, std::optional(true));
  // The skip opens the one lock left but does not move the pointer: direction and position stay
  // those of the model, at node 11.
  EXPECT_EQ(record().state, (Layout{{1, 1, 1}, model.direction(), model.position()}));
  EXPECT_TRUE(state().playedgames.contains("win_insafe"));
  EXPECT_FALSE(state().noskipgames.contains("win_insafe"));
  EXPECT_TRUE(CanClick("spr_insafe_gun"));
}

TEST_F(InSafeTest, AllLocksOpenInTheSaveWinsOnEntry) {
  SkipTo("win_insafe");
  SafeLockRules open = SafeLockRules::Solved();
  // The locks are open but win_insafe is not yet done, so it is the entry itself that has to
  // notice the solved layout.
  profile_.played().records["win_insafe"].state = open.ToLayout();
  StartIn("mg_insafe");
  EXPECT_TRUE(IsDone("win_insafe"));
  EXPECT_TRUE(CanClick("spr_insafe_knife"));
}

TEST_F(InSafeTest, ALoadAfterTheWinShowsTheOpenSafe) {
  SkipTo("get_gun");
  StartIn("mg_insafe");
  Shot("insafe_open");
  EXPECT_FALSE(Obj("obj_insafe_game"));
  EXPECT_TRUE(CanClick("spr_insafe_gun"));
  EXPECT_TRUE(CanClick("spr_insafe_knife"));
}

TEST_F(InSafeTest, TheLoadWritesTheStartWithSkipZero) {
  SkipTo("win_insafe");
  // Before the game is ever opened.
  StartIn("rm_policestation");
  EXPECT_EQ(record().state, SafeLockRules().ToLayout());
  // The field is optional, and the load fills it in with false rather than leaving it empty.
  EXPECT_EQ(record().skip, std::optional(false));
}

TEST_F(InSafeTest, AMalformedSaveGivesTheStart) {
  SkipTo("win_insafe");
  // All three locks read as open, but position 40 is no node. The layout is refused as a whole, so
  // the open locks do not count as a win.
  profile_.played().records["win_insafe"].state = {{1, 1, 1}, 0, 40};
  StartIn("mg_insafe");
  EXPECT_FALSE(IsDone("win_insafe"));
  EXPECT_FALSE(PinOpen(1));
  EXPECT_EQ(Obj("obj_insafe_cursor").pos(), SafeLockRules::NodePos(15));
}

class InSafeReplayTest : public ReplayTest {
 protected:
  // Repeated from InSafeTest because this fixture builds on ReplayTest instead.
  void Press(std::string_view button) {
    Do(Name("until obj_insafe_button_{0}\nclick obj_insafe_button_{0}\nsettle", button));
  }
};

TEST_F(InSafeReplayTest, EveryReplayStartsShutAndLeavesTheStoryAlone) {
  StartOnPageOf("mg_insafe");
  for (int round = 0; round < 2; ++round) {
    BeginReplay();
    // A replay keeps its record in a track of its own, which is how the story's record can stay as
    // it was.
    EXPECT_EQ(state().track(Track::kSecret).records["win_insafe"].skip, std::optional(false));
    EXPECT_EQ(Obj("obj_insafe_pin3").x(), -1);
    EXPECT_FALSE(CanClick("int_button_skip"));
    // Left and start go from node 15 to node 14, then right faces up again and start goes on to
    // node 9. The round is given up there, so the next one has to begin at node 15 with its pins
    // shut.
    for (const char* button : {"left", "start", "right", "start"}) Press(button);
    EXPECT_EQ(Obj("obj_insafe_cursor").pos(), SafeLockRules::NodePos(9));
    Shot("insafe_replay");
    GiveUpReplay("grm_insafe_policestation");
  }
  SafeLockRules model;
  BeginReplay();
  for (int node : {16, 11, 7}) {
    for (int direction : RouteTo(model.position(), node)) {
      // Only right turns are pressed here, and each is made in the model as well, so both face the
      // same way when the pointer moves.
      while (model.direction() != direction) {
        model.Turn(false);
        Press("right");
      }
      model.Move();
      Press("start");
    }
  }
  EXPECT_TRUE(state().replay_time.contains("win_insafe"));
  CloseResult();
  ExpectStoryUntouched();
}

}  // namespace
}  // namespace wh
