#include "levels/level3/mg_final/final_rules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/core/module.h"
#include "levels/extras_replay.h"
#include "levels/level3/level3_test.h"

namespace wh {
namespace {

using level3::FinalRules;
using Point = FinalRules::Point;

TEST(FinalRulesTest, TheStartAndTheSolvedLayoutsHaveTheirShape) {
  EXPECT_EQ(FinalRules().ToLayout(),
            (Layout{{133, -80, -244},
                    {0, 1},
                    {0, {{225, 414}, {354, 231}, {560, 161}, {759, 471}}, {0, 0, 0, 0}},
                    {1, 0}}));
  EXPECT_EQ(FinalRules::Solved().ToLayout(),
            (Layout{{-180, 135, -35},
                    {3, 1},
                    {4, {{544, 411}, {544, 411}, {544, 411}, {544, 411}}, {1, 1, 1, 1}},
                    {4, 0}}));
  for (const FinalRules& rules : {FinalRules(), FinalRules::Solved()}) {
    const auto back = FinalRules::From(rules.ToLayout());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToLayout(), rules.ToLayout());
  }
}

TEST(FinalRulesTest, AMalformedLayoutIsRefused) {
  const Layout fireflies = {0, {{225, 414}, {354, 231}, {560, 161}, {759, 471}}, {0, 0, 0, 0}};
  for (const Layout& bad :
       {Layout{{133, -80, 300}, {0, 1}, fireflies, {1, 0}},
        Layout{{133, -80}, {0, 1}, fireflies, {1, 0}},
        Layout{{133, -80, -244}, {4, 1}, fireflies, {1, 0}},
        Layout{{133, -80, -244}, {0, 3}, fireflies, {1, 0}},
        Layout{{133, -80, -244}, {0, 1}, fireflies, {5, 0}},
        Layout{{133, -80, -244}, {0, 1}, fireflies, {0, 0}},
        Layout{{133, -80, -244}, {0, 1}, fireflies, {1, 2}},
        // Two caught, and one flag.
        Layout{{133, -80, -244},
               {0, 1},
               {2, {{225, 414}, {354, 231}, {544, 411}, {759, 471}}, {0, 0, 1, 0}},
               {3, 1}},
        Layout{{133, -80, -244},
               {0, 1},
               {0, {{225, 414}, {354, 231}, {560, 161}}, {0, 0, 0, 0}},
               {3, 1}},
        Layout{{133, -80, -244},
               {0, 1},
               {0, {{225, 414}, {354, 231}, {560, 161}, {759, 2000}}, {0, 0, 0, 0}},
               {3, 1}},
        Layout{{133, -80, -244}, {0, 1}, fireflies}, Layout{}}) {
    EXPECT_FALSE(FinalRules::From(bad));
  }
}

// The info button explains the stage in play; a stage won keeps its rules shown until the next one
// starts.
TEST(FinalRulesTest, TheRulesExplainedAreThoseOfTheLastStageStarted) {
  struct Case {
    int stage;
    bool running;
    int explained;
  };
  for (const Case& each : {Case{1, false, 1}, Case{1, true, 1}, Case{2, false, 1}, Case{2, true, 2},
                           Case{3, false, 2}, Case{3, true, 3}, Case{4, false, 3}}) {
    FinalRules rules;
    rules.stage = each.stage;
    rules.running = each.running;
    EXPECT_EQ(rules.ExplainedStage(), each.explained) << each.stage << ", " << each.running;
  }
}

TEST(FinalRulesTest, LeversStopAtTheirTracksAndCountWithinTheirWindows) {
  EXPECT_EQ(FinalRules::OnTrack(1, 133 + 500), 163);
  EXPECT_EQ(FinalRules::OnTrack(2, -1000), -296);
  FinalRules rules;
  rules.levers = {-211, 101, 1};
  EXPECT_TRUE(rules.LeversInWindows());
  rules.levers = {-141, 169, -70};
  EXPECT_TRUE(rules.LeversInWindows());
  rules.levers = {-212, 135, -35};
  EXPECT_FALSE(rules.LeversInWindows());
  EXPECT_FALSE(FinalRules().LeversInWindows());
}

TEST(FinalRulesTest, TwoHitsFireAShotAndAMissStartsItAgain) {
  EXPECT_TRUE(FinalRules::IsHit(-30));
  EXPECT_TRUE(FinalRules::IsHit(30));
  EXPECT_FALSE(FinalRules::IsHit(31));
  FinalRules rules;
  EXPECT_EQ(rules.SweepTime(), 2.5);
  EXPECT_EQ(rules.Stop(0), FinalRules::Shot::kFirstBallHit);
  EXPECT_EQ(rules.ball, 2);
  EXPECT_EQ(rules.Stop(100), FinalRules::Shot::kMissed);
  EXPECT_EQ(rules.ball, 1);
  EXPECT_EQ(rules.shots, 0);
  rules.Stop(10);
  EXPECT_EQ(rules.Stop(-10), FinalRules::Shot::kFired);
  EXPECT_EQ(rules.shots, 1);
  EXPECT_EQ(rules.ball, 1);
  EXPECT_EQ(rules.SweepTime(), 2);
  EXPECT_EQ(FinalRules::FormDuring(3), 2);
}

TEST(FinalRulesTest, AFireflyFleesTheCursorWithinTheBox) {
  const struct {
    Point firefly;
    int cx, cy;
    Point after;
  } kCases[] = {
      // Right on it: pushed by the right-hand test and then by the one above.
      {{400, 300}, 400, 300, {390, 310}},
      {{400, 300}, 458, 300, {400, 300}},
      {{400, 300}, 400, 356, {400, 300}},
      // From the left and low: the push to the right brings the cursor above it, to its left.
      {{400, 300}, 360, 290, {410, 310}},
      // From the left and high: nothing further applies.
      {{400, 300}, 360, 350, {405, 295}},
      // From below on the right: pushed left and up, and again from below.
      {{400, 300}, 430, 320, {390, 290}},
      // Only from above, out on its right.
      {{400, 300}, 455, 260, {395, 305}},
      // Against the box's left side it stays there and still slides along it.
      {{196, 300}, 200, 300, {196, 310}},
      // The fourth starts beyond the box; any tick brings it inside.
      {{759, 471}, 0, 0, {757, 471}},
  };
  for (const auto& c : kCases) {
    const Point after = FinalRules::Flee(c.firefly, c.cx, c.cy);
    EXPECT_EQ(after, c.after) << c.firefly.x << "," << c.firefly.y << " cursor " << c.cx << ","
                              << c.cy << " gave " << after.x << "," << after.y;
  }
}

TEST(FinalRulesTest, TheJarCatchesWithinFortyAndOnlyOnce) {
  EXPECT_TRUE(FinalRules::InJar({584, 451}));
  EXPECT_TRUE(FinalRules::InJar({504, 371}));
  EXPECT_FALSE(FinalRules::InJar({585, 411}));
  FinalRules rules;
  rules.fireflies[0] = {580, 420};
  rules.fireflies[2] = {510, 380};
  EXPECT_EQ(rules.Catch(), (std::vector<int>{1, 3}));
  EXPECT_EQ(rules.caught, 2);
  EXPECT_EQ(rules.fireflies[0], FinalRules::kJar);
  EXPECT_TRUE(rules.Catch().empty());
  EXPECT_TRUE(FinalRules::From(rules.ToLayout()));
  rules.FreeFireflies();
  EXPECT_EQ(rules.ToLayout(), FinalRules().ToLayout());
}

class FinalTest : public Level3Test {
 protected:
  void Start(std::optional<FinalRules> layout = {}) {
    SkipTo("win_final");
    if (layout) profile_.played().records["win_final"].state = layout->ToLayout();
    StartIn("mg_final");
  }
  ProgressRecord& record() { return state().played().records["win_final"]; }
  // Skips the outro as soon as it may be skipped.
  void WatchOutro() {
    Do("until obj_int_dialog_video_skip\nclick obj_int_dialog_video_skip\nwait 1\nsettle");
  }
  FinalRules Now() { return FinalRules::From(record().state).value(); }

