#include <string>
#include <vector>

#include "game/core/level.h"
#include "game/core/saved_state.h"
#include "levels/level4/rm_lvl4policestation/safe_dial_rules.h"
#include "levels/level4/rm_lvl4policestation/safe_triangles_rules.h"
#include "levels/level4/station_test.h"

namespace wh {
namespace {

using level4::SafeDialRules;
using level4::SafeTrianglesRules;

constexpr char kLeft[] = "spr_lvl4safe_arrow_left";
constexpr char kRight[] = "spr_lvl4safe_arrow_right";

class StationSafeTest : public StationTest {
 protected:
  // The code plate is in the inventory and the safe is shut.
  void StartAtTheDial() {
    StartWith({});
    Give({"lvl4safecode"});
    OpenZone("lvl4safe");
  }
  // The safe is open and the three triangle pieces are held.
  void StartAtTheBox() {
    StartWith({"use_lvl4safecode", "win_lvl4safe2", "get_triangle2", "get_triangle3"});
    GiveParts("triangle", 3);
    OpenZone("lvl4safe");
  }
  void Turn(const char* arrow, int times) {
    for (int i = 0; i < times; ++i) {
      Click(arrow);
      Settle();
    }
  }
  std::string Digits() {
    std::string shown;
    for (int at = 1; at <= 4; ++at) shown += Obj(Name("txt_lvl4safe_number_{}", at)).text();
    return shown;
  }
  std::string DialHint() { return level().game.hint.at("win_lvl4safe2").use_place; }
  // Clicks the triangle that the current row asks for.
  void FindRow(int row) {
    Click(Name("obj_lvl4safe_triangles_{}", SafeTrianglesRules::kRows.at(row - 1).triangle));
    Settle();
  }
  std::string Row() { return Obj("txt_lvl4safe_combinations").text(); }
  SafeTrianglesRules Board() { return *SafeTrianglesRules::From(Saved("win_lvl4safe")); }
  int NoSkipCount() { return state().achiev.at("one_mg_without_skip").count; }
};

TEST_F(StationSafeTest, TheCodePlateBringsUpTheDialAndTheCodeOpensTheSafe) {
  StartAtTheDial();
  EXPECT_FALSE(CanClick(kLeft));
  Click("obj_lvl4safe_use_lvl4safecode");
  Settle();
  EXPECT_EQ(Caption(), "bbt_obj_lvl4safe_use_lvl4safecode");
  Play({"use_lvl4safecode"});
  EXPECT_FALSE(Holds("inv_lvl4safecode"));
  EXPECT_EQ(Obj("spr_lvl4safe_code").alpha(), 1);
  EXPECT_EQ(Obj("spr_lvl4safe_dial").alpha(), 1);
  EXPECT_EQ(Obj("spr_lvl4policestation_safe_code").alpha(), 1);
  EXPECT_TRUE(CanClick(kLeft));
  // The dial has none of the puzzle buttons.
  EXPECT_FALSE(CanClick("obj_int_button_reset"));
  EXPECT_EQ(DialHint(), kRight);
  Shot("safe_dial");

  // 8: two back from 0.
  Turn(kRight, 1);
  EXPECT_EQ(Digits(), "9000");
  EXPECT_TRUE(Heard("aud_zz_lvl4safe_click"));
  Turn(kRight, 1);
  EXPECT_EQ(Saved("win_lvl4safe2"), (Layout{8, 0, 0, 0, 8}));
  EXPECT_TRUE(Heard("aud_zz_lvl4safe_right"));
  EXPECT_EQ(Obj("spr_lvl4safe_dial").pos().x, -14);
  // 6, then 6 again: once round.
  Turn(kRight, 2);
  Shot("safe_dial_turned");
  EXPECT_EQ(Obj("spr_lvl4safe_dial").pos().x, 17);
  Turn(kLeft, 10);
  EXPECT_EQ(Digits(), "8660");
  EXPECT_EQ(DialHint(), kRight);
  // 2: four back.
  Turn(kRight, 3);
  EXPECT_FALSE(IsDone("win_lvl4safe2"));
  Click(kRight);
  Settle();
  EXPECT_TRUE(IsDone("win_lvl4safe2"));
  EXPECT_TRUE(Heard("aud_zz_lvl4safe_open_door_safe"));
  EXPECT_FALSE(Obj("obj_lvl4safe_safe_mmg"));
  EXPECT_FALSE(Obj("spr_lvl4policestation_safe_code"));
  EXPECT_EQ(Obj("spr_lvl4policestation_safe_open").alpha(), 1);
  EXPECT_EQ(Obj("spr_lvl4safe_safe_cover_open").alpha(), 1);
  EXPECT_TRUE(CanClick("spr_lvl4safe_goldengunaward"));
  EXPECT_TRUE(CanClick("spr_lvl4safe_watertowerfigurine"));
  // No achievement counts the dial.
  EXPECT_EQ(state().noskipgames.count("win_lvl4safe2"), 0u);
  Shot("safe_open");

  Resume();
  OpenZone("lvl4safe");
  EXPECT_FALSE(Obj("obj_lvl4safe_safe_mmg"));
  EXPECT_EQ(Obj("spr_lvl4safe_safe_cover_open").alpha(), 1);
  EXPECT_TRUE(CanClick("spr_lvl4safe_goldengunaward"));
}

// A digit turned right stays set by itself: the lamp over its window lights, and the windows
// still to come read dim until the marker reaches them, after a load too.
TEST_F(StationSafeTest, ASetDigitLightsItsLampAndTheWindowsToComeReadDim) {
  StartAtTheDial();
  Play({"use_lvl4safecode"});
  const auto expect = [&](const std::vector<double>& lamps, const std::vector<double>& windows) {
    for (int at = 1; at <= 4; ++at) {
      SCOPED_TRACE(at);
      EXPECT_EQ(Obj(Name("spr_lvl4safe_set_{}", at)).alpha(), lamps[at - 1]);
      EXPECT_NEAR(Obj(Name("txt_lvl4safe_number_{}", at)).alpha(), windows[at - 1], 0.01);
    }
  };
  expect({0, 0, 0, 0}, {1, 0.3, 0.3, 0.3});
  Turn(kRight, 1);
  expect({0, 0, 0, 0}, {1, 0.3, 0.3, 0.3});
  Turn(kRight, 1);
  expect({1, 0, 0, 0}, {1, 1, 0.3, 0.3});
  Shot("safe_dial_first_set");
  Resume();
  OpenZone("lvl4safe");
  expect({1, 0, 0, 0}, {1, 1, 0.3, 0.3});
}

// The hint turns the dial the shorter way, digit by digit, to the open safe.
TEST_F(StationSafeTest, TheHintLeadsThroughTheDial) {
  StartWith({"use_lvl4safecode"});
  GoToPlaceOf("win_lvl4safe2");
  int clicks = 0;
  for (; !IsDone("win_lvl4safe2") && clicks < 40; ++clicks) {
    Click(DialHint());
    Settle();
  }
  EXPECT_TRUE(IsDone("win_lvl4safe2"));
  // Two back to 8, two back to 6, away and back again to 6, four back to 2.
  EXPECT_EQ(clicks, 10);
}

// Left in the middle, the dial keeps its digits and its knob, across a load too.
TEST_F(StationSafeTest, AHalfTurnedDialIsTakenUpAgain) {
  StartWith({"use_lvl4safecode"});
  OpenZone("lvl4safe");
  Turn(kRight, 3);
  CloseZone();
  OpenZone("lvl4safe");
  EXPECT_EQ(Digits(), "8700");
  Resume();
  EXPECT_EQ(Saved("win_lvl4safe2"), (Layout{8, 7, 0, 0, 7}));
  OpenZone("lvl4safe");
  EXPECT_EQ(Digits(), "8700");
  EXPECT_EQ(Obj("spr_lvl4safe_dial").pos().x, -14);
  Turn(kRight, 1);
  EXPECT_EQ(Obj("spr_lvl4safe_dial").pos().x, 17);
}

TEST_F(StationSafeTest, AMalformedDialGivesTheStartAndAnUnusualOneStays) {
  profile_.played().records["win_lvl4safe2"].state = Layout{8, 6, 12, 0, 0};
  profile_.played().records["win_lvl4safe"].state = Layout{1, 1};
  StartWith({"use_lvl4safecode"});
  EXPECT_EQ(Saved("win_lvl4safe2"), SafeDialRules().ToLayout());
  EXPECT_EQ(Saved("win_lvl4safe"), SafeTrianglesRules().ToLayout());
  EXPECT_EQ(state().played().records["win_lvl4safe"].skip, false);

  // Digits that are right already count as set.
  profile_.played().records["win_lvl4safe2"].state = Layout{8, 6, 6, 0, 3};
  StartWith({"use_lvl4safecode"});
  OpenZone("lvl4safe");
  EXPECT_EQ(Digits(), "8660");
  EXPECT_EQ(Obj("spr_lvl4safe_dial").pos().x, 46);
  Turn(kRight, 1);
  EXPECT_TRUE(IsDone("win_lvl4safe2"));
}

// Before the safe opens the box's hollow takes no input, so the triangle is refused even with
// all its pieces and the code plate in; and it needs all three.
TEST_F(StationSafeTest, TheTriangleNeedsTheOpenSafeAndAllThreePieces) {
  StartWith({"use_lvl4safecode", "get_triangle2", "get_triangle3"});
  GiveParts("triangle", 3);
  OpenZone("lvl4safe");
  Apply("inv_triangle", "obj_lvl4safe_use_triangle");
  EXPECT_FALSE(IsDone("use_triangle"));
  EXPECT_TRUE(Holds("inv_triangle"));
  EXPECT_EQ(Caption(), "bbt_wrongapply");

  MarkDone({"get_triangle3"}, false);
  StartWith({"use_lvl4safecode", "win_lvl4safe2", "get_triangle2"});
  GiveParts("triangle", 3);
  OpenZone("lvl4safe");
  Apply("inv_triangle", "obj_lvl4safe_use_triangle");
  EXPECT_FALSE(IsDone("use_triangle"));
  EXPECT_TRUE(Holds("inv_triangle"));
}

TEST_F(StationSafeTest, SixteenRightTrianglesOpenTheBox) {
  StartAtTheBox();
  Click("obj_lvl4safe_use_triangle");
  Settle();
  EXPECT_EQ(Caption(), "bbt_obj_lvl4safe_use_triangle");
  Play({"use_triangle"});
  EXPECT_FALSE(Holds("inv_triangle"));
  EXPECT_EQ(Obj("obj_lvl4safe_triangles_mmg").alpha(), 1);
  EXPECT_TRUE(state().played().records["win_lvl4safe"].start);
  EXPECT_TRUE(CanClick("obj_int_button_reset"));
  EXPECT_EQ(Row(), "9 1 11");
  Shot("safe_triangles");
  const int credited = NoSkipCount();

  // A wrong one flashes and stays.
  mixer_.played.clear();
  Click("obj_lvl4safe_triangles_1");
  Settle();
  EXPECT_TRUE(Heard("aud_zz_lvl4safe_triangle_wrong"));
  EXPECT_TRUE(Board().IsLeft(1));
  EXPECT_EQ(Obj("obj_lvl4safe_triangles_1").alpha(), 1);

  FindRow(1);
  EXPECT_FALSE(Board().IsLeft(6));
  EXPECT_EQ(Obj("obj_lvl4safe_triangles_6").alpha(), 0);
  EXPECT_FALSE(CanClick("obj_lvl4safe_triangles_6"));
  EXPECT_EQ(Row(), "5 13 11");
  const Object objective = Obj("spr_int_global_task");
  const double hidden_at = objective.x();
  for (int row = 2; row <= SafeTrianglesRules::kTriangles; ++row) FindRow(row);
  EXPECT_TRUE(IsDone("win_lvl4safe"));
  EXPECT_TRUE(Heard("aud_zz_lvl4safe_open_after_mmg_small"));
  // The safe open at last, the next objective comes up.
  EXPECT_EQ(state().global_task_first, 45);
  EXPECT_EQ(Obj("txt_int_global_task_text").text(), "str_global_task_45");
  EXPECT_NE(objective.x(), hidden_at);
  EXPECT_FALSE(Obj("anm_firecabinet_box"));
  EXPECT_FALSE(Obj("obj_lvl4safe_triangles_mmg"));
  EXPECT_FALSE(Obj("spr_lvl4policestation_safe_box_closed"));
  EXPECT_EQ(Obj("obj_lvl4policestation_safe_box").alpha(), 1);
  EXPECT_TRUE(CanClick("spr_lvl4safe_goldenstarfish"));
  EXPECT_TRUE(CanClick("spr_lvl4safe_lvl4gear2"));
  EXPECT_FALSE(CanClick("obj_int_button_reset"));
  EXPECT_EQ(state().noskipgames.count("win_lvl4safe"), 1u);
  EXPECT_EQ(NoSkipCount(), credited + 1);
  Shot("safe_box_open");
}

// The reset brings back every triangle found, and zeroes the dial's saved digits as well.
// The board of triangles lies over the box, wholly inside the close-up's frame, whose border
// runs about ten in from the close-up's 600 by 450.
TEST_F(StationSafeTest, TheTrianglesLieInsideTheFrame) {
  StartAtTheBox();
  Play({"use_triangle"});
  const Object zone = Obj("zz_lvl4safe");
  const Object board = Obj("obj_lvl4safe_triangles_mmg");
  const double scale = board.AbsoluteScale().x / zone.AbsoluteScale().x;
  const Vec2 at = (board.AbsolutePos() - zone.AbsolutePos()) * (1 / zone.AbsoluteScale().x);
  const double half_w = 388 / 2.0 * scale;  // its dark edge
  const double half_h = 448 / 2.0 * scale;
  EXPECT_LE(at.x + half_w, 300 - 12);
  EXPECT_GE(at.x - half_w, -300 + 12);
  EXPECT_LE(at.y + half_h, 225 - 12);
  EXPECT_GE(at.y - half_h, -225 + 12);
}

TEST_F(StationSafeTest, TheResetBringsTheTrianglesBack) {
  StartWith(
      {"use_lvl4safecode", "win_lvl4safe2", "get_triangle2", "get_triangle3", "use_triangle"});
  profile_.played().records["win_lvl4safe2"].state = SafeDialRules::Solved().ToLayout();
  StartWith(
      {"use_lvl4safecode", "win_lvl4safe2", "get_triangle2", "get_triangle3", "use_triangle"});
  OpenZone("lvl4safe");
  EXPECT_TRUE(CanClick("obj_int_button_reset"));
  for (int row = 1; row <= 3; ++row) FindRow(row);
  EXPECT_EQ(Row(), "10 4 15");
  PressReset();
  EXPECT_EQ(Board(), SafeTrianglesRules());
  EXPECT_EQ(Row(), "9 1 11");
  EXPECT_EQ(Obj("obj_lvl4safe_triangles_6").alpha(), 1);
  EXPECT_TRUE(CanClick("obj_lvl4safe_triangles_6"));
  EXPECT_EQ(Saved("win_lvl4safe2"), SafeDialRules().ToLayout());
  EXPECT_TRUE(IsDone("win_lvl4safe2"));
}

TEST_F(StationSafeTest, TheSkipOpensTheBoxWithoutTheNoSkipCount) {
  StartWith(
      {"use_lvl4safecode", "win_lvl4safe2", "get_triangle2", "get_triangle3", "use_triangle"});
  OpenZone("lvl4safe");
  FindRow(1);
  const int credited = NoSkipCount();
  SkipPuzzle();
  EXPECT_TRUE(IsDone("win_lvl4safe"));
  EXPECT_EQ(state().played().records["win_lvl4safe"].skip, true);
  EXPECT_EQ(Board(), SafeTrianglesRules::Solved());
  EXPECT_EQ(state().noskipgames.count("win_lvl4safe"), 0u);
  EXPECT_EQ(NoSkipCount(), credited);
  EXPECT_TRUE(CanClick("spr_lvl4safe_goldenstarfish"));
}

// Closed in the middle, the zone hands the hint button back; opened again, the buttons return and
// the puzzle goes on where it was, across a load too.
TEST_F(StationSafeTest, TheTrianglesLeftInTheMiddleAreTakenUpAgain) {
  StartWith(
      {"use_lvl4safecode", "win_lvl4safe2", "get_triangle2", "get_triangle3", "use_triangle"});
  OpenZone("lvl4safe");
  FindRow(1);
  FindRow(2);
  CloseZone();
  EXPECT_FALSE(CanClick("obj_int_button_reset"));
  EXPECT_TRUE(CanClick("int_button_hint"));
  EXPECT_TRUE(state().played().records["win_lvl4safe"].skiptimer.has_value());
  OpenZone("lvl4safe");
  EXPECT_TRUE(CanClick("obj_int_button_reset"));
  EXPECT_EQ(Row(), "3 7 12");
  Resume();
  OpenZone("lvl4safe");
  EXPECT_EQ(Row(), "3 7 12");
  EXPECT_EQ(Obj("obj_lvl4safe_triangles_11").alpha(), 0);
  EXPECT_FALSE(CanClick("obj_lvl4safe_triangles_11"));
  FindRow(3);
  EXPECT_FALSE(Board().IsLeft(1));
}

// The broken figurine drawn on the safe in the room view is part of the safe: a click on it opens
// the safe's zone, where it can be taken.
TEST_F(StationSafeTest, TheFigurineOnTheSafeOpensTheSafe) {
  StartWith({});
  const Vec2 at = Obj("spr_lvl4policestation_safe_fig").AbsolutePos();
  Do(Name("click {} {}", at.x, at.y));
  Settle();
  EXPECT_EQ(status().zone, "zz_lvl4safe");
}

// The safe goes with whichever of its five things is taken last; two of them count map tasks.
TEST_F(StationSafeTest, TheSafeStaysUntilItsLastThingIsTaken) {
  StartWith({"use_lvl4safecode", "win_lvl4safe2", "get_triangle2", "get_triangle3", "use_triangle",
             "win_lvl4safe"});
  const int tasks = level().game.map_rooms.at("rm_lvl4policestation").tasks_left;
  Play({"get_goldenstarfish", "get_lvl4gear2", "get_watertowerfigurine", "get_goldengunaward"});
  EXPECT_EQ(level().game.map_rooms.at("rm_lvl4policestation").tasks_left, tasks - 2);
  EXPECT_EQ(status().zone, "zz_lvl4safe");
  EXPECT_TRUE(Holds("inv_lvl4gear"));
  EXPECT_EQ(Obj("inv_lvl4gear2").alpha(), 1);
  CloseZone();
  EXPECT_TRUE(GateLeadsTo("lvl4safe"));
  Play({"get_brokenfigurine"});
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_lvl4policestation_lvl4safe"));
  EXPECT_FALSE(Obj("spr_lvl4policestation_safe_fig"));
  Resume();
  EXPECT_FALSE(Obj("gzz_lvl4policestation_lvl4safe"));
}

// In other orders too the safe stays open until the last of its five things, whichever it is.
TEST_F(StationSafeTest, TheSafeGoesWithItsLastThingInAnyOrder) {
  const std::vector<std::vector<std::string>> orders = {
      {"get_goldengunaward", "get_brokenfigurine", "get_goldenstarfish", "get_watertowerfigurine",
       "get_lvl4gear2"},
      {"get_lvl4gear2", "get_brokenfigurine", "get_watertowerfigurine", "get_goldenstarfish",
       "get_goldengunaward"}};
  for (const auto& order : orders) {
    SCOPED_TRACE(order.back());
    for (const auto& get : order) MarkDone({get}, false);
    StartWith({"use_lvl4safecode", "win_lvl4safe2", "get_triangle2", "get_triangle3",
               "use_triangle", "win_lvl4safe"});
    for (size_t at = 0; at + 1 < order.size(); ++at) {
      Play({order[at]});
      EXPECT_EQ(status().zone, "zz_lvl4safe") << order[at];
      CloseZone();
      // A load keeps the safe open, without what was taken.
      Resume();
      EXPECT_TRUE(GateLeadsTo("lvl4safe")) << order[at];
      OpenZone("lvl4safe");
      const std::string thing = order[at].substr(4);
      EXPECT_FALSE(CanClick(thing == "brokenfigurine" ? "obj_lvl4safe_brokenfigurine_get"
                                                      : "spr_lvl4safe_" + thing))
          << thing;
      const Object left = Obj("spr_lvl4safe_" + thing);
      EXPECT_TRUE(!left || left.alpha() == 0) << thing;
      CloseZone();
    }
    Play({order.back()});
    EXPECT_EQ(status().zone, "");
    EXPECT_FALSE(Obj("gzz_lvl4policestation_lvl4safe"));
    for (const char* item : {"inv_goldengunaward", "inv_brokenfigurine", "inv_watertowerfigurine",
                             "inv_goldenstarfish", "inv_lvl4gear"})
      EXPECT_TRUE(Holds(item)) << item;
    Resume();
    EXPECT_FALSE(Obj("gzz_lvl4policestation_lvl4safe"));
  }
}

// A game left while the safe's door swings, while the triangle panel comes up, or while the box
// opens, comes back with that sequence played to its end at the next opening.
TEST_F(StationSafeTest, AGameLeftInTheMiddleOfTheSafesSequencesComesBackAfterThem) {
  StartWith({"use_lvl4safecode"});
  profile_.played().records["win_lvl4safe2"].state = Layout{8, 6, 6, 3, 3};
  StartWith({"use_lvl4safecode"});
  OpenZone("lvl4safe");
  // One back sets the last 2.
  Click(kRight);
  Wait(0.5);
  EXPECT_TRUE(status().locked);
  EXPECT_FALSE(IsDone("win_lvl4safe2"));
  Resume();
  EXPECT_FALSE(status().locked);
  OpenZone("lvl4safe");
  Settle();
  EXPECT_TRUE(IsDone("win_lvl4safe2"));
  EXPECT_FALSE(Obj("obj_lvl4safe_safe_mmg"));
  EXPECT_TRUE(CanClick("spr_lvl4safe_goldengunaward"));

  StartWith({"use_lvl4safecode", "win_lvl4safe2", "get_triangle2", "get_triangle3"});
  GiveParts("triangle", 3);
  OpenZone("lvl4safe");
  Drag("inv_triangle", "obj_lvl4safe_use_triangle");
  Wait(0.7);
  EXPECT_TRUE(IsDone("use_triangle"));
  EXPECT_TRUE(status().locked);
  Resume();
  EXPECT_FALSE(status().locked);
  OpenZone("lvl4safe");
  EXPECT_TRUE(CanClick("obj_int_button_reset"));
  EXPECT_EQ(Obj("obj_lvl4safe_triangles_mmg").alpha(), 1);
  EXPECT_EQ(Row(), "9 1 11");
  for (int row = 1; row < SafeTrianglesRules::kTriangles; ++row) FindRow(row);
  Click(Name("obj_lvl4safe_triangles_{}", SafeTrianglesRules::kRows.back().triangle));
  Wait(1.2);
  EXPECT_TRUE(status().locked);
  Resume();
  EXPECT_FALSE(status().locked);
  OpenZone("lvl4safe");
  Settle();
  EXPECT_TRUE(IsDone("win_lvl4safe"));
  EXPECT_FALSE(Obj("obj_lvl4safe_triangles_mmg"));
  EXPECT_FALSE(CanClick("obj_int_button_reset"));
  EXPECT_TRUE(CanClick("spr_lvl4safe_goldenstarfish"));
  EXPECT_EQ(state().noskipgames.count("win_lvl4safe"), 1u);
}

// The dial's record without a layout gets the dial's start alone: a half-played box keeps its
// triangles.
TEST_F(StationSafeTest, AMissingDialLayoutLeavesTheTrianglesAsTheyWere) {
  std::vector<int> flags(SafeTrianglesRules::kTriangles, 1);
  flags[SafeTrianglesRules::kRows[0].triangle - 1] = 0;
  profile_.played().records["win_lvl4safe"].state = Layout(flags);
  profile_.played().records["win_lvl4safe2"].state = Layout{};
  StartWith(
      {"use_lvl4safecode", "win_lvl4safe2", "get_triangle2", "get_triangle3", "use_triangle"});
  EXPECT_EQ(Saved("win_lvl4safe2"), SafeDialRules().ToLayout());
  EXPECT_EQ(Saved("win_lvl4safe"), Layout(flags));
  OpenZone("lvl4safe");
  EXPECT_EQ(Row(), "5 13 11");
}

}  // namespace
}  // namespace wh
