/*
 * Tests the ring lock puzzle at two levels. The first tests call DoorRingsRules directly with
 * layouts, points and angles, and need no scene. The OnDoorTest cases then play the puzzle through
 * scripted mouse input and compare the saved record, the drawn objects and the played sounds.
 * OnRing joins the two, turning a ring number and an angle into the screen point to press. A
 * fixture test puts any saved layout into the profile before the level starts, then enters the
 * puzzle and drags rings. The final test plays the same puzzle as a replay, whose win must not
 * count in the record.
 */
#include "levels/level4/mg_ondoor/door_rings_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "levels/level4/scenes_stand_in.h"

namespace wh {
namespace {

using level4::DoorRingsRules;
using Rules = DoorRingsRules;

constexpr double kPi = std::numbers::pi;
// Pivot for the drag angles, in screen pixels, where y grows downward. A point with a smaller y is
// therefore above it.
constexpr Vec2 kMiddle{513, 340};

// Tries all 512 layouts, so a change to the group rules that adds or loses a solution shows up
// here. The vectors are compared in order, and the loops run ring 3 fastest, which fixes the order
// of the expected list. Ring 2 has to stand at 0, while rings 1 and 3 may each be at 0 or 3.
TEST(DoorRingsRulesTest, FourLayoutsLightEveryGroup) {
  std::vector<Layout> winning;
  for (int a = 0; a < 8; ++a) {
    for (int b = 0; b < 8; ++b) {
      for (int c = 0; c < 8; ++c) {
        if (Rules({a, b, c}).IsSolved()) winning.push_back(Rules({a, b, c}).ToLayout());
      }
    }
  }
  EXPECT_EQ(winning, (std::vector<Layout>{{0, 0, 0}, {0, 0, 3}, {3, 0, 0}, {3, 0, 3}}));
  const struct {
    std::array<int, 3> rings;
    std::array<bool, 4> lit;
  } kCases[] = {
      {{4, 4, 6}, {false, false, false, false}}, {{0, 5, 3}, {true, true, false, false}},
      {{3, 1, 0}, {true, false, false, false}},  {{0, 7, 0}, {false, false, true, false}},
      {{3, 0, 3}, {true, true, true, true}},     {{1, 0, 0}, {false, false, false, false}},
  };
  for (const auto& c : kCases) {
    // Groups are numbered from 1, the expected flags from 0.
    for (int group = 1; group <= 4; ++group) {
      EXPECT_EQ(Rules(c.rings).IsLit(group), c.lit[group - 1]) << c.rings[1] << " " << group;
    }
  }
  EXPECT_EQ(Rules().ToLayout(), (Layout{4, 4, 6}));
  EXPECT_EQ(Rules::Solved().ToLayout(), (Layout{0, 0, 0}));
  EXPECT_TRUE(Rules::From(Layout{7, 0, 3}));
  // Refused are an empty layout, too few or too many entries, a step outside 0 to 7, and a first
  // entry that is itself a braced list.
  for (const Layout& bad : {Layout{}, Layout{1, 2}, Layout{1, 2, 8}, Layout{-1, 0, 0},
                            Layout{1, 2, 3, 4}, Layout{{1}, 2, 3}}) {
    EXPECT_FALSE(Rules::From(bad));
  }
}

TEST(DoorRingsRulesTest, TheDragAngleIsSignedAndNeverLeavesANumberThatIsNone) {
  const Vec2 right{613, 340};
  EXPECT_DOUBLE_EQ(Rules::Angle(right, {513, 240}, kMiddle), kPi / 2);  // up: counter-clockwise
  EXPECT_DOUBLE_EQ(Rules::Angle(right, {513, 440}, kMiddle), -kPi / 2);
  // Exactly opposite the start counts as no turn, as does the start itself.
  EXPECT_EQ(Rules::Angle(right, {413, 340}, kMiddle), 0);
  EXPECT_EQ(Rules::Angle(right, {700, 340}, kMiddle), 0);
  // The cursor on the middle, or a start there, turns nothing.
  EXPECT_EQ(Rules::Angle(right, kMiddle, kMiddle), 0);
  EXPECT_EQ(Rules::Angle(kMiddle, right, kMiddle), 0);
  // Nearly the same direction: rounding may take the cosine past 1.
  for (double y : {340.0000001, 339.9999999, 340.0 + 1e-12}) {
    // The two directions differ by a tiny amount, so the result may be slightly off zero but must
    // still be a number. An arc cosine of a value above 1 would give NaN, and that would spread
    // into the ring's angle.
    const double angle = Rules::Angle({613.3, 340.0000002}, {1e6, y}, kMiddle);
    EXPECT_FALSE(std::isnan(angle)) << y;
    EXPECT_LT(std::abs(angle), 1e-6);
  }
  EXPECT_FALSE(std::isnan(Rules::Angle({0.1, 0.3}, {0.2, 0.6}, {0, 0})));
  // A phone's zoomed cursor further along the start's line, off it by a rounding only: the
  // cosine comes out just above 1.
  for (const auto& [start, cursor] :
       {std::pair<Vec2, Vec2>{{485, 207}, {491.38165834022186, 237.31287711605381}},
        {{909, 284}, {622.643015337105, 324.49492712404577}},
        {{805, 383}, {725.7667996338123, 371.33209720634909}}}) {
    const double angle = Rules::Angle(start, cursor, kMiddle);
    EXPECT_FALSE(std::isnan(angle)) << cursor.x;
    EXPECT_LT(std::abs(angle), 1e-6) << cursor.x;
  }
}

// A step is an eighth of a turn, pi / 4. DropPlace splits the drag angle into whole steps and the
// rest still to be undone by the snap. For pi / 8 + 0.001 the nearest step is 1, and the rest is
// negative because the ring has not reached it yet. Exactly pi / 8 stays at 0 steps.
TEST(DoorRingsRulesTest, ADropSnapsToTheNearestStepAndHalfAStepStays) {
  const struct {
    double angle;
    int steps;
    double rest;
  } kCases[] = {
      {0, 0, 0},
      {kPi / 8, 0, kPi / 8},
      {kPi / 8 + 0.001, 1, kPi / 8 + 0.001 - kPi / 4},
      {-kPi / 8 - 0.001, -1, -(kPi / 8 + 0.001 - kPi / 4)},
      {kPi / 2, 2, 0},
      {-3 * kPi / 4 - 0.1, -3, -0.1},
      {kPi, 4, 0},
  };
  for (const auto& c : kCases) {
    const Rules::Snap snap = Rules::DropPlace(c.angle);
    EXPECT_EQ(snap.steps, c.steps) << c.angle;
    EXPECT_NEAR(snap.rest, c.rest, 1e-12) << c.angle;
  }
  Rules rings;
  // Steps wrap within 0 to 7 from the start layout {4, 4, 6}: 4 + 4 = 8 becomes 0, 4 - 4 is 0, and
  // 6 + 3 = 9 becomes 1.
  rings.Turn(1, 4);
  rings.Turn(2, -4);
  rings.Turn(3, 3);
  EXPECT_EQ(rings.ToLayout(), (Layout{0, 0, 1}));
}

// The target keeps its own number and the start is shifted by a full turn of 8 where that is
// shorter. From 0 to 6 the start becomes 8, leaving 2 steps instead of 6; from 6 to 0 it becomes
// -2. The time is 0.4 s times the square root of the steps travelled, so 4 steps take 0.8 s.
TEST(DoorRingsRulesTest, TheResetTurnsEachRingTheShorterWay) {
  const struct {
    int from, to;
    double start, seconds;
  } kCases[] = {
      {0, 6, 8, std::sqrt(2.0) * 0.4},                   // down through 7
      {1, 6, 9, std::sqrt(3.0) * 0.4},  {0, 4, 0, 0.8},  // equally far either way: straight on
      {7, 4, 7, std::sqrt(3.0) * 0.4},  {3, 0, 3, std::sqrt(3.0) * 0.4},
      {6, 0, -2, std::sqrt(2.0) * 0.4},
  };
  for (const auto& c : kCases) {
    const Rules::Way way = Rules::Path(c.from, c.to);
    EXPECT_DOUBLE_EQ(way.from, c.start * Rules::kStep) << c.from << " " << c.to;
    EXPECT_DOUBLE_EQ(way.to, c.to * Rules::kStep);
    EXPECT_NEAR(way.seconds, c.seconds, 1e-12);
  }
}

TEST(DoorRingsRulesTest, TheRingClicksNearEveryStepOfTheSoundsOnce) {
  // Spacing of the clicks in radians, close to but not exactly pi / 8, so about two clicks fall in
  // each ring step.
  const double step = 0.392625;
  // An angle of 0.05 is near the click place 0 and yields it, unless 0 is also the second
  // argument: that keeps a ring held near one place from clicking again and again. 0.2 lies midway
  // between two places and yields nothing.
  EXPECT_EQ(Rules::Click(0.05, 1), std::optional(0.0));
  EXPECT_EQ(Rules::Click(0.05, 0), std::nullopt);
  EXPECT_EQ(Rules::Click(0.2, 1), std::nullopt);
  EXPECT_EQ(Rules::Click(step + 0.01, 0), std::optional(step));
  EXPECT_EQ(Rules::Click(-step + 0.01, 0), std::optional(-step));
  // These angles are taken about (512, 384), not about kMiddle: the first point is 100 to the
  // right of it, the second 100 above.
  EXPECT_DOUBLE_EQ(Rules::CentreAngle({612, 384}), 0);
  EXPECT_DOUBLE_EQ(Rules::CentreAngle({512, 284}), kPi / 2);
}

// The band of each ring, from the middle of the lock.
constexpr double kBand[] = {210, 135, 70};

// Gives a screen point on a ring's band. Rings are numbered 1 to 3 from the outside in, and the
// sine is subtracted because y grows downward. Ring 3 at angle 0 is (583, 340).
Vec2 OnRing(int ring, double angle) {
  const double r = kBand[ring - 1];
  return {kMiddle.x + r * std::cos(angle), kMiddle.y - r * std::sin(angle)};
}

class OnDoorTest : public ScenesStandInTest {
 protected:
  void Enter() { Do("click gmg_outsidestation_ondoor\nsettle"); }
  // A given layout has to be written after SkipTo and before StartIn, so that the level starts
  // with it already saved. With no layout the record is left alone and the puzzle opens at its own
  // start.
  void Start(const Layout& rings = {}) {
    SkipTo("win_ondoor");
    if (!rings.empty()) profile_.played().records["win_ondoor"].state = rings;
    StartIn("rm_outsidestation");
    Enter();
  }
  ProgressRecord& record() { return state().played().records["win_ondoor"]; }
  // Takes the ring at `from` radians and lets it go at `to`.
  void Turn(int ring, double from, double to, std::string_view then = "settle") {
    const Vec2 a = OnRing(ring, from);
    const Vec2 b = OnRing(ring, to);
    Do(Name("drag {} {} to {} {}\n{}", a.x, a.y, b.x, b.y, then));
  }
  std::array<double, 4> Glows() {
    std::array<double, 4> glows;
    for (int group = 1; group <= 4; ++group) {
      glows[group - 1] = Obj(Name("spr_ondoor_{}_glow", group)).alpha();
    }
    return glows;
  }
  double RingAngle(int ring) { return Obj(Name("spr_ondoor_ring_game_{}", ring)).angle(); }
  // Matches part of the id, so a common prefix counts all its variants. The count runs from the
  // last time mixer_.played was cleared.
  int Heard(std::string_view sound) {
    return static_cast<int>(std::ranges::count_if(mixer_.played, [&](const auto& played) {
      return played.id.find(sound) != std::string::npos;
    }));
  }
};

TEST_F(OnDoorTest, TurnedRingsOpenTheLockAndItsPrizesLeadBack) {
  Start();
  EXPECT_EQ(record().state, (Layout{4, 4, 6}));
  EXPECT_EQ(record().skip, std::optional(false));
  EXPECT_EQ(Glows(), (std::array<double, 4>{0, 0, 0, 0}));
  EXPECT_FALSE(CanClick("obj_ondoor_foldingcane_get"));
  EXPECT_FALSE(CanClick("spr_ondoor_marker"));
  Shot("ondoor_start");
  // A quarter turn each time: the outer two rings twice, from 4 round to 0.
  for (int ring : {1, 2}) {
    // Two quarter turns are needed because a single drag to the exactly opposite point counts as
    // no turn.
    Turn(ring, 0, kPi / 2);
    Turn(ring, 0, kPi / 2);
  }
  EXPECT_EQ(record().state, (Layout{0, 0, 6}));
  EXPECT_DOUBLE_EQ(RingAngle(1), 0);
  EXPECT_FALSE(status().locked);
  mixer_.played.clear();
  // The last quarter turn ends on its step: a snap of no length still ends the move.
  Turn(3, kPi, 3 * kPi / 2);
  EXPECT_EQ(record().state, (Layout{0, 0, 0}));
  EXPECT_EQ(Heard("aud_mg_ondoor_right"), 4);
  EXPECT_EQ(Heard("aud_mg_ondoor_win"), 1);
  EXPECT_TRUE(IsDone("win_ondoor"));
  EXPECT_TRUE(state().noskipgames.contains("win_ondoor"));
  EXPECT_TRUE(state().playedgames.contains("win_ondoor"));
  EXPECT_FALSE(Obj("obj_ondoor_mg"));
  EXPECT_FALSE(status().locked);
  Shot("ondoor_won");

  Do("click obj_ondoor_foldingcane_get\nsettle");
  EXPECT_TRUE(Holds("inv_foldingcane"));
  // The cane's click area goes with it: no second cane.
  EXPECT_FALSE(Obj("obj_ondoor_foldingcane_get"));
  EXPECT_FALSE(Obj("spr_ondoor_foldingcane_shadow"));
  EXPECT_EQ(status().room, "mg_ondoor");
  // With the second prize taken the game goes back to the station by itself, and the way into the
  // puzzle is gone.
  Do("click spr_ondoor_marker\nsettle");
  EXPECT_TRUE(Holds("inv_marker"));
  EXPECT_EQ(status().room, "rm_outsidestation");
  EXPECT_FALSE(Obj("gmg_outsidestation_ondoor"));
  EXPECT_FALSE(Obj("spr_outsidestation_garage_closed"));
  EXPECT_EQ(Obj("spr_outsidestation_garage_open").alpha(), 1);
  Resume();
  EXPECT_FALSE(Obj("gmg_outsidestation_ondoor"));
  EXPECT_EQ(Obj("spr_outsidestation_garage_open").alpha(), 1);
}

TEST_F(OnDoorTest, ARingFollowsTheCursorAndSnapsToTheNearestStep) {
  Start();
  mixer_.played.clear();
  // Round by small moves: the ring clicks about every sixteenth of a turn.
  std::string moves;
  const Vec2 a = OnRing(2, 0);
  moves += Name("move {} {}\npress\n", a.x, a.y);
  // Twenty moves of 0.03 radians add up to 0.6. That is past half a step, about 0.39, so the
  // release must carry ring 2 on from 4 to 5.
  for (int i = 1; i <= 20; ++i) {
    const Vec2 at = OnRing(2, i * 0.6 / 20);
    moves += Name("move {} {}\n", at.x, at.y);
  }
  Do(moves + "wait 0.1");
  EXPECT_NEAR(RingAngle(2), 4 * Rules::kStep + 0.6, 1e-6);
  // A held ring is darkened to 0.8, against 0.85 at rest and 1 when hovered.
  EXPECT_NEAR(Obj("spr_ondoor_ring_game_2").color().r, 0.8, 0.01);
  EXPECT_GE(Heard("aud_mg_ondoor_move_"), 1);
  // Looks in while the snap is still running: input must be locked until the ring has reached its
  // step.
  Do("release\nwait 0.05");
  EXPECT_TRUE(status().locked);
  Settle();
  EXPECT_EQ(record().state, (Layout{4, 5, 6}));
  EXPECT_NEAR(RingAngle(2), 5 * Rules::kStep, 1e-9);
  EXPECT_EQ(Obj("spr_ondoor_ring_game_2").parent(), "obj_ondoor_drag_game");
  // Less than half a step either way, and half a turn exactly, leave the ring where it was.
  Turn(1, 0, 0.3);
  Turn(1, 1, 1 - 0.3);
  Turn(1, 0, kPi);
  EXPECT_EQ(record().state, (Layout{4, 5, 6}));
  EXPECT_NEAR(RingAngle(1), 4 * Rules::kStep, 1e-9);
  EXPECT_FALSE(status().locked);
}

TEST_F(OnDoorTest, TheRulesAreShownAndTheHintsLeadThroughTheStationsGate) {
  Start();
  // The rules are a click away.
  Do("click obj_int_button_info\nsettle\nwait 1");
  EXPECT_EQ(Obj("txt_int_dialog").text(), "info_ondoor");
  // text() holds the key; the shown text differing from it proves that the key was resolved to
  // real wording.
  EXPECT_NE(Obj("txt_int_dialog").ShownText(), "info_ondoor");
  Shot("ondoor_rules");
  Do("click int_dialog\nsettle");
  const struct {
    const char* event;
    HintRecord::Type type;
    const char* get_obj;
  } kHints[] = {
      {"get_foldingcane", HintRecord::Type::kGet, "obj_ondoor_foldingcane_get"},
      {"get_marker", HintRecord::Type::kGet, "spr_ondoor_marker"},
      {"win_ondoor", HintRecord::Type::kWin, ""},
  };
  for (const auto& h : kHints) {
    const HintRecord& hint = level().game.hint.at(h.event);
    EXPECT_EQ(hint.type, h.type) << h.event;
    EXPECT_EQ(hint.get_obj, h.get_obj) << h.event;
    EXPECT_EQ(hint.room, "rm_outsidestation") << h.event;
    EXPECT_EQ(hint.zz, "mg_ondoor") << h.event;
    EXPECT_EQ(hint.zz_gate, "gmg_outsidestation_ondoor") << h.event;
  }
}

// The ladle clicked in the bar as the rings come up opens no close-up over them, and the rules
// shown are the rings'.
TEST_F(OnDoorTest, AnItemClickedOnTheWayInLeavesTheRulesThePuzzles) {
  // The screen size is set before the level starts.
  screen_size_ = {1366, 768};
  SkipTo("win_ondoor");
  StartIn("rm_outsidestation");
  Give({"ladle"});
  // The short wait, in place of a settle, puts the click on the ladle into the middle of the
  // change of scene.
  Do("click gmg_outsidestation_ondoor\nwait 0.45\nclick inv_ladle\nsettle");
  ASSERT_EQ(level().interface.GetCurrentComplexInv(), "");
  Do("click obj_int_button_info\nsettle\nwait 1");
  EXPECT_EQ(Obj("txt_int_dialog").text(), "info_ondoor");
}

TEST_F(OnDoorTest, AClickWithoutADragLeavesTheRingFreeToTurn) {
  Start();
  const Vec2 a = OnRing(3, 0);
  Do(Name("click {} {}\nsettle", a.x, a.y));
  EXPECT_EQ(record().state, (Layout{4, 4, 6}));
  EXPECT_EQ(Obj("spr_ondoor_ring_game_3").parent(), "obj_ondoor_drag_game");
  EXPECT_FALSE(status().locked);
  // The press alone must not have used up the ring: this drag still turns it from 6 to 8, which is
  // 0.
  Turn(3, 0, kPi / 2);
  EXPECT_EQ(record().state, (Layout{4, 4, 0}));
}

TEST_F(OnDoorTest, ARingLightsUpWhenItsGripIsHovered) {
  Start();
  const Vec2 a = OnRing(3, kPi / 4);
  Do(Name("move {} {}\nwait 0.5", a.x, a.y));
  EXPECT_NEAR(Obj("spr_ondoor_ring_game_3").color().r, 1, 0.01);
  EXPECT_NEAR(Obj("spr_ondoor_ring_game_2").color().r, 0.85, 0.01);
  // This point is over 500 pixels from the middle, far outside the outermost band of 210, so no
  // ring is hovered.
  Do("move 900 700\nwait 0.5");
  EXPECT_NEAR(Obj("spr_ondoor_ring_game_3").color().r, 0.85, 0.01);
}

TEST_F(OnDoorTest, TheResetTurnsTheRingsBackAndPutsTheGlowsOut) {
  Start({3, 5, 1});
  EXPECT_EQ(Glows(), (std::array<double, 4>{0, 0, 0, 0}));
  // One step clockwise takes ring 3 from 1 to 0, and that alone lights groups 1 and 2.
  Turn(3, 0, -kPi / 4);
  EXPECT_EQ(record().state, (Layout{3, 5, 0}));
  EXPECT_EQ(Glows(), (std::array<double, 4>{1, 1, 0, 0}));
  Shot("ondoor_two_lit");
  PressReset();
  Settle();
  EXPECT_EQ(record().state, (Layout{4, 4, 6}));
  EXPECT_EQ(record().skip, std::optional(false));
  EXPECT_EQ(Glows(), (std::array<double, 4>{0, 0, 0, 0}));
  EXPECT_NEAR(RingAngle(3), 6 * Rules::kStep, 1e-9);
  EXPECT_FALSE(status().locked);
  // At the start the reset changes nothing and frees the input.
  PressReset();
  Settle();
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(record().state, (Layout{4, 4, 6}));
}

TEST_F(OnDoorTest, ASkipTurnsTheRingsHomeAndWinsWithoutNoSkipCredit) {
  // Only ring 2 is out of place for a win, yet the skip also brings ring 3 to 0, since it goes to
  // the solved layout {0, 0, 0}.
  Start({0, 5, 3});
  mixer_.played.clear();
  SkipPuzzle();
  Settle();
  EXPECT_EQ(record().state, (Layout{0, 0, 0}));
  EXPECT_EQ(record().skip, std::optional(true));
  // Groups 1 and 2 were lit already: only the other two sound.
  EXPECT_EQ(Heard("aud_mg_ondoor_right"), 2);
  EXPECT_TRUE(IsDone("win_ondoor"));
  EXPECT_FALSE(state().noskipgames.contains("win_ondoor"));
  EXPECT_TRUE(CanClick("obj_ondoor_foldingcane_get"));
}

TEST_F(OnDoorTest, ASavedWinningLayoutWinsAtTheNextVisit) {
  SkipTo("win_ondoor");
  // {3, 0, 3} already lights every group, so entering has to win without a drag.
  profile_.played().records["win_ondoor"].state = Layout{3, 0, 3};
  profile_.played().records["win_ondoor"].start = true;
  StartIn("rm_outsidestation");
  // Started, not won: the garage stays shut.
  EXPECT_TRUE(Obj("spr_outsidestation_garage_closed"));
  EXPECT_EQ(Obj("spr_outsidestation_garage_open").alpha(), 0);
  Enter();
  EXPECT_TRUE(IsDone("win_ondoor"));
  EXPECT_TRUE(CanClick("spr_ondoor_marker"));
}

TEST_F(OnDoorTest, TurnedRingsAreResumedAsTheyWere) {
  screen_size_ = {1024, 768};
  Start();
  Turn(3, 0, kPi / 4);
  Turn(2, 0, -kPi / 2);
  // The resumed game opens in the puzzle itself, so the angles checked below come from the saved
  // steps.
  Resume();
  EXPECT_EQ(status().room, "mg_ondoor");
  EXPECT_EQ(record().state, (Layout{4, 2, 7}));
  EXPECT_NEAR(RingAngle(2), 2 * Rules::kStep, 1e-9);
  EXPECT_NEAR(RingAngle(3), 7 * Rules::kStep, 1e-9);
  EXPECT_FALSE(status().locked);
  Shot("ondoor_narrow");
}

TEST_F(OnDoorTest, AMalformedSaveGivesTheStart) {
  // Step 9 is outside 0 to 7. The whole layout is dropped, including the two valid entries.
  Start({9, 0, 0});
  EXPECT_EQ(record().state, (Layout{4, 4, 6}));
  EXPECT_NEAR(RingAngle(1), 4 * Rules::kStep, 1e-9);
}

TEST_F(OnDoorTest, AfterTheWinOnePrizeLeavesTheGateAndTheLockStaysOpen) {
  // This layout wins on entry, so the prizes can be taken at once.
  Start({3, 0, 0});
  Do("click spr_ondoor_marker\nsettle\nclick grm_ondoor_outsidestation\nsettle");
  // The cane is still inside, so the gate has to remain.
  EXPECT_TRUE(Obj("gmg_outsidestation_ondoor"));
  Resume();
  Enter();
  EXPECT_FALSE(CanClick("int_button_skip"));
  EXPECT_FALSE(Obj("obj_ondoor_mg"));
  EXPECT_TRUE(CanClick("obj_ondoor_foldingcane_get"));
  Do("click obj_ondoor_foldingcane_get\nsettle");
  EXPECT_EQ(status().room, "rm_outsidestation");
  EXPECT_FALSE(Obj("gmg_outsidestation_ondoor"));
}

// The first callback leaves ring 3 turned and the second expects {4, 4, 6} again, so progress from
// one replay must not leak into the next.
TEST_F(Level4ReplayTest, TheDoorRingsReplayBeginsAtTheStartEachTime) {
  StartOnPageOf("mg_ondoor");
  const auto rings = [this] { return state().played().records["win_ondoor"].state; };
  const auto turn = [this](int ring, double from, double to) {
    const Vec2 a = OnRing(ring, from);
    const Vec2 b = OnRing(ring, to);
    Do(Name("drag {} {} to {} {}\nsettle", a.x, a.y, b.x, b.y));
  };
  ExpectReplays(
      "grm_ondoor_outsidestation", [&] { turn(3, 0, kPi / 2); },
      [&] {
        EXPECT_FALSE(CanClick("int_button_skip"));
        EXPECT_EQ(rings(), (Layout{4, 4, 6}));
        EXPECT_EQ(state().played().records["win_ondoor"].skip, std::optional(false));
        EXPECT_NEAR(Obj("spr_ondoor_ring_game_3").angle(), 6 * Rules::kStep, 1e-9);
        for (int ring : {1, 2}) {
          turn(ring, 0, kPi / 2);
          turn(ring, 0, kPi / 2);
        }
        turn(3, 0, kPi / 2);
        EXPECT_EQ(rings(), (Layout{0, 0, 0}));
        // The lock stays: the replay's win shows its result, not the way in.
        EXPECT_TRUE(Obj("obj_ondoor_mg"));
      });
  // Winning the replay must not mark the puzzle as done in this track.
  EXPECT_FALSE(state().track(Track::kExt).records["win_ondoor"].done);
}

}  // namespace
}  // namespace wh
