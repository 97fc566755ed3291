#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/core/level.h"
#include "game/mechanics/items.h"
#include "levels/level4/level4_test.h"

namespace wh {
namespace {

class OutsideStationTest : public Level4Test {
 protected:
  void Enter(const std::vector<std::string>& done = {}) {
    SkipTo("opn_outsidestation");
    MarkDone(done);
    StartIn("rm_outsidestation");
  }
  const MapRoom& SquareOnMap() { return level().game.map_rooms.at("rm_outsidestation"); }
  void GiveParts(const std::string& item, int count) {
    level().interface.InventoryItemAdd(
        "inv_" + item, {}, [this, item, count] { level().items.GetMultyObject(item, count); });
    Settle();
  }
  Layout WindowState() { return state().played().records["win_stationwindow"].state; }
  // Turns each pane round until it stands upright, by clicks.
  void SolveWindow(const std::vector<int>& turns) {
    for (int pane = 1; pane <= 4; ++pane) {
      for (int left = (4 - turns[pane - 1]) % 4; left > 0; --left) {
        Click(Name("spr_stationwindow_pane_{}", pane));
        Settle();
      }
    }
  }
};

TEST_F(OutsideStationTest, TheFreeFindsAndTheKeyOpenTheWayIntoTheStation) {
  Enter();
  EXPECT_TRUE(SquareOnMap().opened);
  EXPECT_EQ(Caption(), "bbt_outsidestation_open");
  // The square brings the next objective, and shows it.
  EXPECT_EQ(state().global_task_first, 43);
  EXPECT_EQ(Obj("txt_int_global_task_text").text(), "str_global_task_43");
  EXPECT_FALSE(CanClick("grm_outsidestation_lvl4policestation"));
  Shot("outsidestation_first");
  Play({"get_stationkey", "get_ladle", "get_ribbon", "get_lvl4safecode", "get_firemanfigurine1",
        "get_figshard2", "get_tin", "get_puzzlepiece3"});
  EXPECT_TRUE(Holds("inv_ladle"));
  EXPECT_TRUE(Holds("inv_ribbon"));
  // The first shard still lies under the ambulance: the figurine's star stays dark.
  EXPECT_EQ(Obj("inv_brokenfigurine_star_light").alpha(), 0);
  Play({"use_stationkey"});
  EXPECT_EQ(SquareOnMap().tasks_left, 3);
  EXPECT_TRUE(CanClick("grm_outsidestation_lvl4policestation"));
  Resume();
  EXPECT_EQ(state().global_task_first, 43);
  EXPECT_TRUE(CanClick("grm_outsidestation_lvl4policestation"));
  EXPECT_FALSE(Obj("spr_outsidestation_stationkey"));
  Do("tap grm_outsidestation_lvl4policestation");
  EXPECT_EQ(status().room, "rm_lvl4policestation");
  Do("tap grm_lvl4policestation_outsidestation");
  EXPECT_EQ(status().room, "rm_outsidestation");
  EXPECT_TRUE(CanClick("grm_outsidestation_lvl4townsquare"));
}

// The tin lights the broken figurine's star only once all three shards have been found.
TEST_F(OutsideStationTest, TheTinLightsTheFigurineOnlyOnceTheShardsAreFound) {
  // The cane has reached under the ambulance, but the shard there is not taken yet.
  SkipTo("get_figshard1");
  MarkDone({"get_tin", "get_figshard2"}, false);
  StartIn("rm_outsidestation");
  Play({"get_tin"});
  EXPECT_EQ(Obj("inv_brokenfigurine_star_light").alpha(), 0);
  Resume();
  Play({"get_figshard2"});
  EXPECT_EQ(Obj("inv_brokenfigurine_star_light").alpha(), 0);
  // The last shard, back in the town square's ambulance, lights it.
  Play({"get_figshard1"});
  EXPECT_EQ(Obj("inv_brokenfigurine_star_light").alpha(), 1);
}

TEST_F(OutsideStationTest, EverythingIsInReachOnANarrowScreen) {
  screen_size_ = {1024, 768};
  Enter();
  Shot("outsidestation_narrow");
  for (const char* name :
       {"spr_outsidestation_stationkey", "spr_outsidestation_ladle", "spr_outsidestation_ribbon",
        "spr_outsidestation_lvl4safecode", "spr_outsidestation_firemanfigurine1",
        "spr_outsidestation_figshard2", "spr_outsidestation_tin", "spr_outsidestation_puzzlepiece3",
        "obj_outsidestation_use_stationkey", "obj_outsidestation_use_award1",
        "obj_outsidestation_use_scalepan", "obj_outsidestation_use_elongatedladle",
        "obj_outsidestation_use_lvl4wrenchfire", "gzz_outsidestation_stationwindow",
        "gmg_outsidestation_ondoor", "grm_outsidestation_lvl4townsquare", "spr_bonus_50",
        "spr_bonus_51"}) {
    EXPECT_TRUE(CanClick(name)) << name;
  }
}

// The board's drawer gives the switch once all three awards hang, in any order; the scale's box
// gives the lever after the pan, the weight and the mark, in that order.
TEST_F(OutsideStationTest, TheBoardAndTheScaleGiveTheSwitchAndTheLever) {
  Enter({"get_stationkey", "use_stationkey"});
  Give({"goldengunaward", "award1", "award2", "scalepan", "weight"});
  Play({"use_goldengunaward", "use_award1"});
  EXPECT_FALSE(CanClick("spr_outsidestation_lvl4switch"));
  Play({"use_award2", "get_lvl4switch"});
  EXPECT_TRUE(Holds("inv_lvl4switch"));
  // The weight before the pan is turned away and stays in the bag.
  Apply("inv_weight", "obj_outsidestation_use_weight");
  EXPECT_FALSE(IsDone("use_weight"));
  EXPECT_TRUE(Holds("inv_weight"));
  Play({"use_scalepan", "use_weight"});
  Resume();
  EXPECT_EQ(Obj("spr_outsidestation_scale_weight").alpha(), 1);
  EXPECT_FALSE(CanClick("spr_outsidestation_lvl4lever"));
  Give({"marker"});
  Play({"use_marker", "get_lvl4lever"});
  EXPECT_TRUE(Holds("inv_lvl4lever"));
  EXPECT_EQ(SquareOnMap().tasks_left, 1);
  Resume();
  EXPECT_EQ(Obj("spr_outsidestation_board_drawer_open").alpha(), 1);
  EXPECT_EQ(Obj("spr_outsidestation_scale_box_open").alpha(), 1);
  // The marker's line stays drawn on the dial.
  EXPECT_EQ(Obj("spr_outsidestation_scale_marker").alpha(), 1);
  Shot("outsidestation_board_scale");
}

// Once the scale has opened the box under it, a click on the open box no longer says that it is
// locked, also after a load.
TEST_F(OutsideStationTest, TheOpenedBoxUnderTheScaleNoLongerSaysItIsLocked) {
  Enter({"get_stationkey", "use_stationkey"});
  Give({"scalepan", "weight", "marker"});
  const Vec2 box = Obj("spr_outsidestation_scale_box_open").AbsolutePos();
  // What the click brings up, or nothing when the bar stays away.
  const auto click_box = [&] {
    Do(Name("wait 8\nclick {} {}\nwait 0.5", box.x, box.y));
    return Obj("int_blackbartext_impl").alpha() > 0.5 ? Caption() : "";
  };
  EXPECT_EQ(click_box(), "bbt_obj_outsidestation_scale_box");
  Play({"use_scalepan", "use_weight", "use_marker", "get_lvl4lever"});
  EXPECT_NE(click_box(), "bbt_obj_outsidestation_scale_box");
  Resume();
  EXPECT_NE(click_box(), "bbt_obj_outsidestation_scale_box");
}

// A star hung on the honours board's first hook says which award belongs there, and stays in
// the bag; the bronze medal then takes the hook.
TEST_F(OutsideStationTest, AHookOfTheBoardSaysWhichAwardBelongsThere) {
  Enter({"get_stationkey", "use_stationkey"});
  Give({"silverstarfish", "award1"});
  Wait(4);
  Apply("inv_silverstarfish", "obj_outsidestation_use_award1");
  Wait(0.5);
  EXPECT_EQ(Caption(), "bbt_outsidestation_board_wants_award1");
  EXPECT_TRUE(Holds("inv_silverstarfish"));
  Wait(4);
  Play({"use_award1"});
  EXPECT_EQ(Obj("spr_outsidestation_board_award1").alpha(), 1);
}

// An award takes the row that it is let go over, which its picture, wider than a row, also
// overlaps: one dropped on another's row says whose row that is and stays in the bag.
TEST_F(OutsideStationTest, AnAwardTakesOnlyTheRowItIsLetGoOver) {
  Enter({"get_stationkey", "use_stationkey"});
  Give({"award1", "award2", "goldengunaward"});
  const struct {
    const char* item;
    const char* row;
  } wrong[] = {{"award2", "award1"},
               {"award1", "award2"},
               {"goldengunaward", "award2"},
               {"award1", "goldengunaward"}};
  for (const auto& [item, row] : wrong) {
    SCOPED_TRACE(Name("{} on {}", item, row));
    Wait(4);
    // Let go over the label in the middle of the row.
    const Vec2 label = Obj(Name("obj_outsidestation_use_{}", row)).AbsolutePos();
    Do(Name("put inv_{} on {} {}\nwait 0.5", item, label.x + 30, label.y));
    EXPECT_EQ(Caption(), Name("bbt_outsidestation_board_wants_{}", row));
    EXPECT_TRUE(Holds(Name("inv_{}", item)));
    EXPECT_FALSE(IsDone(Name("use_{}", item)));
  }
  Wait(4);
  const Vec2 service = Obj("obj_outsidestation_use_award2").AbsolutePos();
  Do(Name("put inv_award2 on {} {}\nsettle", service.x + 30, service.y));
  EXPECT_TRUE(IsDone("use_award2"));
  EXPECT_EQ(Obj("spr_outsidestation_board_award2").alpha(), 1);
  EXPECT_EQ(Obj("spr_outsidestation_board_award1").alpha(), 0);
}

// The scale hangs down to its sack until the pan and the weight balance it: a click on it, and a
// drop that comes too early or on the sack's side, say what it wants next.
TEST_F(OutsideStationTest, TheScaleLeansToItsSackUntilTheWeightInThePanBalancesIt) {
  Enter({"get_stationkey", "use_stationkey"});
  Give({"scalepan", "weight", "marker"});
  const auto says = [&](const std::string& commands, const std::string& said) {
    SCOPED_TRACE(commands);
    Do("wait 4");
    Do(commands + "\nwait 0.5");
    EXPECT_EQ(Caption(), said);
  };
  const auto beam = [&] { return Obj("spr_outsidestation_scale_beam").angle(); };
  EXPECT_LT(beam(), -0.1);
  says("click obj_outsidestation_scale_remark", "bbt_obj_outsidestation_use_scalepan");
  says("put inv_weight on obj_outsidestation_use_weight", "bbt_outsidestation_scale_weight_no_pan");
  says("put inv_marker on obj_outsidestation_use_marker",
       "bbt_outsidestation_scale_mark_unbalanced");
  says("put inv_scalepan on obj_outsidestation_scale_sack", "bbt_outsidestation_scale_pan_on_sack");
  Play({"use_scalepan"});
  EXPECT_LT(beam(), -0.1);
  says("click obj_outsidestation_scale_sack", "bbt_obj_outsidestation_use_weight");
  says("put inv_weight on obj_outsidestation_scale_sack",
       "bbt_outsidestation_scale_weight_on_sack");
  says("put inv_marker on obj_outsidestation_use_marker",
       "bbt_outsidestation_scale_mark_unbalanced");
  EXPECT_TRUE(Holds("inv_weight"));
  EXPECT_TRUE(Holds("inv_marker"));
  // The weight goes into the pan just hung.
  Do("wait 4\nput inv_weight on spr_outsidestation_scale_scalepan\nsettle");
  EXPECT_TRUE(IsDone("use_weight"));
  const auto level = [&] {
    EXPECT_NEAR(beam(), 0, 0.01);
    EXPECT_NEAR(Obj("spr_outsidestation_scale_needle").angle(), 0, 0.01);
    EXPECT_NEAR(Obj("obj_outsidestation_scale_left").AbsolutePos().y,
                Obj("obj_outsidestation_scale_right").AbsolutePos().y, 0.5);
  };
  level();
  Shot("outsidestation_scale_balanced");
  says("click obj_outsidestation_scale_remark", "bbt_obj_outsidestation_use_marker");
  Resume();
  level();
}

TEST_F(OutsideStationTest, TheWindowIsAPuzzleSolvedByTurningItsPanes) {
  Enter({"get_stationkey", "use_stationkey"});
  MarkDone({"get_puzzlepiece3", "get_puzzlepiece4"});
  StartOverIn("rm_outsidestation");
  Give({"lasso"});
  Play({"use_lasso"});
  // With the shutter down but the glass missing there is nothing to turn yet.
  EXPECT_FALSE(CanClick("spr_stationwindow_pane_1"));
  Play({"use_puzzlepiece"});
  Shot("stationwindow_start");
  // Every pane lies inside the round opening of the window.
  const Object opening = Obj("spr_stationwindow_opening");
  for (int pane = 1; pane <= 4; ++pane) {
    SCOPED_TRACE(pane);
    const Object glass = Obj(Name("spr_stationwindow_pane_{}", pane));
    const Vec2 apart = glass.AbsolutePos() - opening.AbsolutePos();
    EXPECT_LE(std::hypot(apart.x, apart.y) + glass.DrawnSize().x / 2, opening.DrawnSize().x / 2);
  }
  EXPECT_EQ(WindowState(), Layout({1, 3, 2, 1}));
  // The rules say what to aim for.
  Do("click obj_int_button_info\nwait 1\nsettle");
  EXPECT_EQ(Obj("txt_int_dialog").text(), "info_stationwindow");
  Shot("stationwindow_rules");
  Do("click int_dialog\nsettle");
  Click("spr_stationwindow_pane_1");
  Settle();
  EXPECT_EQ(WindowState(), Layout({2, 3, 2, 1}));
  // A reload keeps the panes where they stand.
  Resume();
  GoToPlaceOf("win_stationwindow");
  EXPECT_EQ(WindowState(), Layout({2, 3, 2, 1}));
  // Seen from the square, the window has its glass again, still unlit.
  EXPECT_EQ(Obj("spr_outsidestation_window_glass").alpha(), 1);
  EXPECT_EQ(Obj("spr_outsidestation_window_light").alpha(), 0);
  SolveWindow({2, 3, 2, 1});
  EXPECT_TRUE(IsDone("win_stationwindow"));
  EXPECT_EQ(Obj("spr_outsidestation_window_light").alpha(), 1);
  EXPECT_TRUE(state().noskipgames.contains("win_stationwindow"));
  Play({"get_triangle1"});
  EXPECT_TRUE(Holds("inv_triangle"));
  EXPECT_EQ(SquareOnMap().tasks_left, 2);
  EXPECT_FALSE(Obj("gzz_outsidestation_stationwindow"));
}

TEST_F(OutsideStationTest, AMalformedWindowStartsAfreshAndASkipCountsNoNoSkipWin) {
  Enter({"get_stationkey", "use_stationkey", "use_lasso"});
  profile_.played().records["win_stationwindow"].state = Layout({7, 0});
  MarkDone({"get_puzzlepiece3", "get_puzzlepiece4"});
  StartOverIn("rm_outsidestation");
  Play({"use_puzzlepiece"});
  EXPECT_EQ(WindowState(), Layout({1, 3, 2, 1}));
  SkipPuzzle();
  Settle();
  EXPECT_TRUE(IsDone("win_stationwindow"));
  EXPECT_FALSE(state().noskipgames.contains("win_stationwindow"));
}

// The fire is offered only with the ampoule and the handcuffs in the bag, and putting it out
// leads on to the nightmare house.
TEST_F(OutsideStationTest, TheFireLeadsOnOnlyWithTheAmpouleAndTheHandcuffs) {
  SkipTo("opn_outsidestation");
  MarkDone({"get_stationkey", "use_stationkey", "get_lvl4wrench",
            "get_ampoulewithparalyzingsolution", "get_electricaltape", "get_firehose",
            "get_elongatedladle"});
  StartIn("rm_outsidestation");
  // The hose waits for the wrench to open the hydrant's valve.
  Apply("inv_firehose", "obj_outsidestation_use_firehose");
  EXPECT_FALSE(IsDone("use_firehose"));
  EXPECT_TRUE(Holds("inv_firehose"));
  Play({"use_lvl4wrenchfire"});
  EXPECT_FALSE(Holds("inv_lvl4wrench"));
  EXPECT_EQ(Obj("spr_outsidestation_valve_wrench").alpha(), 1);
  Resume();
  EXPECT_EQ(Obj("spr_outsidestation_valve_wrench").alpha(), 1);
  EXPECT_FALSE(Obj("obj_outsidestation_use_lvl4wrenchfire"));
  Play({"use_firehose", "use_electricaltapefire"});
  EXPECT_FALSE(CanClick("obj_outsidestation_clk_putoutfire"));
  Play({"use_elongatedladle", "get_handcuffs"});
  EXPECT_TRUE(CanClick("obj_outsidestation_clk_putoutfire"));
  // The last of what the way on asks for says that the fire can go now.
  Wait(0.5);
  EXPECT_EQ(Caption(), "bbt_outsidestation_fire_ready");
  Resume();
  EXPECT_TRUE(CanClick("obj_outsidestation_clk_putoutfire"));
  Shot("outsidestation_fire");
  Play({"clk_putoutfire"});
  EXPECT_EQ(status().room, "rm_outsidenightmarehouse");
}

// The hydrant stays shut until the wrench turns it: the hose is refused before, and takes after,
// after a load too.
TEST_F(OutsideStationTest, TheWrenchOpensTheHydrantForTheHose) {
  SkipTo("opn_outsidestation");
  MarkDone({"get_stationkey", "use_stationkey", "get_firehose"});
  // The story's order names the wrench's use before this square.
  MarkDone({"use_lvl4wrenchfire"}, false);
  StartIn("rm_outsidestation");
  Give({"firehose"});
  ASSERT_TRUE(Holds("inv_lvl4wrench"));
  Apply("inv_firehose", "obj_outsidestation_use_firehose");
  EXPECT_TRUE(Holds("inv_firehose"));
  EXPECT_FALSE(IsDone("use_firehose"));
  EXPECT_EQ(Obj("spr_outsidestation_hydrant_water").alpha(), 0);
  const double shut = Obj("spr_outsidestation_valve").angle();
  Play({"use_lvl4wrenchfire"});
  EXPECT_FALSE(Holds("inv_lvl4wrench"));
  EXPECT_EQ(Obj("spr_outsidestation_valve_wrench").alpha(), 1);
  // The valve's bar stands turned, and water runs at the outlet.
  EXPECT_NEAR(Obj("spr_outsidestation_valve").angle() - shut, 1.57, 0.01);
  EXPECT_EQ(Obj("spr_outsidestation_hydrant_water").alpha(), 1);
  // The wrench grips the valve and has turned with its bar, rather than lie beside it.
  const auto wrench_on_valve = [&] {
    const Vec2 wrench = Obj("spr_outsidestation_valve_wrench").AbsolutePos();
    const Vec2 valve = Obj("spr_outsidestation_valve").AbsolutePos();
    EXPECT_LT(std::hypot(wrench.x - valve.x, wrench.y - valve.y), 20);
    EXPECT_NEAR(Obj("obj_outsidestation_valve_wrench_arm").angle(), 1.57, 0.01);
  };
  wrench_on_valve();
  Resume();
  wrench_on_valve();
  EXPECT_FALSE(Obj("obj_outsidestation_use_lvl4wrenchfire"));
  EXPECT_EQ(Obj("spr_outsidestation_valve_wrench").alpha(), 1);
  EXPECT_EQ(Obj("spr_outsidestation_hydrant_water").alpha(), 1);
  Play({"use_firehose"});
  EXPECT_FALSE(Holds("inv_firehose"));
  EXPECT_TRUE(CanClick("obj_outsidestation_use_electricaltapefire"));
  // The hose takes the water, and leaks at its joint.
  EXPECT_FALSE(Obj("spr_outsidestation_hydrant_water"));
  EXPECT_EQ(Obj("spr_outsidestation_fire_leak").alpha(), 1);
  Resume();
  EXPECT_FALSE(Obj("spr_outsidestation_hydrant_water"));
  EXPECT_EQ(Obj("spr_outsidestation_fire_leak").alpha(), 1);
}

// The wrench off its valve, and the lever anywhere on the hydrant, say what the hydrant wants
// instead, or that it is done with, and stay in the bag; the wrench on its valve still turns it.
TEST_F(OutsideStationTest, TheHydrantSaysWhatItWantsOfTheWrenchAndTheLever) {
  SkipTo("opn_outsidestation");
  MarkDone({"get_stationkey", "use_stationkey", "get_lvl4wrench", "get_lvl4lever", "get_firehose",
            "get_electricaltape"});
  StartIn("rm_outsidestation");
  const Vec2 hydrant = Obj("obj_outsidestation_hydrant").AbsolutePos();
  const auto drop = [&](const char* item, Vec2 off, const std::string& said) {
    SCOPED_TRACE(Name("{} at {} {}", item, off.x, off.y));
    mixer_.played.clear();
    Do(Name("put inv_{} on {} {}\nwait 1", item, hydrant.x + off.x, hydrant.y + off.y));
    EXPECT_EQ(Caption(), said);
    EXPECT_TRUE(Heard("aud_game_use_stuff_wrong"));
    EXPECT_TRUE(Holds(Name("inv_{}", item)));
    Do("wait 1");
  };
  const Vec2 valve{0, -36};
  const Vec2 foot{-16, 34};
  drop("lvl4lever", valve, "bbt_outsidestation_hydrant_lever");
  drop("lvl4wrench", foot, "bbt_outsidestation_hydrant_wrench");
  EXPECT_FALSE(IsDone("use_lvl4wrenchfire"));
  Play({"use_lvl4wrenchfire"});
  drop("lvl4lever", valve, "bbt_obj_outsidestation_use_firehose");
  Play({"use_firehose"});
  drop("lvl4lever", foot, "bbt_obj_outsidestation_use_electricaltapefire");
  Play({"use_electricaltapefire"});
  // Done with, it names what the fire still waits for: here, with the ampoule in the bag,
  // something to hold the beast.
  drop("lvl4lever", foot, "bbt_outsidestation_fire_wants_hold");
  Shot("outsidestation_hydrant_done");
  // Away from the hydrant the lever hears what the place there wants.
  Apply("inv_lvl4lever", "obj_outsidestation_use_elongatedladle");
  Wait(0.5);
  EXPECT_EQ(Caption(), "bbt_obj_outsidestation_use_elongatedladle");
}

// A click on the hydrant, or on the wrench left gripping its valve, says what the hydrant wants
// next, and once the hose holds, what the fire still waits for.
TEST_F(OutsideStationTest, AClickOnTheHydrantSaysWhatItWantsNext) {
  SkipTo("opn_outsidestation");
  MarkDone(
      {"get_stationkey", "use_stationkey", "get_lvl4wrench", "get_firehose", "get_electricaltape"});
  StartIn("rm_outsidestation");
  const Vec2 hydrant = Obj("obj_outsidestation_hydrant").AbsolutePos();
  const auto click = [&](Vec2 at, const std::string& said) {
    SCOPED_TRACE(said);
    Do(Name("click {} {}\nwait 0.5", at.x, at.y));
    EXPECT_EQ(Caption(), said);
    Do("wait 4");
  };
  const Vec2 foot{hydrant.x - 20, hydrant.y + 34};
  Play({"use_lvl4wrenchfire", "use_firehose"});
  Wait(4);
  const Vec2 wrench = Obj("spr_outsidestation_valve_wrench").AbsolutePos();
  click(foot, "bbt_obj_outsidestation_use_electricaltapefire");
  Play({"use_electricaltapefire"});
  Wait(4);
  click(foot, "bbt_outsidestation_fire_wants_hold");
  click(wrench, "bbt_outsidestation_fire_wants_hold");
}

// Until the fire is offered it says what it still waits for, and never that the town must be
// left with nothing more to do: the way on asks only for water and for what the beast will need.
TEST_F(OutsideStationTest, TheFireSaysWhatItStillWaitsFor) {
  SkipTo("opn_outsidestation");
  MarkDone(
      {"get_stationkey", "use_stationkey", "get_lvl4wrench", "get_firehose", "get_electricaltape"});
  StartIn("rm_outsidestation");
  const auto click_fire = [&](const std::string& said) {
    SCOPED_TRACE(said);
    Do("click obj_outsidestation_fire_remark\nwait 0.5");
    EXPECT_EQ(Caption(), said);
    Do("wait 4");
  };
  Wait(4);
  click_fire("bbt_obj_outsidestation_fire_remark");
  Play({"use_lvl4wrenchfire", "use_firehose", "use_electricaltapefire"});
  Wait(4);
  // The ampoule from the town square is in the bag by now: only something to hold the beast is
  // missing.
  click_fire("bbt_outsidestation_fire_wants_hold");
}

// With the hose ready, the fire and the hydrant name the kind of thing still missing for the way
// beyond: what stops the beast, what holds it, or both.
TEST_F(OutsideStationTest, TheReadyHoseNamesWhatTheWayBeyondStillWants) {
  const struct {
    std::vector<std::string> held;
    const char* said;
  } cases[] = {{{}, "bbt_outsidestation_fire_unready"},
               {{"get_ampoulewithparalyzingsolution"}, "bbt_outsidestation_fire_wants_hold"},
               {{"get_handcuffs"}, "bbt_outsidestation_fire_wants_stop"}};
  bool first = true;
  for (const auto& [held, said] : cases) {
    SCOPED_TRACE(said);
    SkipTo("opn_outsidestation");
    MarkDone({"get_stationkey", "use_stationkey", "get_lvl4wrench", "get_firehose",
              "get_electricaltape", "use_lvl4wrenchfire", "use_firehose",
              "use_electricaltapefire"});
    MarkDone({"get_ampoulewithparalyzingsolution", "get_handcuffs"}, false);
    MarkDone(held);
    if (first) {
      StartIn("rm_outsidestation");
    } else {
      StartOverIn("rm_outsidestation");
    }
    first = false;
    Do("wait 4\nclick obj_outsidestation_fire_remark\nwait 0.5");
    EXPECT_EQ(Caption(), said);
    Do("wait 4\nclick obj_outsidestation_hydrant\nwait 0.5");
    EXPECT_EQ(Caption(), said);
  }
}

// The tape's first use leaves it in the bag, and says that there is more of it; the second takes
// it, whichever of its two places comes first.
TEST_F(OutsideStationTest, TheTapeSaysItHasMoreLeftAfterItsFirstUse) {
  for (const bool fire_first : {true, false}) {
    SCOPED_TRACE(fire_first);
    SkipTo("opn_outsidestation");
    MarkDone({"get_stationkey", "use_stationkey", "get_ladle", "get_electricaltape", "get_firehose",
              "use_lvl4wrenchfire", "use_firehose"});
    MarkDone({"use_electricaltapefire", "use_electricaltapeladle"}, false);
    if (fire_first) {
      StartIn("rm_outsidestation");
    } else {
      StartOverIn("rm_outsidestation");
    }
    const std::vector<std::string> uses =
        fire_first ? std::vector<std::string>{"use_electricaltapefire", "use_electricaltapeladle"}
                   : std::vector<std::string>{"use_electricaltapeladle", "use_electricaltapefire"};
    Play({uses.front()});
    Wait(0.5);
    EXPECT_EQ(Caption(), "bbt_outsidestation_tape_left");
    EXPECT_TRUE(Holds("inv_electricaltape"));
    if (!fire_first) Do("click btn_int_complex_inv_impl_close\nsettle");
    Do("wait 3\nclick obj_outsidestation_use_elongatedladle\nwait 3");
    Play({uses.back()});
    Wait(0.5);
    EXPECT_EQ(Caption(), "bbt_obj_outsidestation_use_elongatedladle");
    EXPECT_FALSE(Holds("inv_electricaltape"));
  }
}

TEST_F(OutsideStationTest, TheTapeBindsTheLadleHere) {
  Enter({"get_ladle", "get_electricaltape", "use_electricaltapefire", "use_firehose"});
  Give({"electricaltape"});
  level().items.InventoryComplexItemAdd("inv_ladle");
  Settle();
  Play({"use_electricaltapeladle"});
  EXPECT_FALSE(Holds("inv_electricaltape"));
  EXPECT_EQ(Obj("anm_complex_ladle_tape").alpha(), 1);
}

// What a player may try on an empty place of the ladle says why it will not do there, and stays
// in the bag; dropped beside the places it is the plain wrong use.
TEST_F(OutsideStationTest, ThingsThatDoNotFitTheLadleSayWhy) {
  SkipTo("opn_outsidestation");
  MarkDone({"get_ladle", "get_ribbon", "get_stationkey", "get_triangle1"});
  MarkDone({"use_lvl4wrenchfire"}, false);
  StartIn("rm_outsidestation");
  Do("tap inv_ladle");
  const struct {
    const char* item;
    const char* place;
  } tries[] = {{"ribbon", "electricaltapeladle"},
               {"stationkey", "tinsoldier"},
               {"lvl4wrench", "foldingcaneladle"},
               {"triangle", "tinsoldier"}};
  for (const auto& [item, place] : tries) {
    SCOPED_TRACE(item);
    const std::string dragged = Name("inv_{}", item);
    mixer_.played.clear();
    Apply(dragged, Name("obj_complex_ladle_use_{}", place));
    Wait(0.5);
    EXPECT_EQ(Caption(), Name("bbt_complex_ladle_not_{}", item));
    EXPECT_EQ(std::ranges::count_if(
                  mixer_.played,
                  [](const auto& sound) { return sound.id.ends_with("aud_game_use_stuff_wrong"); }),
              1);
    EXPECT_TRUE(Holds(dragged));
    Do("wait 1");
  }
  // Away from the places the ladle has nothing to say, and the key still opens the door.
  Apply("inv_ribbon", "btn_int_complex_inv_impl_close");
  Wait(0.5);
  EXPECT_EQ(Caption(), "bbt_wrongapply");
  Do("click btn_int_complex_inv_impl_close\nsettle");
  Play({"use_stationkey"});
  EXPECT_FALSE(Holds("inv_stationkey"));
}

TEST_F(OutsideStationTest, BackFromTheAltarTheWayToTheStreetOpens) {
  Enter({"get_stationkey", "use_stationkey", "use_handcuffs"});
  EXPECT_TRUE(IsDone("clk_outsidestationafter"));
  EXPECT_TRUE(CanClick("grm_outsidestation_lvl4street"));
  Resume();
  EXPECT_TRUE(CanClick("grm_outsidestation_lvl4street"));
}

// The hint leads through the square's free finds and its door; in between it leaves for the
// town square's bush, which the ribbon opens.
TEST_F(OutsideStationTest, TheHintLeadsThroughTheFreeFindsAndTheDoor) {
  Enter();
  const auto follow = [this](const char* until) {
    for (int left = 12; left > 0 && !IsDone(until); --left) {
      if (!FollowHint()) return;
      Settle();
    }
  };
  follow("get_ribbon");
  for (const char* done :
       {"get_puzzlepiece3", "get_stationkey", "get_firemanfigurine1", "get_ribbon"}) {
    EXPECT_TRUE(IsDone(done)) << done;
  }
  Resume();
  SkipTo("get_ladle");
  // The tin soldier goes into the ladle, which the hint would open first.
  MarkDone({"get_puzzlepiece3", "get_stationkey", "get_firemanfigurine1", "get_ribbon",
            "use_tinsoldier"});
  StartOverIn("rm_outsidestation");
  follow("get_tin");
  for (const char* done : {"get_ladle", "get_figshard2", "get_lvl4safecode", "get_tin"}) {
    EXPECT_TRUE(IsDone(done)) << done;
  }
  // Then it shows the key on the door.
  EXPECT_EQ(level().game.hint.at("use_stationkey").use_place, "obj_outsidestation_use_stationkey");
  Play({"use_stationkey"});
  EXPECT_TRUE(CanClick("grm_outsidestation_lvl4policestation"));
}

}  // namespace
}  // namespace wh
