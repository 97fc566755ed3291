#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/level.h"
#include "game/core/saved_state.h"
#include "game/dialogs/dialogs.h"
#include "game/port/phone/promotion_dialog.h"
#include "levels/level3/terminal_test.h"

namespace wh {
namespace {

constexpr char kCasesGate[] = "gzz_terminal_piledsuitcases";
constexpr char kSceneGate[] = "gho_terminal_insidesuitcases";

class TerminalZonesTest : public TerminalTest {};

// The amulets go in, in any order; the third opens the first case, with its own picture shown.
class AmuletOrderTest : public TerminalZonesTest,
                        public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(AmuletOrderTest, TheThirdAmuletOpensTheCase) {
  StartAt("get_planeamulet");
  Give({"planeamulet", "amulethelicopter"});
  const std::vector<std::string>& order = GetParam();
  // A drop on the gate opens the zone and uses nothing.
  Apply("inv_" + order[0], kCasesGate);
  EXPECT_EQ(status().zone, "zz_piledsuitcases");
  EXPECT_TRUE(Holds("inv_" + order[0]));
  for (size_t placed = 0; placed < order.size(); ++placed) {
    const std::string& amulet = order[placed];
    const bool last = placed + 1 == order.size();
    mixer_.played.clear();
    Apply("inv_" + amulet, "obj_piledsuitcases_use_" + amulet);
    EXPECT_TRUE(IsDone("use_" + amulet));
    EXPECT_FALSE(Holds("inv_" + amulet));
    EXPECT_TRUE(Heard("aud_use_briefcaseamulet"));
    EXPECT_EQ(Heard("aud_zz_piledsuitcases_opne_case"), last) << amulet;
    EXPECT_EQ(Obj("spr_piledsuitcases_" + amulet).alpha(), 1);
    EXPECT_EQ(CanClick("spr_piledsuitcases_puzzlepart4"), last) << amulet;
    EXPECT_EQ(Obj("spr_terminal_piledsuitcases_case1_cl").IfPresent().operator bool(), !last);
  }
  EXPECT_FALSE(Obj("spr_terminal_amuletcase"));
  EXPECT_EQ(Obj("spr_terminal_piledsuitcases_case1_cup_opn").alpha(), 1);
  Shot("piledsuitcases_open");

  // A load rebuilds the open case whichever amulet's closure runs first.
  Resume();
  OpenZone("piledsuitcases");
  EXPECT_TRUE(CanClick("spr_piledsuitcases_labsign1"));
  for (const char* amulet : {"briefcaseamulet", "planeamulet", "amulethelicopter"}) {
    EXPECT_EQ(Obj(Name("spr_piledsuitcases_{}", amulet)).alpha(), 1);
    EXPECT_FALSE(Obj(Name("obj_piledsuitcases_use_{}", amulet)));
  }
  EXPECT_FALSE(Obj("anm_piledsuitcases_amulet_use"));
  Play({"get_puzzlepart4", "get_labsign1"});
  EXPECT_FALSE(Obj("spr_terminal_small_puzzle_4"));
  EXPECT_FALSE(Obj("spr_terminal_signlab"));
}

INSTANTIATE_TEST_SUITE_P(
    , AmuletOrderTest,
    testing::Values(std::vector<std::string>{"planeamulet", "briefcaseamulet", "amulethelicopter"},
                    std::vector<std::string>{"amulethelicopter", "planeamulet", "briefcaseamulet"},
                    std::vector<std::string>{"briefcaseamulet", "amulethelicopter",
                                             "planeamulet"}));

// Before its amulets and its seal, each case only says what it wants.
TEST_F(TerminalZonesTest, TheLockedCasesAndTheRaccoonSayWhatTheyWant) {
  StartAt("use_cannedfood");
  struct Touch {
    const char* zone;
    const char* target;
    const char* remark;
    const char* sound;
  };
  for (const Touch& touch :
       {Touch{"piledsuitcases", "obj_piledsuitcases_use_planeamulet",
              "obj_piledsuitcases_use_amulet", "aud_xx_zz_piledsuitcases_case_1"},
        Touch{"piledsuitcases", "obj_piledsuitcases_use_travelerseal",
              "obj_piledsuitcases_use_travelerseal", "aud_xx_zz_piledsuitcases_case_2"},
        Touch{"onbench", "obj_onbench_use_amuletpaw", "obj_onbench_use_amuletpaw",
              "aud_xx_zz_onbench_cage"},
        Touch{"onbench", "obj_onbench_use_goldentriangle", "obj_onbench_use_triangle",
              "aud_xx_zz_onbench_bag"},
        Touch{"drinkingfountain", "obj_drinkingfountain_use_cannedfood",
              "obj_drinkingfountain_use_cannedfood", "aud_xx_zz_drinkingfountain_raccoon"}}) {
    SCOPED_TRACE(touch.target);
    if (status().zone != Name("zz_{}", touch.zone)) {
      if (!status().zone.empty()) CloseZone();
      OpenZone(touch.zone);
    }
    mixer_.played.clear();
    Click(touch.target);
    EXPECT_TRUE(status().locked);
    Settle();
    EXPECT_EQ(Caption(), Name("bbt_{}", touch.remark));
    EXPECT_TRUE(Heard(touch.sound));
    EXPECT_FALSE(status().locked);
  }
  // The raccoon calms down to its breathing.
  EXPECT_EQ(Obj("anm_drinkingfountain_raccoon").clip(), "func_raccoon_breathes");
  EXPECT_TRUE(Obj("anm_drinkingfountain_raccoon").playing());
}

// The seal takes the tape along; the glue and the triangle, in either order, bring the cases
// down, and the pile in the hall becomes the way into the scene.
class CasesFallTest : public TerminalZonesTest,
                      public testing::WithParamInterface<std::pair<GameMode, bool>> {};

TEST_P(CasesFallTest, TheSecondOfTheGlueAndTheTriangleBringsThePileDown) {
  const auto [mode, fades] = GetParam();
  profile_.gamemode = mode;
  StandIn("rm_outsideterminal", "terminal");
  SkipTo("use_travelerseal");
  MarkDone({"get_adhesivetape"}, false);
  StartIn("rm_terminal");
  Give({"travelerseal"});
  OpenZone("piledsuitcases");
  EXPECT_FALSE(CanClick("spr_piledsuitcases_superglue"));
  EXPECT_TRUE(Obj("spr_terminal_adhesivetape"));
  mixer_.played.clear();
  Apply("inv_travelerseal", "obj_piledsuitcases_use_travelerseal");
  EXPECT_TRUE(IsDone("use_travelerseal"));
  // The tape on the lid went first.
  EXPECT_TRUE(IsDone("get_adhesivetape"));
  EXPECT_TRUE(Heard("aud_game_take_stuff"));
  EXPECT_FALSE(Obj("spr_piledsuitcases_adhesivetape"));
  EXPECT_FALSE(Obj("spr_terminal_adhesivetape"));
  EXPECT_FALSE(Obj("spr_terminal_piledsuitcases_case2_cup_cl"));

  Play({"get_silvertriangle"});
  EXPECT_EQ(status().zone, "zz_piledsuitcases");
  EXPECT_TRUE(Obj(kCasesGate));
  mixer_.played.clear();
  Click("spr_piledsuitcases_superglue");
  EXPECT_TRUE(status().locked);
  EXPECT_TRUE(Heard("aud_zz_piledsuitcases_cases_moves"));
  // The gate fades in under the lock where the mode has sparkles on the scenes' gates.
  bool faded = false;
  for (double waited = 0; status().locked && waited < 10; waited += 0.05) {
    Wait(0.05);
    const double alpha = Obj(kSceneGate).alpha();
    faded = faded || (Obj(kSceneGate).active() && alpha > 0 && alpha < 1);
  }
  EXPECT_EQ(faded, fades);
  Settle();
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj(kCasesGate));
  EXPECT_TRUE(Heard("aud_rm_terminal_cases_moves"));
  EXPECT_TRUE(IsDone("opn_insidesuitcases"));
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(Obj(kSceneGate).alpha(), 1);
  EXPECT_TRUE(CanClick(kSceneGate));
  Shot("terminal_pile_fallen");
}

INSTANTIATE_TEST_SUITE_P(, CasesFallTest,
                         testing::Values(std::pair{GameMode::kCasual, true},
                                         std::pair{GameMode::kHardcore, false}));

// A load between the fall and the pile's settling opens the hall locked and lets it settle.
TEST_F(TerminalZonesTest, ALoadWithThePileStillToSettlePlaysItOnEntry) {
  SkipTo("opn_insidesuitcases");
  StandIn("rm_outsideterminal", "terminal");
  StartIn("rm_terminal", "wait 0.6");
  EXPECT_TRUE(status().locked);
  EXPECT_EQ(Obj("obj_terminal_piledsuitcases").alpha(), 0);
  EXPECT_EQ(Obj("obj_terminal_piledsuitcases_ho").alpha(), 1);
  EXPECT_FALSE(CanClick(kSceneGate));
  Settle();
  EXPECT_TRUE(IsDone("opn_insidesuitcases"));
  EXPECT_TRUE(CanClick(kSceneGate));
  EXPECT_FALSE(status().locked);
}

// In the scene's second stage the pile shows the gloves; after its win they are gone.
TEST_F(TerminalZonesTest, ThePileShowsTheScenesSecondStage) {
  SkipTo("win_insidesuitcases");
  profile_.played().records["win_insidesuitcases"].stage = Stage{.current = 2, .last = 2};
  StandIn("rm_outsideterminal", "terminal");
  StartIn("rm_terminal");
  EXPECT_EQ(Obj("spr_terminal_piledsuitcases_ho_win_rubbergloves").alpha(), 1);
  EXPECT_EQ(Obj("spr_terminal_piledsuitcases_ho_cases_cl").alpha(), 1);
  EXPECT_EQ(Obj("spr_terminal_piledsuitcases_ho_cases_op").alpha(), 0);
  EXPECT_TRUE(CanClick(kSceneGate));
}

// The paw opens the cage; the triangles, in either order, open the bag; the push button ends
// the bench and invites the player to another game.
class BagTest : public TerminalZonesTest,
                public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(BagTest, TheSecondTriangleOpensTheBag) {
  const auto [first, second] = GetParam();
  StartAt("use_goldentriangle");
  Give({"goldentriangle"});
  OpenZone("onbench");
  Apply(Name("inv_{}", first), Name("obj_onbench_use_{}", first));
  EXPECT_EQ(Obj(Name("spr_onbench_{}", first)).alpha(), 1);
  EXPECT_FALSE(CanClick("spr_onbench_pushbutton"));
  mixer_.played.clear();
  Apply(Name("inv_{}", second), Name("obj_onbench_use_{}", second));
  EXPECT_TRUE(Heard("aud_zz_onbench_opne_bag"));
  EXPECT_EQ(Obj(Name("spr_onbench_{}", second)).alpha(), 1);
  EXPECT_TRUE(CanClick("spr_onbench_pushbutton"));
  EXPECT_EQ(Obj("spr_terminal_onbench_forage3").alpha(), 1);
  Resume();
  OpenZone("onbench");
  EXPECT_TRUE(CanClick("spr_onbench_pushbutton"));
  EXPECT_FALSE(Obj("anm_onbench_triangle_use"));
}

INSTANTIATE_TEST_SUITE_P(, BagTest,
                         testing::Values(std::pair{"goldentriangle", "silvertriangle"},
                                         std::pair{"silvertriangle", "goldentriangle"}));

TEST_F(TerminalZonesTest, ThePawOpensTheCageAndThePushButtonEndsTheBench) {
  StartAt("use_amuletpaw");
  Give({"amuletpaw"});
  OpenZone("onbench");
  Shot("onbench");
  EXPECT_FALSE(CanClick("spr_onbench_collar"));
  // What the locked cage holds glints only once the paw has opened it, also after a load.
  const char* const glints[] = {"gfx_onbench_collar", "gfx_onbench_travelerseal"};
  for (const char* glint : glints) EXPECT_EQ(Obj(glint).alpha(), 0) << glint;
  Apply("inv_amuletpaw", "obj_onbench_use_amuletpaw");
  EXPECT_TRUE(Heard("aud_use_amuletpaw"));
  EXPECT_FALSE(Obj("spr_terminal_onbench_door"));
  for (const char* glint : glints) EXPECT_EQ(Obj(glint).alpha(), 1) << glint;
  Resume();
  OpenZone("onbench");
  for (const char* glint : glints) EXPECT_EQ(Obj(glint).alpha(), 1) << glint;
  Play({"get_collar", "get_travelerseal"});
  EXPECT_TRUE(Holds("inv_collar"));
  EXPECT_EQ(Obj("obj_onbench_collar_2").parent(), "anm_onbench_dog");
  EXPECT_EQ(Obj("spr_onbench_collar_2").alpha(), 1);
  Resume();
  OpenZone("onbench");
  EXPECT_EQ(Obj("spr_onbench_collar_2").alpha(), 1);
  EXPECT_FALSE(Obj("spr_onbench_collar"));

  MarkDone({"use_goldentriangle", "use_silvertriangle"});
  SkipTo("get_pushbutton");
  StartOverIn("rm_terminal");
  ASSERT_EQ(HallOnMap().tasks_left, 1);
  OpenZone("onbench");
  Click("spr_onbench_pushbutton");
  Settle();
  EXPECT_TRUE(Holds("inv_pushbutton"));
  EXPECT_EQ(status().zone, "");
  EXPECT_EQ(HallOnMap().tasks_left, 0);
  EXPECT_TRUE(HallOnMap().tasks_done);
  EXPECT_FALSE(CanClick("gzz_terminal_onbench"));
  EXPECT_TRUE(Obj("gzz_terminal_onbench"));
  Dialogs& dialogs = level().dialogs;
  EXPECT_TRUE(dialogs.IsShown("promoqav"));
  EXPECT_EQ(dialogs.Get<PromotionDialog>().linktype, "endgame");
  Shot("terminal_promotion");
}

// The fountain is heard only inside its zone while the water runs; the valve silences it at once.
TEST_F(TerminalZonesTest, TheFountainIsHeardWhileItsWaterRuns) {
  const auto stopped = [this](std::string_view sound) {
    return std::ranges::any_of(
        mixer_.stopped, [&](const std::string& id) { return id.find(sound) != std::string::npos; });
  };
  StartAt("use_cannedfood");
  OpenZone("drinkingfountain");
  EXPECT_TRUE(Heard("aud_zz_drinkingfountain_env"));
  mixer_.stopped.clear();
  CloseZone();
  EXPECT_TRUE(stopped("aud_zz_drinkingfountain_env"));
  EXPECT_FALSE(stopped("aud_rm_terminal_env"));

  OpenZone("drinkingfountain");
  Apply("inv_cannedfood", "obj_drinkingfountain_use_cannedfood");
  mixer_.stopped.clear();
  Click("obj_drinkingfountain_clk_valve");
  EXPECT_TRUE(stopped("aud_zz_drinkingfountain_env"));
  EXPECT_FALSE(stopped("aud_rm_terminal_env"));
  Settle();
  CloseZone();
  mixer_.played.clear();
  OpenZone("drinkingfountain");
  EXPECT_FALSE(Heard("aud_zz_drinkingfountain_env"));
}

// The canned food puts the raccoon to sleep; the valve then stops the water and raises the list.
TEST_F(TerminalZonesTest, TheFoodLetsTheValveBeTurned) {
  StartAt("use_cannedfood");
  OpenZone("drinkingfountain");
  Shot("drinkingfountain");
  Apply("inv_cannedfood", "obj_drinkingfountain_use_cannedfood");
  EXPECT_TRUE(IsDone("use_cannedfood"));
  EXPECT_EQ(Obj("anm_drinkingfountain_raccoon").clip(), "func_raccoon_sleep_2");
  EXPECT_TRUE(Obj("anm_drinkingfountain_raccoon").playing());
  EXPECT_FALSE(Obj("anm_terminal_raccoon"));
  EXPECT_EQ(Obj("spr_terminal_raccoon_sleep").alpha(), 1);

  mixer_.played.clear();
  Click("obj_drinkingfountain_clk_valve");
  EXPECT_TRUE(Heard("aud_clk_valve"));
  EXPECT_FALSE(Obj("anm_drinkingfountain_water"));
  // The turn is done once the list has risen into place.
  EXPECT_TRUE(status().locked);
  EXPECT_FALSE(IsDone("clk_valve"));
  Wait(1);
  EXPECT_LT(Obj("obj_drinkingfountain_ho_int").y(), 160);
  Settle();
  EXPECT_TRUE(IsDone("clk_valve"));
  EXPECT_FALSE(Obj("anm_terminal_water"));
  EXPECT_EQ(Obj("obj_drinkingfountain_ho_int").y(), -2);
  EXPECT_TRUE(CanClick("spr_drinkingfountain_valve"));
  // Taken by a click of its own: the hint leads through the search first.
  Click("spr_drinkingfountain_valve");
  Settle();
  EXPECT_TRUE(IsDone("get_valve"));
  EXPECT_FALSE(Obj("spr_terminal_drinkingfountain_valve"));
  EXPECT_FALSE(Obj("anm_drinkingfountain_valve"));

  // After a load the water stays off and the raccoon asleep.
  Resume();
  OpenZone("drinkingfountain");
  EXPECT_FALSE(Obj("anm_drinkingfountain_water"));
  EXPECT_TRUE(CanClick("spr_drinkingfountain_earring"));
  EXPECT_EQ(Obj("obj_drinkingfountain_ho_int").y(), -2);
  EXPECT_EQ(Obj("obj_drinkingfountain_ho_int").alpha(), 1);
}

}  // namespace
}  // namespace wh