  // Drags a lever by that much, from its middle.
  void Slide(int lever, int by) {
    const Vec2 at = Obj(Name("spr_final_lever_{}", lever)).AbsolutePos();
    Do(Name("drag {} {} to {} {}\nsettle", at.x, at.y, at.x + by, at.y));
  }
  void SolveLevers() {
    const FinalRules rules = Now();
    for (int n = 1; n <= 3; ++n) Slide(n, FinalRules::kLeverSolved[n - 1] - rules.levers[n - 1]);
    Settle();
  }
  // Waits for the swinging ball to come near the middle, or to the far end when `miss`.
  void StopBall(bool miss = false) {
    const std::string ball = Name("spr_final_aim_ball_{}", Now().ball);
    for (int step = 0; step < 600; ++step) {
      const double x = Obj(ball).x();
      if (miss ? x > 150 : std::abs(x) <= 15) break;
      Wait(0.01);
    }
    Do("click 512 200");
  }
  void Shoot() {
    StopBall();
    StopBall();
    Settle();
  }
  // Herds the fireflies: stands where a push brings the nearest free one closest to the jar.
  void Herd() {
    for (int round = 0; round < 3000 && Now().stage == 3; ++round) {
      const FinalRules rules = Now();
      int best = 0;
      double best_left = 1e9;
      for (int n = 1; n <= 4; ++n) {
        if (rules.is_caught[n - 1]) continue;
        const Point f = rules.fireflies[n - 1];
        const double left = std::hypot(f.x - FinalRules::kJar.x, f.y - FinalRules::kJar.y);
        if (left < best_left) best_left = left, best = n;
      }
      if (best == 0) break;
      const Point f = rules.fireflies[best - 1];
      Point cursor = f;
      double closest = 1e9;
      for (int dx = -56; dx <= 56; dx += 4) {
        for (int dy = -54; dy <= 54; dy += 4) {
          const Point to = FinalRules::Flee(f, f.x + dx, f.y + dy);
          const double left = std::hypot(to.x - FinalRules::kJar.x, to.y - FinalRules::kJar.y);
          if (to != f && left < closest) closest = left, cursor = {f.x + dx, f.y + dy};
        }
      }
      Do(Name("move {} {}\nwait 0.02", cursor.x, cursor.y));
    }
    Do("move 900 100");
  }
};

TEST_F(FinalTest, RealMovesWinTheThreeStagesAndTheStoryEndsInTheCredits) {
  Start();
  EXPECT_EQ(record().stage->current, 1);
  EXPECT_TRUE(Heard("aud_mg_final_first_appear"));
  EXPECT_EQ(Obj("anm_final_game_1").alpha(), 1);
  Shot("final_levers");
  mixer_.played.clear();
  Slide(1, 500);
  // At the press, on the way and at the drop.
  EXPECT_GE(std::ranges::count_if(mixer_.played,
                                  [](const auto& sound) {
                                    return sound.id.find("aud_mg_final_1_st_step_game_move_") !=
                                           std::string::npos;
                                  }),
            3);
  EXPECT_EQ(Now().levers[0], 163);
  EXPECT_EQ(Obj("spr_final_lever_1").x(), 163);
  SolveLevers();
  EXPECT_EQ(Now().stage, 2);
  EXPECT_TRUE(Now().running);
  EXPECT_EQ(record().stage->current, 2);
  Shot("final_shots");

  // A miss with the second ball starts the shot again, and keeps what was made.
  StopBall();
  StopBall(/*miss=*/true);
  Settle();
  EXPECT_EQ(Now().shots, 0);
  EXPECT_EQ(Now().ball, 1);
  EXPECT_EQ(Obj("spr_final_aim_ball_2").x(), -185);
  Shoot();
  EXPECT_EQ(Now().shots, 1);
  EXPECT_EQ(Obj("anm_final_monster_2").alpha(), 1);
  mixer_.played.clear();
  Shoot();
  EXPECT_TRUE(Heard("aud_mg_final_2_step_game_wrong_shot_miss"));
  Shoot();
  EXPECT_EQ(Now().stage, 3);
  EXPECT_EQ(Obj("anm_final_monster_4").alpha(), 1);
  Shot("final_fireflies");

  Herd();
  EXPECT_EQ(Now().caught, 4);
  WatchOutro();
  EXPECT_TRUE(IsDone("win_final"));
  EXPECT_EQ(status().room, "rm_credits");
  EXPECT_TRUE(state().played().common.gamewin);
  EXPECT_EQ(state().played().common.currentroom, "mg_final");
  EXPECT_FALSE(level().Find<LevelModule>()->in_progress);
  EXPECT_TRUE(state().noskipgames.contains("win_final"));
  EXPECT_TRUE(state().playedgames.contains("win_final"));
  Do("click obj_int_credits_skip\nwait 2\nsettle");
  EXPECT_EQ(status().level, "menu");
}

// The way in that the player takes: the spear and the shield under the dome, then the three stages
// won by real moves, the outro, the credits and the menu.
TEST_F(FinalTest, TheHallUnderTheDomeLeadsInAndTheWinEndsTheStory) {
  SkipTo("use_electrospear");
  StartIn("rm_underdome");
  Apply("inv_electrospear", "obj_underdome_use_electrospear");
  Apply("inv_policeshield", "obj_underdome_use_policeshield");
  Settle();
  ASSERT_EQ(status().room, "mg_final");
  SolveLevers();
  ASSERT_EQ(Now().stage, 2);
  for (int shot = 0; shot < 10 && Now().stage == 2; ++shot) Shoot();
  ASSERT_EQ(Now().stage, 3);
  Herd();
  WatchOutro();
  EXPECT_TRUE(IsDone("win_final"));
  EXPECT_EQ(status().room, "rm_credits");
  EXPECT_TRUE(state().played().common.gamewin);
  Do("click obj_int_credits_skip\nwait 2\nsettle");
  EXPECT_EQ(status().level, "menu");
}

// The frame's buttons stand at the right of the field: they may cover none of the levers, nor the
// way back.
class FinalScreenTest : public FinalTest, public testing::WithParamInterface<Vec2> {};

TEST_P(FinalScreenTest, TheLeversAndTheWayBackAreInReach) {
  screen_size_ = GetParam();
  Start();
  Shot(Name("final_levers_{}", screen_size_.x));
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(CanClick(Name("spr_final_lever_{}", n))) << n;
  EXPECT_TRUE(CanClick("grm_final_underdome"));
  SolveLevers();
  EXPECT_EQ(Now().stage, 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, FinalScreenTest,
                         testing::Values(Vec2{1366, 768}, Vec2{1024, 768}));

// The saved stage moves on as the next stage starts, not as the one before is won; a game closed
// in between comes back to the next stage's start.
TEST_F(FinalTest, TheSavedStageMovesOnAsTheNextStageStarts) {
  Start();
  Slide(1, FinalRules::kLeverSolved[0] - Now().levers[0]);
  Slide(2, FinalRules::kLeverSolved[1] - Now().levers[1]);
  const Vec2 at = Obj("spr_final_lever_3").AbsolutePos();
  Do(Name("drag {} {} to {} {}", at.x, at.y, at.x + FinalRules::kLeverSolved[2] - Now().levers[2],
          at.y));
  ASSERT_EQ(Now().stage, 2);
  ASSERT_FALSE(Now().running);
  EXPECT_EQ(record().stage->current, 1);

  Resume();
  EXPECT_EQ(status().room, "mg_final");
  EXPECT_TRUE(Now().running);
  EXPECT_EQ(record().stage->current, 2);
  EXPECT_EQ(Obj("obj_final_game_2_int").alpha(), 1);
  EXPECT_FALSE(status().locked);
}

TEST_F(FinalTest, AResumedStageGoesOnFromItsLayout) {
  FinalRules levers;
  levers.running = true;
  levers.levers = {-180, 0, 0};
  Start(levers);
  EXPECT_EQ(Obj("spr_final_lever_1").x(), -180);
  EXPECT_EQ(Obj("spr_final_lever_2").x(), 0);
  EXPECT_FALSE(Heard("aud_mg_final_first_appear"));
  PressReset();
  EXPECT_EQ(Now().levers, FinalRules::kLeverStart);
  Wait(1);
  EXPECT_EQ(Obj("spr_final_lever_1").x(), 133);
}

TEST_F(FinalTest, TheShotStageResetsToItsFirstShot) {
  FinalRules shots;
  shots.stage = 2;
  shots.running = true;
  shots.shots = 2;
  Start(shots);
  // The levers of the stage won before wait out of sight, and out of reach.
  EXPECT_EQ(Obj("anm_final_game_1_start").alpha(), 0);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(Obj(Name("spr_final_lever_{}", n)).parent(), "obj_final_lever_con_1") << n;
    EXPECT_FALSE(CanClick(Name("spr_final_lever_{}", n))) << n;
  }
  EXPECT_EQ(Obj("anm_final_monster_3").alpha(), 1);
  // The rules shown are those of the stage in play.
  Do("click obj_int_button_info\nsettle");
  EXPECT_EQ(Obj("txt_int_dialog").text(), "info_final_2");
  Do("click int_dialog\nsettle");
  PressReset();
  Wait(1);
  EXPECT_EQ(Now().shots, 0);
  EXPECT_EQ(Obj("anm_final_monster_1").alpha(), 1);
  EXPECT_EQ(Obj("anm_final_monster_3").alpha(), 0);
  Shoot();
  EXPECT_EQ(Now().shots, 1);
}

// A ball stops where it stood when the button went down, not where it has swung to by the time
// the button comes up: a click that lasts a tenth of a second or more would otherwise land late.
TEST_F(FinalTest, ABallStopsAtThePressNotAtTheRelease) {
  FinalRules shots;
  shots.stage = 2;
  shots.running = true;
  shots.shots = 2;
  Start(shots);
  // The fastest shot, with its first ball near the middle.
  const Object ball = Obj("spr_final_aim_ball_1");
  for (int step = 0; step < 600 && std::abs(ball.x()) > 15; ++step) Wait(0.01);
  ASSERT_LE(std::abs(ball.x()), 15);
  Do("move 512 200\npress");
  const double pressed_at = ball.x();
  Wait(0.15);
  EXPECT_EQ(Now().ball, 2);
  Do("release");
  Wait(0.1);
  EXPECT_EQ(ball.x(), pressed_at);
  EXPECT_EQ(Now().ball, 2);
  EXPECT_EQ(Now().shots, 2);
}

TEST_F(FinalTest, CaughtFirefliesStayCaughtUntilTheReset) {
  FinalRules flies;
  flies.stage = 3;
  flies.running = true;
  flies.levers = FinalRules::kLeverSolved;
  flies.shots = 3;
  flies.fireflies[1] = FinalRules::kJar;
  flies.is_caught[1] = true;
  flies.caught = 1;
  Start(flies);
  Do("move 900 100\nwait 0.5");
  // The scene stands as the shots left it: the charge is in the gun.
  EXPECT_EQ(Obj("anm_final_game_2_ball").parent(), "obj_final_game_2_ball_2");
  EXPECT_EQ(Obj("spr_final_firefly_2").alpha(), 0);
  // The first tick puts the fourth back inside the box.
  EXPECT_EQ(Now().fireflies[3], (Point{757, 471}));
  EXPECT_TRUE(Heard("aud_mg_final_3_step_game_move"));
  PressReset();
  Wait(1);
  EXPECT_EQ(Now().caught, 0);
  EXPECT_EQ(Obj("spr_final_firefly_2").alpha(), 1);
  EXPECT_EQ(Obj("spr_final_firefly_2").pos(), (Vec2{354, 231}));
}

// The tick starts as the game comes in: a firefly that is in the jar by then is caught before the
// game has opened, and the win must still come only once.
TEST_F(FinalTest, ALastCatchAsTheGameOpensWinsOnce) {
  FinalRules flies;
  flies.stage = 3;
  flies.running = true;
  flies.shots = 3;
  flies.levers = FinalRules::kLeverSolved;
  for (int n = 1; n <= 4; ++n) flies.fireflies[n - 1] = FinalRules::kJar;
  for (int n = 1; n <= 3; ++n) flies.is_caught[n - 1] = true;
  flies.caught = 3;
  // The settle of the start sees the outro through.
  Start(flies);
  EXPECT_EQ(std::ranges::count_if(mixer_.played,
                                  [](const auto& sound) {
                                    return sound.id.find("aud_vid_lvl3outro_mus") !=
                                           std::string::npos;
                                  }),
            1);
  EXPECT_TRUE(IsDone("win_final"));
  EXPECT_EQ(status().room, "rm_credits");
}

// The fireflies go on fleeing while the skip is asked about: a last catch then wins, and the skip
// that is confirmed after it does nothing.
TEST_F(FinalTest, ASkipConfirmedAfterTheLastCatchDoesNothing) {
  FinalRules flies;
  flies.stage = 3;
  flies.running = true;
  flies.shots = 3;
  flies.levers = FinalRules::kLeverSolved;
  for (int n = 1; n <= 3; ++n) flies.fireflies[n - 1] = FinalRules::kJar;
  flies.is_caught = {true, true, true, false};
  flies.caught = 3;
  flies.fireflies[3] = {600, 411};
  Start(flies);
  Do("move 900 100\nwait 125\nclick int_button_skip\nsettle");
  Do("move 612 411\nwait 0.4");
  EXPECT_EQ(Now().stage, 4);
  Do("click dialog_common_button_left\nwait 1\nsettle");
  EXPECT_FALSE(record().skip.value_or(false));
  EXPECT_TRUE(state().noskipgames.contains("win_final"));
  EXPECT_EQ(std::ranges::count_if(mixer_.played,
                                  [](const auto& sound) {
                                    return sound.id.find("aud_vid_lvl3outro_mus") !=
                                           std::string::npos;
                                  }),
            1);
  EXPECT_EQ(status().room, "rm_credits");
}

TEST_F(FinalTest, ASkipInTheLeverStageGoesToTheOutroWithoutCredit) {
  Start();
  SkipPuzzle();
  EXPECT_EQ(record().skip, std::optional(true));
  EXPECT_EQ(record().state, FinalRules::Solved().ToLayout());
  EXPECT_TRUE(IsDone("win_final"));
  EXPECT_FALSE(state().noskipgames.contains("win_final"));
  EXPECT_TRUE(state().playedgames.contains("win_final"));
  EXPECT_EQ(status().room, "rm_credits");
}

TEST_F(FinalTest, AWonStoryContinuedPlaysTheOutroAgainBehindABlackScene) {
  SkipTo("win_final");
  MarkDone({"win_final"});
  profile_.played().common.gamewin = true;
  StartIn("mg_final", "wait 0.5");
  EXPECT_EQ(Obj("mg_final").color(), (Color{0, 0, 0}));
  EXPECT_FALSE(Obj("int_inventory").visible());
  Do("until obj_int_dialog_video_skip");
  Shot("final_outro");
  WatchOutro();
  EXPECT_EQ(status().room, "rm_credits");
  EXPECT_EQ(state().played().common.currentroom, "mg_final");
  EXPECT_FALSE(level().Find<LevelModule>()->in_progress);
}

// The outro was cut short: the game goes straight to the win again.
TEST_F(FinalTest, ASaveWithEveryStageWonEndsTheStoryOnEntry) {
  FinalRules won = FinalRules::Solved();
  Start(won);
  EXPECT_TRUE(IsDone("win_final"));
  EXPECT_TRUE(state().noskipgames.contains("win_final"));
  EXPECT_EQ(status().room, "rm_credits");
}

TEST_F(FinalTest, AMalformedSaveGivesTheStart) {
  SkipTo("win_final");
  profile_.played().records["win_final"].state = {{133, -80, 900}, {0, 1}, {0}, {1, 0}};
  StartIn("mg_final");
  EXPECT_EQ(Now().levers, FinalRules::kLeverStart);
  EXPECT_EQ(Now().stage, 1);
}

class FinalReplayTest : public ExtrasReplayTest<FinalTest> {
 protected:
  FinalReplayTest() : ExtrasReplayTest("rm_evacuationcamp") {}
};

TEST_F(FinalReplayTest, EveryReplayStartsAtTheLeversAndTheWinOpensTheResult) {
  StartOnPageOf("mg_final");
  BeginReplay();
  EXPECT_FALSE(CanClick("int_button_skip"));
  SolveLevers();
  Shoot();
  Shoot();
  Shoot();
  EXPECT_EQ(Now().stage, 3);
  GiveUpReplay("grm_final_underdome");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    BeginReplay();
    EXPECT_EQ(Now().ToLayout(), (FinalRules{.running = true}).ToLayout());
    EXPECT_EQ(Obj("spr_final_firefly_1").alpha(), 1);
    EXPECT_EQ(Obj("obj_final_game_3_int").alpha(), 0);
    SolveLevers();
    Shoot();
    Shoot();
    Shoot();
    Herd();
    Settle();
    EXPECT_NE(status().room, "rm_credits");
    CloseResult();
  }
  ExpectStoryUntouched();
  EXPECT_FALSE(state().played().common.gamewin);
}

}  // namespace
}  // namespace wh
