#include <string>

#include "game/core/level.h"
#include "game/core/saved_state.h"
#include "game/interface/extras/toasts.h"
#include "levels/level3/level3_test.h"
#include "levels/level3/rm_outsideinstitute/switchboard_rules.h"

namespace wh {
namespace {

using level3::SwitchboardRules;
using Cell = SwitchboardRules::Cell;

class SwitchboardTest : public Level3Test {
 protected:
  SwitchboardTest() {
    // The square and the hall under the dome are bare here, without their gate lights.
    for (const char* name :
         {"grm_outsideterminal_evacuationcamp_focus", "grm_outsideterminal_terminal_focus"}) {
      AllowUnknown(name);
    }
  }
  // The fuse, the meter and the gloves are in.
  void StartAt(std::string_view event, const std::vector<std::string>& undone = {}) {
    StandIn("rm_outsideterminal", "outsideinstitute");
    SkipTo(event);
    MarkDone(undone, false);
    StartIn("rm_outsideinstitute");
  }
  void OpenBoard() { Do("tap gzz_outsideinstitute_switchboard"); }
  // Drags the wire to where its picture would stand at `cell`, off by `dx`, `dy`.
  void DragWire(int wire, Cell cell, double dx = 0, double dy = 0) {
    const Vec2 origin = Obj("obj_switchboard_wires").AbsolutePos();
    const Vec2 place = SwitchboardRules::PlaceOf(wire, cell);
    Do(Name("drag obj_switchboard_wire_{} to {} {}", wire, origin.x + place.x + dx,
            origin.y + place.y + dy));
  }
  // The win leaves input locked for the sparks in the grounds.
  void DragAndSettle(int wire, Cell cell, double dx = 0, double dy = 0) {
    DragWire(wire, cell, dx, dy);
    Settle();
  }
  SwitchboardRules Board() {
    return SwitchboardRules::From(Record().state).value_or(SwitchboardRules());
  }
  ProgressRecord& Record() { return state().played().records["win_switchboard"]; }
  bool LightIsGood(int column) {
    const double good = Obj(Name("spr_switchboard_light_{}_1", column)).alpha();
    const double bad = Obj(Name("spr_switchboard_light_{}_0", column)).alpha();
    EXPECT_EQ(good + bad, 1) << column;
    return good == 1;
  }
  Vec2 WirePos(int wire) { return Obj(Name("obj_switchboard_wire_{}", wire)).pos(); }
  int Plays(std::string_view sound) {
    return static_cast<int>(std::ranges::count_if(mixer_.played, [&](const auto& played) {
      return played.id.find(sound) != std::string::npos;
    }));
  }
  int NoSkipCount() { return state().achiev.at("one_mg_without_skip").count; }
};

TEST_F(SwitchboardTest, ThreeMovesTurnTheSwitch) {
  profile_.achiev.at("one_mg_without_skip").count = 0;
  StartAt("use_fuseelecric");
  OpenBoard();
  EXPECT_EQ(status().zone, "zz_switchboard");
  EXPECT_TRUE(Record().start);
  EXPECT_EQ(Record().skip, false);
  EXPECT_TRUE(CanClick("obj_int_button_reset"));
  for (int column = 1; column <= 12; ++column) {
    EXPECT_EQ(LightIsGood(column), column != 7 && column != 11 && column != 12) << column;
  }
  Shot("switchboard_start");
  const int credited = NoSkipCount();

  mixer_.played.clear();
  DragAndSettle(2, {3, 6});
  EXPECT_EQ(Board().cell(2), (Cell{3, 6}));
  EXPECT_EQ(WirePos(2), SwitchboardRules::PlaceOf(2, {3, 6}));
  EXPECT_EQ(Plays("aud_mmg_zz_switchboard_take"), 1);
  EXPECT_EQ(Plays("aud_mmg_zz_switchboard_right"), 1);
  // Column 12 is down to one end, and its light has turned.
  EXPECT_TRUE(LightIsGood(12));
  EXPECT_FALSE(LightIsGood(11));
  EXPECT_FALSE(status().locked);
  Shot("switchboard_moved");

  DragAndSettle(3, {2, 1});
  DragWire(5, {5, 4});
  // The switch is thrown and the zone closes; the sparks run along the grounds' wires, and only
  // then does the first puzzle without a skip show its toast.
  for (int step = 0; step < 100 && status().zone != ""; ++step) Wait(0.1);
  ASSERT_EQ(status().zone, "");
  EXPECT_TRUE(status().locked);
  EXPECT_FALSE(level().Find<Toasts>()->busy_panel(1));
  Settle();
  EXPECT_EQ(Obj("txt_int_achiev_1").text(), "ce_ach_one_mg_without_skip");
  EXPECT_TRUE(IsDone("win_switchboard"));
  EXPECT_TRUE(IsDone("use_fuseelecric"));
  EXPECT_EQ(state().noskipgames.count("win_switchboard"), 1u);
  EXPECT_EQ(NoSkipCount(), credited + 1);
  EXPECT_EQ(Plays("aud_zz_switchboard_after_mmg_switch"), 1);
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_outsideinstitute_switchboard"));
  EXPECT_FALSE(Obj("obj_switchboard_game"));
  EXPECT_EQ(Obj("spr_outsideinstitute_switchboard_switcher_up").alpha(), 1);
  EXPECT_FALSE(Obj("spr_outsideinstitute_switchboard_switcher_down"));
  EXPECT_EQ(Obj("anm_outsideinstitute_wires_2").alpha(), 1);
  EXPECT_EQ(Obj("anm_outsideinstitute_wires_1").alpha(), 0);
  EXPECT_EQ(Plays("aud_rm_outsideinstitute_anim_sparks"), 1);
  EXPECT_FALSE(status().locked);

  // A load rebuilds the grounds as the win left them.
  Resume();
  EXPECT_FALSE(Obj("gzz_outsideinstitute_switchboard"));
  EXPECT_FALSE(Obj("obj_switchboard_game"));
  EXPECT_EQ(Obj("spr_outsideinstitute_switchboard_switcher_up").alpha(), 1);
  EXPECT_EQ(Obj("spr_outsideinstitute_switchboard_mmg_win").alpha(), 1);
  EXPECT_EQ(Obj("anm_outsideinstitute_wires_2").alpha(), 1);
  EXPECT_EQ(Obj("anm_outsideinstitute_wires_1").alpha(), 0);
}

// Wired before the hose is mended: the sparks end the win, the held toast shows after them, and
// the monster still stands.
TEST_F(SwitchboardTest, WiredBeforeTheHoseTheSparksEndItAlone) {
  profile_.achiev.at("one_mg_without_skip").count = 0;
  StartAt("use_fuseelecric",
          {"use_rubberpiece", "use_superglue", "use_paintbrush", "use_gluerubberbrush"});
  OpenBoard();
  DragAndSettle(2, {3, 6});
  DragAndSettle(3, {2, 1});
  DragWire(5, {5, 4});
  for (int step = 0; step < 100 && status().zone != ""; ++step) Wait(0.1);
  ASSERT_EQ(status().zone, "");
  EXPECT_TRUE(status().locked);
  EXPECT_FALSE(level().Find<Toasts>()->busy_panel(1));
  Settle();
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(Obj("txt_int_achiev_1").text(), "ce_ach_one_mg_without_skip");
  EXPECT_EQ(Plays("aud_rm_outsideinstitute_anim_sparks"), 1);
  EXPECT_EQ(Obj("anm_outsideinstitute_wires_2").alpha(), 1);
  EXPECT_FALSE(IsDone("use_gluerubberbrushfuseelecric"));
  EXPECT_FALSE(Heard("aud_vid_fallendown_mus"));
  EXPECT_TRUE(Obj("anm_outsideinstitute_monster"));
  EXPECT_FALSE(CanClick("gzz_outsideinstitute_institutedoor"));
}

// A wire under the pointer grows a little, and shrinks back as it leaves.
TEST_F(SwitchboardTest, AWireGrowsUnderThePointer) {
  StartAt("use_fuseelecric");
  OpenBoard();
  const Vec2 at = Obj("obj_switchboard_wire_6").AbsolutePos();
  Do(Name("move {} {}", at.x, at.y));
  Wait(0.4);
  EXPECT_DOUBLE_EQ(Obj("obj_switchboard_wire_6").scale().x, 1.05);
  Do(Name("move {} {}", at.x, at.y - 150));
  Wait(0.4);
  EXPECT_DOUBLE_EQ(Obj("obj_switchboard_wire_6").scale().x, 1);
}

// The last of the three puts the gloves on, and the wires fade in before its use is over.
TEST_F(SwitchboardTest, TheGlovesBringUpTheWires) {
  StartAt("use_fuseelecric", {"use_rubbergloves"});
  OpenBoard();
  EXPECT_EQ(Obj("obj_switchboard_game").alpha(), 0);
  EXPECT_FALSE(CanClick("obj_switchboard_wire_1"));
  Do(Name("put inv_rubbergloves on obj_switchboard_use_rubbergloves"));
  EXPECT_TRUE(IsDone("use_rubbergloves"));
  EXPECT_EQ(Plays("aud_zz_switchboard_use_gloves"), 1);
  EXPECT_EQ(Obj("obj_switchboard_game").alpha(), 1);
  EXPECT_FALSE(Obj("anm_switchboard_gloves"));
  EXPECT_TRUE(Record().start);
  EXPECT_TRUE(CanClick("obj_int_button_reset"));
  EXPECT_TRUE(CanClick("obj_switchboard_wire_1"));
  DragAndSettle(2, {3, 6});
  EXPECT_EQ(Board().cell(2), (Cell{3, 6}));
}

// The gloves' picture is gone within the usual fade, while their hands still reach for the
// board; the board comes up only after them.
TEST_F(SwitchboardTest, TheGlovesPictureFadesAsTheHandsReachIn) {
  StartAt("use_fuseelecric", {"use_rubbergloves"});
  OpenBoard();
  Do("drag inv_rubbergloves to obj_switchboard_use_rubbergloves");
  // The gloves come up in 0.3 s, then fade as their hands play.
  Wait(0.3 + 0.32);
  EXPECT_TRUE(Obj("anm_switchboard_gloves"));
  EXPECT_NEAR(Obj("obj_switchboard_gloves").alpha(), 0, 0.05);
  EXPECT_EQ(Obj("obj_switchboard_game").alpha(), 0);
  EXPECT_FALSE(CanClick("obj_switchboard_wire_1"));
  Settle();
  EXPECT_TRUE(CanClick("obj_switchboard_wire_1"));
}

// On a narrow screen every wire, light and button is within reach and sight.
TEST_F(SwitchboardTest, TheBoardFitsANarrowScreen) {
  screen_size_ = {1024, 768};
  StartAt("use_fuseelecric");
  OpenBoard();
  Shot("switchboard_narrow");
  for (int wire = 1; wire <= 6; ++wire)
    EXPECT_TRUE(CanClick(Name("obj_switchboard_wire_{}", wire)));
  for (const char* name : {"obj_int_button_reset", "obj_int_button_info"}) {
    EXPECT_TRUE(CanClick(name)) << name;
  }
  DragAndSettle(6, {4, 2});
  EXPECT_EQ(Board().cell(6), (Cell{4, 2}));
}

TEST_F(SwitchboardTest, AWireWithNowhereToGoFliesBack) {
  StartAt("use_fuseelecric");
  OpenBoard();
  struct Case {
    const char* what;
    int wire;
    Cell cell;
    double dx;
  };
  const Case cases[] = {
      {"off every place", 1, {2, 1}, -25},
      {"onto another wire", 2, {2, 6}, 0},
      {"the long wire from column 4", 6, {3, 4}, 0},
      {"its own place", 1, {1, 9}, 8},
  };
  for (const Case& each : cases) {
    mixer_.played.clear();
    const Vec2 home = WirePos(each.wire);
    DragAndSettle(each.wire, each.cell, each.dx);
    EXPECT_EQ(Board(), SwitchboardRules()) << each.what;
    EXPECT_EQ(WirePos(each.wire), home) << each.what;
    EXPECT_EQ(Plays("aud_mmg_zz_switchboard_drop"), 1) << each.what;
    EXPECT_EQ(Obj(Name("spr_switchboard_wire_{}_sh", each.wire)).alpha(), 1) << each.what;
    EXPECT_FALSE(status().locked) << each.what;
  }
  // Along its own row, over cells that it covers itself.
  DragAndSettle(1, {1, 8});
  EXPECT_EQ(Board().cell(1), (Cell{1, 8}));
}

TEST_F(SwitchboardTest, ResetPutsTheWiresBackAndASkipSolves) {
  StartAt("use_fuseelecric");
  OpenBoard();
  // On the start layout the reset has nothing to do, and locks nothing.
  Click("obj_int_button_reset");
  EXPECT_FALSE(status().locked);

  DragAndSettle(2, {3, 6});
  ASSERT_TRUE(LightIsGood(12));
  PressReset();
  EXPECT_EQ(Board(), SwitchboardRules());
  EXPECT_EQ(WirePos(2), SwitchboardRules::PlaceOf(2, {3, 10}));
  EXPECT_FALSE(LightIsGood(12));
  EXPECT_FALSE(status().locked);

  const int credited = NoSkipCount();
  Do("wait 125\nclick int_button_skip\nsettle\nclick dialog_common_button_left\nwait 5");
  EXPECT_EQ(Record().skip, true);
  EXPECT_EQ(Record().state, SwitchboardRules::Solved().ToLayout());
  EXPECT_TRUE(IsDone("win_switchboard"));
  EXPECT_EQ(state().noskipgames.count("win_switchboard"), 0u);
  EXPECT_EQ(NoSkipCount(), credited);
}

// A wire grabbed near one end stays held there: the point under the pointer is the point that
// was grabbed, and the drop is measured where the wire is drawn, not at its centre.
TEST_F(SwitchboardTest, AWireStaysHeldWhereItWasGrabbed) {
  StartAt("use_fuseelecric");
  OpenBoard();
  const Vec2 origin = Obj("obj_switchboard_wires").AbsolutePos();
  for (const double grip : {-40.0, 40.0}) {
    const Vec2 home = WirePos(2);
    const Cell cell = Board().cell(2) == Cell{3, 6} ? Cell{3, 10} : Cell{3, 6};
    const Vec2 place = SwitchboardRules::PlaceOf(2, cell);
    Do(Name("drag {} {} to {} {}", origin.x + home.x + grip, origin.y + home.y,
            origin.x + place.x + grip, origin.y + place.y));
    Settle();
    EXPECT_EQ(Board().cell(2), cell) << grip;
    EXPECT_EQ(WirePos(2), place) << grip;
  }
}

// A finger hides the wire, so on Android the drop counts 100 units above it.
TEST_F(SwitchboardTest, OnAndroidTheDropIsTestedAboveTheFinger) {
  platform_ = PlatformName::kAndroid;
  StartAt("use_fuseelecric");
  OpenBoard();
  DragAndSettle(1, {2, 1}, 0, 100);
  EXPECT_EQ(Board().cell(1), (Cell{2, 1}));
}

TEST_F(SwitchboardTest, TheLayoutIsKeptAcrossALoad) {
  StartAt("use_fuseelecric");
  OpenBoard();
  DragAndSettle(2, {3, 6});
  CloseZone();
  Resume();
  OpenBoard();
  EXPECT_EQ(Board().cell(2), (Cell{3, 6}));
  EXPECT_EQ(WirePos(2), SwitchboardRules::PlaceOf(2, {3, 6}));
  EXPECT_TRUE(LightIsGood(12));
  EXPECT_FALSE(LightIsGood(7));
}

TEST_F(SwitchboardTest, SavedLayouts) {
  // A malformed one gives the start; a solved one wins as the zone opens.
  profile_.played().records["win_switchboard"].state = Layout{{1, 9}, {1, 9}};
  StartAt("use_fuseelecric");
  OpenBoard();
  EXPECT_EQ(Record().state, SwitchboardRules().ToLayout());
  EXPECT_EQ(WirePos(6), SwitchboardRules::PlaceOf(6, {4, 3}));
  CloseZone();

  profile_.played().records["win_switchboard"].state =
      Layout{{1, 1}, {1, 6}, {2, 5}, {3, 7}, {4, 4}, {5, 2}};
  // Its no-skip credit was had before: it is not counted again.
  profile_.noskipgames.insert("win_switchboard");
  const int credited = profile_.achiev.at("one_mg_without_skip").count;
  StartOverIn("rm_outsideinstitute");
  // It wins as it opens, and input stays locked for the sparks.
  Click("gzz_outsideinstitute_switchboard");
  Wait(5);
  EXPECT_TRUE(IsDone("win_switchboard"));
  EXPECT_EQ(state().noskipgames.count("win_switchboard"), 1u);
  EXPECT_EQ(NoSkipCount(), credited);
}

}  // namespace
}  // namespace wh
