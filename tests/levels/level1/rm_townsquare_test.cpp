/*
 * Plays the room rm_townsquare with its two puzzles, the cars at the bench and the wheels of the
 * store door, and tests the rules of both without a game. The puzzles are driven by numbered
 * clicks and are solved across a resume, reset and skipped. Their progress is read from the played
 * records, where the layout of a default rules object stands for the start position. The other
 * tests follow the items of the room, above all those that must reach the player even when nobody
 * picks them up one by one.
 */
#include "game/mechanics/texts.h"
#include "levels/level1/level1_test.h"
#include "levels/level1/rm_townsquare/bench_cars_rules.h"
#include "levels/level1/rm_townsquare/door_wheels_rules.h"

namespace wh {
namespace {

using level1::BenchCarsRules;
using level1::DoorWheelsRules;

class TownSquareTest : public Level1Test {
 protected:
  void StartAt(std::string_view event) {
    SkipTo(event);
    StartIn("rm_townsquare");
  }
  // The number is put straight after the prefix, so a prefix has to bring its own underscore: the
  // inputs of the cars have one, the wheels do not.
  void ClickInTurn(std::string_view prefix, std::initializer_list<int> numbers) {
    for (const int number : numbers) Do(Name("click {}{}\nsettle", prefix, number));
  }
  void Drive(std::initializer_list<int> places) {
    ClickInTurn("obj_benchonstop_minigame_inputs_", places);
  }
  void Turn(std::initializer_list<int> wheels) {
    ClickInTurn("obj_storedoor_minigame_wheel", wheels);
  }
  // The newspaper opens from the paper in the machine, which is also where the hint for get_screw
  // points. A short wait is enough here, as the tests go on with the paper open.
  void OpenNewspaper() {
    GoToPlaceOf("get_screw");
    Do("click spr_newspapermachine_paper_1\nwait 0.5");
  }
  // Refers to the live record, so each call shows the state after the latest move.
  const Layout& LayoutOf(const std::string& win) { return state().played().records[win].state; }
  std::string Remark() { return Obj("txt_int_blackbartext").text(); }
};

TEST_F(TownSquareTest, TheFirstClickBringsOutTheClownAndOpensTheZones) {
  StartAt("opn_townsquare");
  EXPECT_EQ(Remark(), "bbt_townsquare_open");
  EXPECT_EQ(Obj("obj_townsquare_back").scale().y, 1);
  EXPECT_FALSE(CanClick("gzz_townsquare_storedoor"));
  Shot("square_first");

  Click("grm_townsquare_cafe");
  // 3.5 s falls inside the clown's scene, for the picture. The other 7 s and the settle see it to
  // its end, after which the zones are open and the café is shut.
  Wait(3.5);
  Shot("square_video");
  Do("wait 7\nsettle");
  EXPECT_EQ(state().global_task_first, 3);
  EXPECT_TRUE(Heard("aud_danger_1_mus"));
  EXPECT_FALSE(CanClick("grm_townsquare_cafe"));
  Shot("square");
  Do("click obj_townsquare_use_burningmixture\nsettle");
  EXPECT_EQ(Remark(), "bbt_obj_townsquare_use_burningmixture");

  Play({"get_ironfragment"});
  Shot("square_machine");
  Play({"get_coin2"});
  Shot("square_bench");
  EXPECT_FALSE(CanClick("spr_benchonstop_jack"));
}

TEST_F(TownSquareTest, ThePanelsComeOffInTurnAndUncoverThePaper) {
  StartAt("clk_movepanel1");
  GoToPlaceOf("clk_movepanel1");
  Shot("square_panels");
  EXPECT_FALSE(CanClick("obj_storedoor_clk_movepanel2"));
  Play({"clk_movepanel1", "clk_movepanel2"});
  // The third panel still covers the notice, so it must not be readable after two.
  EXPECT_FALSE(CanClick("obj_storedoor_clk_readnote"));
  // Resumed with two of the three panels off, so the third has to be reachable from the saved
  // progress alone.
  Resume();
  Play({"clk_movepanel3"});
  Do("click obj_storedoor_use_code\nsettle");
  EXPECT_EQ(Remark(), "bbt_obj_storedoor_use_code");
  Shot("square_lock");
  Play({"clk_readnote"});
  Shot("square_notice");
  Play({"get_paper"});
  EXPECT_TRUE(Holds("inv_paper"));
}

TEST_F(TownSquareTest, TheReadPaperLiesOverTheWheels) {
  SkipTo("clk_readnote");
  // The code and the switch are marked as used, which makes the wheels ready while the paper is
  // still unread.
  MarkDone({"get_code", "use_code", "get_radioswitch", "use_radioswitch"});
  StartIn("rm_townsquare");
  GoToPlaceOf("clk_readnote");
  // If the wheel took no click even before the paper came, the check below would pass without
  // proving a thing, so the test stops here in that case.
  ASSERT_TRUE(CanClick("obj_storedoor_minigame_wheel2"));
  Play({"clk_readnote"});
  Shot("square_paper_over_wheels");

  // Clicks at the wheel's position and not by its name, so that the click goes to whatever lies on
  // top. The paper must take it, and the wheels must stay at their start.
  const Vec2 wheel = Obj("obj_storedoor_minigame_wheel2").AbsolutePos();
  Do(Name("click {} {}\nsettle", wheel.x, wheel.y));
  EXPECT_TRUE(IsDone("get_paper"));
  EXPECT_EQ(LayoutOf("win_storedoor"), DoorWheelsRules().ToLayout());
}

TEST_F(TownSquareTest, TheLoadWritesBothPuzzlesStartsWithSkipZero) {
  // Before either zone is opened.
  StartAt("use_blueracer");
  EXPECT_EQ(LayoutOf("win_benchonstop"), BenchCarsRules().ToLayout());
  EXPECT_EQ(LayoutOf("win_storedoor"), DoorWheelsRules().ToLayout());
  for (const char* win : {"win_benchonstop", "win_storedoor"}) {
    // Compared with an optional that holds false, so a record in which skip was never written
    // fails as well.
    EXPECT_EQ(state().played().records[win].skip, std::optional(false)) << win;
  }
}

TEST_F(TownSquareTest, TheCarsDriveHomeAndOpenTheBox) {
  StartAt("use_blueracer");
  Play({"use_redcar"});
  // With one car still to be put in, the puzzle must not be open for play.
  EXPECT_FALSE(CanClick("obj_benchonstop_minigame_inputs_2"));
  Play({"use_blueracer"});
  EXPECT_FALSE(CanClick("obj_benchonstop_minigame_inputs_1"));
  // Three of the five moves. After the resume the first lamp must be lit and place 1 locked, and
  // the last two moves, 3 and 2, open the box.
  Drive({2, 1, 4});

  Resume();
  GoToPlaceOf("win_benchonstop");
  Shot("square_cars");
  EXPECT_EQ(Obj("spr_benchonstop_mmg_1_lamp").alpha(), 1);
  EXPECT_FALSE(CanClick("obj_benchonstop_minigame_inputs_1"));
  EXPECT_FALSE(CanClick("spr_benchonstop_jack"));
  Drive({3, 2});
  EXPECT_TRUE(state().noskipgames.contains("win_benchonstop"));
  Shot("square_jack");

  Play({"get_jack"});
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_townsquare_benchonstop"));
}

TEST_F(TownSquareTest, TheCarsAreResetAndSkipped) {
  StartAt("win_benchonstop");
  GoToPlaceOf("win_benchonstop");
  Drive({2, 1, 4});
  EXPECT_EQ(state().played().records["win_benchonstop"].skip, false);
  PressReset();
  EXPECT_EQ(LayoutOf("win_benchonstop"), BenchCarsRules().ToLayout());
  EXPECT_EQ(Obj("spr_benchonstop_mmg_1_lamp").alpha(), 0);
  // The car's picture has to go back along with the record, or the board would show a position
  // that is not the one being played.
  EXPECT_EQ(Obj("obj_benchonstop_minigame_cars_1").x(), 130);

  SkipPuzzle();
  EXPECT_TRUE(state().noskipgames.empty());
  Resume();
  Play({"get_jack"});
}

TEST_F(TownSquareTest, TheFirstPuzzleExplainsItsButtons) {
  // Taken back before the jump, since a tutorial marked as seen would not be shown.
  MarkDone({"tutor_13"}, false);
  StartAt("use_redcar");
  Play({"use_redcar"});
  Wait(1);
  Shot("square_tutorial");
  EXPECT_EQ(Obj("txt_int_tutorial").text(), "str_tutor_13");
}

TEST_F(TownSquareTest, TheWheelsOpenTheStore) {
  StartAt("use_code");
  Play({"use_radioswitch", "use_code"});
  // The first of eleven turns is made before the resume, so the ten below solve the lock only if
  // it was saved.
  Turn({2});
  EXPECT_TRUE(Heard("aud_mmg_zz_storedoor_right"));

  Resume();
  EXPECT_FALSE(CanClick("grm_townsquare_store"));
  GoToPlaceOf("win_storedoor");
  Shot("square_wheels");
  Turn({2, 3, 3, 3, 2, 2, 1, 3, 3, 2});
  EXPECT_EQ(status().zone, "");
  EXPECT_TRUE(state().noskipgames.contains("win_storedoor"));
  EXPECT_TRUE(CanClick("grm_townsquare_store"));
}

TEST_F(TownSquareTest, TheWheelsAreResetAndSkipped) {
  StartAt("win_storedoor");
  GoToPlaceOf("win_storedoor");
  Turn({2});
  PressReset();
  EXPECT_EQ(LayoutOf("win_storedoor"), DoorWheelsRules().ToLayout());
  EXPECT_EQ(Obj("spr_storedoor_minigame_dynamic_symbols_4_glow").alpha(), 0);

  SkipPuzzle();
  EXPECT_TRUE(state().noskipgames.empty());
  Resume();
  EXPECT_TRUE(CanClick("grm_townsquare_store"));
  EXPECT_FALSE(Obj("gzz_townsquare_storedoor"));
}

TEST_F(TownSquareTest, TheMachineWantsAllThreeCoins) {
  StartAt("use_ironfragment");
  GoToPlaceOf("use_coin");
  Apply("inv_coin", "obj_newspapermachine_use_coin");
  EXPECT_FALSE(IsDone("use_coin"));
  EXPECT_FALSE(CanClick("spr_newspapermachine_paper_1"));
}

TEST_F(TownSquareTest, TheNewspaperHandsOverWhatIsLeftInIt) {
  SkipTo("use_coin");
  // The iron fragment is put back in its place, so that use_coin has to hand it over by itself.
  // Nothing in this test picks it up.
  MarkDone({"get_ironfragment", "use_ironfragment"}, false);
  StartIn("rm_townsquare");
  Play({"use_coin"});
  EXPECT_TRUE(Holds("inv_ironfragment"));
  // The screw is still inside the folded paper, so its hint has to point at the paper.
  EXPECT_EQ(level().game.hint["get_screw"].get_obj, "spr_newspapermachine_paper_1");
  Shot("square_machine_open");

  OpenNewspaper();
  Shot("square_newspaper");
  Play({"get_fridgekey"});
  EXPECT_TRUE(Holds("inv_screw"));
  EXPECT_FALSE(IsDone("get_mosaic1"));
  // A click on the sheet itself gives what is still in it, here the piece of the mosaic.
  Do("click obj_newspapermachine_note\nsettle");
  EXPECT_TRUE(Holds("inv_mosaic"));
  CloseZone();
  EXPECT_FALSE(CanClick("gzz_townsquare_newspapermachine"));
}

TEST_F(TownSquareTest, ClosingTheZoneEmptiesAnOpenNewspaper) {
  StartAt("get_screw");
  OpenNewspaper();
  CloseZone();
  // None of the three was picked up by name, so closing the zone must hand them all over, or they
  // would be lost with the paper.
  for (const char* item : {"inv_fridgekey", "inv_mosaic", "inv_screw"}) EXPECT_TRUE(Holds(item));
  EXPECT_EQ(Obj("obj_newspapermachine_note").alpha(), 0);
}

TEST_F(TownSquareTest, TheHintReturnsToANewspaperThatWasPutAwayFull) {
  StartAt("get_screw");
  OpenNewspaper();
  // Puts the sheet away without handing anything over, so the three items are still to be had. The
  // hint must then lead back to the paper, where get_screw can be played.
  level().texts.HideNote({.fade = false});
  CloseZone();
  Play({"get_screw"});
}

TEST_F(TownSquareTest, TheStrollerArrivesOnceAndLeavesNothingUnderItsBlankets) {
  SkipTo("opn_townsquarecoin");
  // A timed wait in place of a settle catches the scare half way. The script then waits until the
  // stroller is there to be clicked.
  StartIn("rm_townsquare", "wait 3.5");
  Shot("square_scare");
  Do("until gzz_townsquare_stroller\nsettle");
  Shot("square_stroller");
  Resume();
  GoToPlaceOf("clk_removeblanket1");
  Shot("square_curtain");
  Play({"clk_removeblanket1"});
  Shot("square_blanket");
  Play({"get_mosaic3", "clk_removeblanket2"});
  // No event for the figurine or the handkerchief is played, so lifting the second blanket must
  // have given what lay beneath.
  EXPECT_TRUE(Holds("inv_lemurfigurine"));
  EXPECT_TRUE(Holds("inv_handkerchief"));
  Do("click obj_stroller_use_fish\nsettle");
  EXPECT_EQ(Remark(), "bbt_obj_stroller_use_fish");
  Shot("square_cat");
}

TEST_F(TownSquareTest, TheFishFreesTheStroller) {
  StartAt("use_fish");
  EXPECT_FALSE(CanClick("gho_townsquare_instroller"));
  Play({"use_fish"});
  EXPECT_EQ(status().zone, "");
  EXPECT_TRUE(CanClick("gho_townsquare_instroller"));
}

TEST_F(TownSquareTest, TheBurntClownFreesTheWayToTheCafe) {
  StartAt("use_burningmixture");
  // Read before the fire, while the clown is still standing, to have a place to compare the ashes
  // with.
  const Vec2 clown = Obj("anm_townsquare_clown").AbsolutePos();
  EXPECT_EQ(Obj("spr_townsquare_ashes").alpha(), 0);
  Play({"use_burningmixture"});
  EXPECT_TRUE(CanClick("grm_townsquare_cafe"));
  // The first round looks at the room just after the fire, the second after a resume. The ashes
  // are fetched anew in each round, as a handle from before the resume may no longer be good.
  for (int visit = 0; visit < 2; ++visit) {
    // "Nothing but ashes": they lie where it stood.
    const Object ashes = Obj("spr_townsquare_ashes");
    EXPECT_EQ(ashes.alpha(), 1);
    EXPECT_NEAR(ashes.AbsolutePos().x, clown.x, 10);
    EXPECT_NEAR(ashes.AbsolutePos().y, clown.y, 40);
    if (visit == 0) Resume();
  }
  Shot("square_late");
  EXPECT_TRUE(CanClick("grm_townsquare_cafe"));
}

TEST_F(TownSquareTest, ATouchSendsTheCrowOffUntilItComesAgain) {
  StartAt("get_ironfragment");
  Until("obj_townsquare_crow_touch");
  Do("click obj_townsquare_crow_touch\nwait 0.2");
  EXPECT_TRUE(Heard("crow_dissappear"));
  EXPECT_FALSE(CanClick("obj_townsquare_crow_touch"));
  // It must come back after being scared off, so the wait for it is repeated, now from a room
  // where it could not be clicked.
  Until("obj_townsquare_crow_touch");
}

TEST(BenchCarsRulesTest, RefusesLayoutsThatCouldNotBeSolved) {
  EXPECT_TRUE(BenchCarsRules::From(std::vector{0, 4, 1, 3}));
  // A good layout has four places, with 0 and the cars 1, 3 and 4 once each. The refused ones have
  // three places, no 0, no car, car 1 twice or an unknown car 9. 1, 0, 4, 3 has the right numbers
  // and is refused for their order alone, while 0, 4, 1, 3 passes.
  for (const std::vector<int>& cars : {std::vector{1, 0, 3},
                                       {1, 2, 3, 4},
                                       {0, 0, 0, 0},
                                       {1, 1, 3, 4},
                                       {1, 0, 4, 3},
                                       {9, 0, 3, 4}}) {
    EXPECT_FALSE(BenchCarsRules::From(cars)) << testing::PrintToString(cars);
  }
}

TEST(DoorWheelsRulesTest, OnlyTheSharedSymbolsMayChangePlaces) {
  const auto read = [](std::vector<int> symbols) { return DoorWheelsRules::From(symbols); };
  // 4 and 5 may stand in each other's place and the lock still counts as solved. With 3 and 4
  // changed it can be read but is not solved, and with 4 there twice and no 5 it is not read at
  // all.
  EXPECT_TRUE(read({0, 1, 2, 3, 5, 4, 6, 7, 8, 9})->IsSolved());
  EXPECT_FALSE(read({0, 1, 2, 4, 3, 5, 6, 7, 8, 9})->IsSolved());
  EXPECT_FALSE(read({0, 1, 2, 3, 4, 4, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace wh
