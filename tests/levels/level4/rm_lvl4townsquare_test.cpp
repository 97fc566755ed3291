#include <cmath>
#include <string>
#include <vector>

#include "game/interface/interface.h"
#include "levels/level4/level4_test.h"

namespace wh {
namespace {

constexpr char kRoom[] = "rm_lvl4townsquare";
constexpr char kLane[] = "grm_lvl4townsquare_outsidestation";
constexpr char kBushGate[] = "gho_lvl4townsquare_insidebush";
constexpr char kBus[] = "obj_lvl4townsquare_clk_onbus";
constexpr char kAmbulance[] = "gzz_lvl4townsquare_ambulance";

const std::vector<std::string> kFreeFinds = {
    "get_wheelchair",   "get_lvl4button", "get_figshard3", "get_ampoulewithparalyzingsolution",
    "get_puzzlepiece1", "get_lvl4wrench", "get_weight"};

class Lvl4TownSquareTest : public Level4Test {
 protected:
  // Just arrived from the edge of town, its logs cut.
  void Arrive(const std::vector<std::string>& more = {}) {
    SkipTo("opn_lvl4townsquare");
    MarkDone({"opn_lvl4townsquare"});
    MarkDone(more);
    StartIn(kRoom);
  }
  int TasksLeft() { return level().game.map_rooms.at(kRoom).tasks_left; }
  // The ambulance open, the cane held and the pan still under it; gives where the pan lies.
  std::string OpenAmbulance(const std::vector<std::string>& held = {}) {
    SkipTo("use_foldingcaneambulance");
    MarkDone({"get_foldingcane", "get_firstaidkit"});
    StartIn(kRoom);
    Give(held);
    Do(Name("tap {}", kAmbulance));
    EXPECT_EQ(status().zone, "zz_ambulance");
    const Object pan = Obj("spr_ambulance_scalepan");
    return Name("{} {}", pan.AbsolutePos().x, pan.AbsolutePos().y);
  }
};

TEST_F(Lvl4TownSquareTest, TheFirstVisitOpensTheSquareAndItsWayBack) {
  SkipTo("opn_lvl4townsquare");
  StartIn("rm_lvl4neartown");
  const double panel_hidden_at = Obj("spr_int_global_task").x();
  Do("click grm_lvl4neartown_lvl4townsquare\nwait 2\nsettle");
  ASSERT_EQ(status().room, kRoom);
  Shot("lvl4townsquare_first");
  EXPECT_TRUE(IsDone("opn_lvl4townsquare"));
  // The square brings the next objective, and the panel slides out with it.
  EXPECT_EQ(state().global_task_first, 42);
  EXPECT_EQ(Obj("txt_int_global_task_text").text(), "str_global_task_42");
  EXPECT_NE(Obj("spr_int_global_task").x(), panel_hidden_at);
  EXPECT_TRUE(level().game.map_rooms.at(kRoom).opened);
  EXPECT_EQ(TasksLeft(), 3);
  // Until the gas, the lane is shut; until the dog is gone and the ribbon ties the thorns, the
  // bush.
  EXPECT_FALSE(CanClick(kLane));
  EXPECT_FALSE(CanClick(kBushGate));
  EXPECT_FALSE(CanClick(kBus));
  Do("click grm_lvl4townsquare_lvl4neartown\nwait 2\nsettle");
  EXPECT_EQ(status().room, "rm_lvl4neartown");
}

// The map follows the story into the square: its objective, and a mark where there is something to
// do. The edge of town has none until the pliers can open the cabin's safe there.
TEST_F(Lvl4TownSquareTest, TheMapShowsTheSquaresObjectiveAndWhereThereIsSomethingToDo) {
  const auto task_mark = [this](const char* room) {
    const Object mark = Obj(Name("spr_int_map_{}_task", room));
    return mark.alpha() == 1 && mark.picture().ends_with("/task");
  };
  SkipTo("opn_lvl4townsquare");
  StartIn("rm_lvl4neartown");
  Do("click grm_lvl4neartown_lvl4townsquare\nwait 2\nsettle\ntap obj_int_button_map\nwait 1");
  EXPECT_EQ(Obj("txt_int_map_global_task_txt").text(), "str_global_task_42");
  EXPECT_TRUE(task_mark(kRoom));
  EXPECT_FALSE(task_mark("rm_lvl4neartown"));
  Do("tap obj_int_map_impl_close");
  SkipTo("use_pliers");
  StartOverIn(kRoom);
  Do("tap obj_int_button_map\nwait 1");
  EXPECT_EQ(Obj("txt_int_map_global_task_txt").text(), "str_global_task_42");
  EXPECT_TRUE(task_mark("rm_lvl4neartown"));
}

TEST_F(Lvl4TownSquareTest, TheFreeFindsAndTheKitAreTakenAndStayTakenAfterALoad) {
  Arrive();
  Play(kFreeFinds);
  // The button is the kit's part: its star lights.
  EXPECT_EQ(Obj("inv_firstaidkit_star_light").alpha(), 1);
  for (const char* item :
       {"inv_wheelchair", "inv_lvl4button", "inv_figshard", "inv_ampoulewithparalyzingsolution",
        "inv_puzzlepiece", "inv_lvl4wrench", "inv_weight"}) {
    EXPECT_TRUE(Holds(item)) << item;
  }
  // The kit lies in the ambulance: the hint's way leads in through the zone's gate.
  Play({"get_firstaidkit"});
  EXPECT_TRUE(Holds("inv_firstaidkit"));
  EXPECT_EQ(status().zone, "zz_ambulance");
  Shot("lvl4townsquare_ambulance");
  // Under the ambulance, the scale pan and the shard are seen but out of reach.
  EXPECT_FALSE(CanClick("spr_ambulance_scalepan"));
  EXPECT_FALSE(CanClick("spr_ambulance_figshard1"));
  CloseZone();
  Resume();
  for (const std::string& event : kFreeFinds) {
    EXPECT_FALSE(Obj("spr_lvl4townsquare_" + event.substr(4))) << event;
  }
  Do(Name("tap {}", kAmbulance));
  EXPECT_FALSE(Obj("spr_ambulance_firstaidkit"));
}

// The room draws the kit on the ambulance's back step, where its close-up has it; a click on it
// opens the close-up, and once taken it is gone from both, also after a load.
TEST_F(Lvl4TownSquareTest, TheKitLiesOnTheAmbulancesStepInTheRoomUntilTaken) {
  constexpr char kKit[] = "spr_lvl4townsquare_firstaidkit";
  Arrive();
  EXPECT_EQ(Obj(kKit).alpha(), 1);
  ExpectOpensWhereverClicked(kKit, "zz_ambulance");
  Play({"get_firstaidkit"});
  CloseZone();
  EXPECT_FALSE(Obj(kKit));
  Resume();
  EXPECT_FALSE(Obj(kKit));
}

TEST_F(Lvl4TownSquareTest, TheGasPutsTheWaspsToSleepAndFreesTheLane) {
  Arrive();
  Do("click obj_lvl4townsquare_use_soporificgas\nsettle");
  EXPECT_EQ(Caption(), "bbt_obj_lvl4townsquare_use_soporificgas");
  Give({"soporificgas"});
  Play({"use_soporificgas"});
  EXPECT_FALSE(Holds("inv_soporificgas"));
  EXPECT_FALSE(Obj("anm_lvl4townsquare_wasps"));
  EXPECT_TRUE(CanClick(kLane));
  EXPECT_EQ(TasksLeft(), 2);
  Resume();
  EXPECT_FALSE(Obj("anm_lvl4townsquare_wasps"));
  EXPECT_TRUE(CanClick(kLane));
  EXPECT_EQ(TasksLeft(), 2);
}

// Before the captain is brought, the bus says whom it waits for; with him beside it, it glitters.
TEST_F(Lvl4TownSquareTest, TheBusSaysItWaitsForTheCaptainUntilHeIsThere) {
  Arrive();
  Do("click obj_lvl4townsquare_bus\nsettle");
  EXPECT_EQ(Caption(), "bbt_lvl4townsquare_bus_waits");
  EXPECT_FALSE(IsDone("clk_onbus"));
  EXPECT_FALSE(status().locked);
}

TEST_F(Lvl4TownSquareTest, TheCaptainWaitsByTheBusWhichTakesHimAndLeavesThePliers) {
  SkipTo("opn_lvl4townsquarechair");
  StartIn(kRoom);
  Shot("lvl4townsquare_captain");
  EXPECT_TRUE(IsDone("opn_lvl4townsquarechair"));
  EXPECT_EQ(Caption(), "bbt_lvl4townsquare_captain");
  EXPECT_EQ(Obj("anm_lvl4townsquare_captain").alpha(), 1);
  ASSERT_TRUE(CanClick(kBus));
  // Its sparkle shows that the bus can be used now.
  EXPECT_EQ(Obj(kBus).alpha(), 1);
  EXPECT_FALSE(Obj(kBus).children().empty());
  Resume();
  EXPECT_EQ(Obj("anm_lvl4townsquare_captain").alpha(), 1);
  const int before = TasksLeft();
  Play({"clk_onbus"});
  Shot("lvl4townsquare_pliers_on_step");
  EXPECT_FALSE(Obj("anm_lvl4townsquare_captain"));
  EXPECT_EQ(TasksLeft(), before - 1);
  Play({"get_pliers"});
  EXPECT_TRUE(Holds("inv_pliers"));
  Resume();
  EXPECT_FALSE(Obj(kBus));
  EXPECT_FALSE(Obj("spr_lvl4townsquare_pliers"));
  // Back at the edge of town, the captain's chair is gone from beside the car.
  Do("click grm_lvl4townsquare_lvl4neartown\nwait 2\nsettle");
  EXPECT_FALSE(Obj("anm_lvl4neartown_captain_2"));
}

// The bus drives off with the captain aboard, and is gone on coming back; the pliers stay at the
// stop.
TEST_F(Lvl4TownSquareTest, TheBusLeavesWithTheCaptainAndStaysGone) {
  SkipTo("opn_lvl4townsquarechair");
  StartIn(kRoom);
  // A click where the bus is drawn, away from the captain, helps him aboard.
  Do("click 700 400\nsettle");
  EXPECT_TRUE(IsDone("clk_onbus"));
  StartOverIn(kRoom);
  ASSERT_TRUE(Obj("obj_lvl4townsquare_bus"));
  Play({"clk_onbus"});
  EXPECT_FALSE(Obj("obj_lvl4townsquare_bus"));
  EXPECT_TRUE(CanClick("spr_lvl4townsquare_pliers"));
  Resume();
  EXPECT_FALSE(Obj("obj_lvl4townsquare_bus"));
  EXPECT_TRUE(CanClick("spr_lvl4townsquare_pliers"));
}

// The line on the bus taking the captain comes as he boards, not once the bus is gone.
TEST_F(Lvl4TownSquareTest, TheBusSaysWhatHappensAsTheCaptainBoards) {
  SkipTo("opn_lvl4townsquarechair");
  StartIn(kRoom);
  Do(Name("click {}", kBus));
  Wait(0.5);
  EXPECT_TRUE(status().locked);
  EXPECT_EQ(Caption(), "bbt_lvl4townsquare_after_bus");
  EXPECT_GT(Obj("int_blackbartext_impl").alpha(), 0.9);
}

TEST_F(Lvl4TownSquareTest, TheRibbonWaitsForTheDogToGoAndThenShowsTheBush) {
  Arrive();
  Give({"patty", "ribbon"});
  Apply("inv_ribbon", "obj_lvl4townsquare_use_ribbon");
  EXPECT_FALSE(IsDone("use_ribbon"));
  EXPECT_TRUE(Holds("inv_ribbon"));
  Play({"use_patty"});
  EXPECT_FALSE(Obj("anm_lvl4townsquare_dog"));
  // Gone with the sandwich, it leaves word that the bush is free but for its thorns.
  EXPECT_EQ(Caption(), "bbt_lvl4townsquare_dog_fed");
  EXPECT_FALSE(CanClick(kBushGate));
  Play({"use_ribbon"});
  EXPECT_TRUE(CanClick(kBushGate));
  Shot("lvl4townsquare_bush_open");
  Resume();
  EXPECT_FALSE(Obj("anm_lvl4townsquare_branches"));
  EXPECT_TRUE(CanClick(kBushGate));
  Do(Name("click {}\nwait 2\nsettle", kBushGate));
  EXPECT_EQ(status().room, "ho_insidebush");
}

// The lasso looks like what would tie the thorny branches back: dropped on the bush it says why
// it will not, and a ribbon would; the dog answers first while it guards the bush.
TEST_F(Lvl4TownSquareTest, TheLassoOnTheBushSaysWhyItWillNotTieTheBranches) {
  Arrive();
  Give({"lasso", "patty"});
  Apply("inv_lasso", "obj_lvl4townsquare_use_ribbon");
  EXPECT_EQ(Caption(), "bbt_lvl4townsquare_bush_dog");
  Play({"use_patty"});
  Apply("inv_lasso", "obj_lvl4townsquare_use_ribbon");
  Do("wait 1");
  EXPECT_EQ(Caption(), "bbt_lvl4townsquare_bush_lasso");
  EXPECT_TRUE(Holds("inv_lasso"));
  EXPECT_FALSE(IsDone("use_ribbon"));
  // Anywhere else it hears what the place there wants.
  Apply("inv_lasso", "obj_lvl4townsquare_use_lvl4hairpin");
  Do("wait 1");
  EXPECT_EQ(Caption(), "bbt_obj_lvl4townsquare_use_lvl4hairpin");
}

TEST_F(Lvl4TownSquareTest, TheHairpinOpensTheMailboxOnItsPuzzlePiece) {
  Arrive();
  EXPECT_FALSE(CanClick("spr_lvl4townsquare_puzzlepiece4"));
  Give({"lvl4hairpin"});
  Play({"use_lvl4hairpin"});
  EXPECT_TRUE(CanClick("spr_lvl4townsquare_puzzlepiece4"));
  Resume();
  EXPECT_TRUE(CanClick("spr_lvl4townsquare_puzzlepiece4"));
  Play({"get_puzzlepiece4"});
  EXPECT_TRUE(Holds("inv_puzzlepiece"));
  // Taken, it stays taken: the open mailbox is rebuilt empty, whatever the story's order.
  Resume();
  EXPECT_FALSE(Obj("anm_lvl4townsquare_mailbox"));
  EXPECT_FALSE(CanClick("spr_lvl4townsquare_puzzlepiece4"));
}

// The ambulance stays open while anything is left in it, and closes for good with the last thing
// taken from under it, in either order; a load leaves it closed.
TEST_F(Lvl4TownSquareTest, TheAmbulanceClosesWithTheLastThingTakenFromIt) {
  const std::vector<std::vector<std::string>> orders = {{"get_scalepan", "get_figshard1"},
                                                        {"get_figshard1", "get_scalepan"}};
  SkipTo("use_foldingcaneambulance");
  MarkDone({"get_foldingcane", "get_firstaidkit"});
  MarkDone({"get_scalepan", "get_figshard1"}, false);
  for (const auto& order : orders) {
    SCOPED_TRACE(order.front());
    if (order == orders.front()) {
      StartIn(kRoom);
    } else {
      StartOverIn(kRoom);
    }
    // Until the cane reaches under it, the ambulance stays open for the two things there.
    ASSERT_TRUE(CanClick(kAmbulance));
    Play({"use_foldingcaneambulance"});
    ASSERT_EQ(status().zone, "zz_ambulance");
    Play({order.front()});
    EXPECT_EQ(status().zone, "zz_ambulance");
    EXPECT_TRUE(Obj(kAmbulance));
    Play({order.back()});
    Do("wait 2\nsettle");
    EXPECT_EQ(status().zone, "");
    EXPECT_FALSE(Obj(kAmbulance));
    EXPECT_TRUE(Holds("inv_scalepan"));
    Resume();
    EXPECT_FALSE(Obj(kAmbulance));
  }
}

// The scale's pan, seen under the ambulance, answers a click with what it wants until the cane
// reaches it; the cane dropped right on it still reaches under the chassis.
TEST_F(Lvl4TownSquareTest, ThePanUnderTheAmbulanceAsksForTheCaneUntilItIsHookedOut) {
  const std::string at = OpenAmbulance({"weight"});
  Shot("lvl4townsquare_ambulance_close");
  // The weight belongs on the scale that the pan is missing, not on the pan out of reach.
  Do("put inv_weight on " + at + "\nwait 0.5");
  EXPECT_EQ(Caption(), "bbt_obj_ambulance_scalepan_remark");
  EXPECT_TRUE(Holds("inv_weight"));
  Do("wait 4\nclick " + at + "\nwait 0.5");
  EXPECT_EQ(Caption(), "bbt_obj_ambulance_scalepan_remark");
  EXPECT_FALSE(CanClick("spr_ambulance_scalepan"));
  // Out of reach, neither glints as if a click could take it.
  const char* glints[] = {"gfx_ambulance_scalepan", "gfx_ambulance_figshard1"};
  for (const char* glint : glints) EXPECT_EQ(Obj(glint).alpha(), 0) << glint;
  const double under = Obj("spr_ambulance_scalepan").AbsolutePos().y;
  Do("put inv_foldingcane on " + at + "\nwait 2\nsettle");
  EXPECT_TRUE(IsDone("use_foldingcaneambulance"));
  EXPECT_FALSE(Obj("obj_ambulance_scalepan_remark"));
  EXPECT_TRUE(CanClick("spr_ambulance_scalepan"));
  for (const char* glint : glints) EXPECT_EQ(Obj(glint).alpha(), 1) << glint;
  Resume();
  Do(Name("tap {}\nsettle", kAmbulance));
  for (const char* glint : glints) EXPECT_EQ(Obj(glint).alpha(), 1) << glint << " after a load";
  // Drawn out of the shadow, where the change is seen; the cane dropped again says why not.
  const Object pan = Obj("spr_ambulance_scalepan");
  EXPECT_GT(pan.AbsolutePos().y, under + 10);
  const std::string out = Name("{} {}", pan.AbsolutePos().x, pan.AbsolutePos().y);
  Do("wait 4\nput inv_foldingcane on " + out + "\nwait 0.5");
  EXPECT_EQ(Caption(), "bbt_ambulance_not_foldingcane");
  Do("wait 4\nclick " + out + "\nwait 2\nsettle");
  EXPECT_TRUE(Holds("inv_scalepan"));
}

// The crowbar looks long and hooked enough to reach the pan: dropped on it, it says why it will
// not, and stays in the bag for the crate that it is for.
TEST_F(Lvl4TownSquareTest, TheCrowbarUnderTheAmbulanceSaysWhyItWillNotReachThePan) {
  const std::string at = OpenAmbulance({"lvl4crowbar"});
  Do("put inv_lvl4crowbar on " + at + "\nwait 0.5");
  EXPECT_EQ(Caption(), "bbt_ambulance_not_lvl4crowbar");
  EXPECT_TRUE(Holds("inv_lvl4crowbar"));
  EXPECT_FALSE(IsDone("use_foldingcaneambulance"));
}

// The hint pressed inside the ambulance lands on the pan that the cane hooks out, and the cane
// dragged where it lands reaches under the chassis.
TEST_F(Lvl4TownSquareTest, TheHintUnderTheAmbulanceLandsOnThePan) {
  OpenAmbulance();
  level().interface.ButtonHintReload(0);
  Do("wait 2\nclick obj_int_button_hint_button\nwait 1.1");
  const Object comet = Obj("fx_hint_place_zz_ambulance");
  ASSERT_TRUE(comet);
  Shot("lvl4townsquare_ambulance_hint");
  const Vec2 landing = comet.AbsolutePos();
  const Vec2 pan = Obj("spr_ambulance_scalepan").AbsolutePos();
  // Within the pan's own drawing, not in the gap beside it.
  EXPECT_LT(std::hypot(landing.x - pan.x, landing.y - pan.y), 30);
  Do(Name("settle\nput inv_foldingcane on {} {}\nwait 2\nsettle", landing.x, landing.y));
  EXPECT_TRUE(IsDone("use_foldingcaneambulance"));
  Shot("lvl4townsquare_cane_under");
}

// On a narrow screen every find, target, gate and hidden thing is within reach.
TEST_F(Lvl4TownSquareTest, EverythingIsInReachOnANarrowScreen) {
  screen_size_ = {1024, 768};
  Arrive();
  Shot("lvl4townsquare_narrow");
  for (const std::string& event : kFreeFinds) {
    EXPECT_TRUE(CanClick("spr_lvl4townsquare_" + event.substr(4))) << event;
  }
  for (const char* name :
       {"spr_bonus_47", "spr_bonus_48", "obj_col_12", kAmbulance, "grm_lvl4townsquare_lvl4neartown",
        "obj_lvl4townsquare_use_soporificgas", "obj_lvl4townsquare_use_patty",
        "obj_lvl4townsquare_use_ribbon", "obj_lvl4townsquare_use_lvl4hairpin"}) {
    EXPECT_TRUE(CanClick(name)) << name;
  }
}

// Collectable 12 lies in the square, which stays within reach to the chapter's end; found, it
// counts on the map and is gone after a load.
TEST_F(Lvl4TownSquareTest, TheCollectableMorphsUntilFoundAndCountsOnTheMap) {
  Arrive();
  EXPECT_EQ(Obj("spr_col_12_1").alpha(), 1);
  Wait(5.2);
  EXPECT_GT(Obj("spr_col_12_2").alpha(), 0);
  Click("obj_col_12");
  Settle();
  EXPECT_EQ(state().collect_found[kRoom], 1);
  Resume();
  EXPECT_FALSE(CanClick("obj_col_12"));
}

// Asked at once after arriving, the hint takes the wheelchair, then the puzzle piece, and then
// leads into the ambulance for the kit.
TEST_F(Lvl4TownSquareTest, TheHintLeadsThroughTheSquareInTheStorysOrder) {
  Arrive();
  ASSERT_TRUE(FollowHint());
  Do("wait 2\nsettle");
  EXPECT_TRUE(IsDone("get_wheelchair"));
  ASSERT_TRUE(FollowHint());
  Do("wait 2\nsettle");
  EXPECT_TRUE(IsDone("get_puzzlepiece1"));
  ASSERT_TRUE(FollowHint());
  Do("wait 2\nsettle");
  EXPECT_EQ(status().zone, "zz_ambulance");
  EXPECT_FALSE(IsDone("get_firstaidkit"));
}

}  // namespace
}  // namespace wh
