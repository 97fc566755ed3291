#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/level.h"
#include "levels/level4/level4_test.h"

namespace wh {
namespace {

constexpr char kOutskirtsGate[] = "grm_lvl4street_townoutskirts";
constexpr char kKioskGate[] = "gho_lvl4street_insidekiosk";
constexpr char kKioskInside[] = "spr_lvl4street_kiosk_2_ho";
constexpr char kJackPart[] = "spr_lvl4street_jackpart";

// The street, entered from outside the station with the story done up to there. What the rooms
// around it hand over is given by hand.
class Lvl4StreetTest : public Level4Test {
 protected:
  // In the street with its first visit and its barrier done, and `done` marked.
  void StartWith(const std::vector<std::string>& done) {
    // Only what the street itself needs: a bar full of the town's things would hide what is given.
    MarkDone({"beg_level4", "opn_lvl4street", "opn_lvl4streetanim"});
    MarkDone(done);
    // A test that plays several orders starts each afresh.
    if (std::exchange(started_, true)) {
      StartOverIn("rm_lvl4street");
    } else {
      StartIn("rm_lvl4street");
    }
  }
  const MapRoom& OnMap() { return level().game.map_rooms.at("rm_lvl4street"); }
  bool IsLit(const std::string& item) { return Obj(Name("inv_{}_star_light", item)).alpha() == 1; }

 private:
  bool started_ = false;
};

TEST_F(Lvl4StreetTest, TheFirstVisitLiftsTheBarrierOnTheWayToTheOutskirts) {
  MarkDone({"beg_level4"});
  StartIn("rm_lvl4street", "wait 1");
  EXPECT_TRUE(IsDone("opn_lvl4street"));
  EXPECT_TRUE(OnMap().opened);
  EXPECT_TRUE(status().locked);
  EXPECT_FALSE(CanClick(kOutskirtsGate));
  Do("settle");
  EXPECT_FALSE(status().locked);
  EXPECT_TRUE(IsDone("opn_lvl4streetanim"));
  EXPECT_EQ(Caption(), "bbt_lvl4street_open");
  // The street brings the next objective, and shows it.
  EXPECT_EQ(state().global_task_first, 50);
  EXPECT_EQ(Obj("txt_int_global_task_text").text(), "str_global_task_50");
  EXPECT_TRUE(Heard("aud_rm_lvl4street_env"));
  EXPECT_EQ(Obj(kOutskirtsGate).alpha(), 1);
  EXPECT_TRUE(CanClick(kOutskirtsGate));
  Shot("lvl4street_open");
  const double raised = Obj("obj_lvl4street_barrier_arm").angle();
  EXPECT_GT(raised, 1);

  // A load keeps the barrier up and the way open, and nothing plays again.
  Resume();
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(state().global_task_first, 50);
  EXPECT_EQ(Obj("obj_lvl4street_barrier_arm").angle(), raised);
  EXPECT_TRUE(CanClick(kOutskirtsGate));
  Do(Name("tap {}", kOutskirtsGate));
  EXPECT_EQ(status().room, "rm_townoutskirts");
  Do("tap grm_townoutskirts_lvl4street");
  EXPECT_EQ(status().room, "rm_lvl4street");
  EXPECT_FALSE(status().locked);
  Do("tap grm_lvl4street_outsidestation");
  EXPECT_EQ(status().room, "rm_outsidestation");
}

// A game closed while the barrier swings finds it up and the way open.
TEST_F(Lvl4StreetTest, AGameLeftWhileTheBarrierRisesFindsTheWayOpen) {
  MarkDone({"beg_level4"});
  StartIn("rm_lvl4street", "wait 1");
  ASSERT_TRUE(status().locked);
  Resume();
  EXPECT_FALSE(status().locked);
  EXPECT_TRUE(IsDone("opn_lvl4streetanim"));
  EXPECT_GT(Obj("obj_lvl4street_barrier_arm").angle(), 1);
  EXPECT_TRUE(CanClick(kOutskirtsGate));
}

TEST_F(Lvl4StreetTest, TheFreeThingsAreTakenAndTheDowelLightsTheJack) {
  StartWith({});
  const int tasks = OnMap().tasks_left;
  EXPECT_EQ(tasks, 4);
  Play({"get_jackhalf"});
  EXPECT_TRUE(Holds("inv_jackhalf"));
  EXPECT_FALSE(IsLit("jackhalf"));
  Play({"get_irondowel"});
  EXPECT_TRUE(Holds("inv_irondowel"));
  EXPECT_TRUE(IsLit("jackhalf"));
  Play({"get_hillfigurine", "get_triangle3", "get_herbicide"});
  for (const char* item : {"inv_hillfigurine", "inv_triangle", "inv_herbicide"}) {
    EXPECT_TRUE(Holds(item)) << item;
  }
  EXPECT_EQ(Obj("inv_triangle3").alpha(), 1);
  EXPECT_EQ(Obj("inv_triangle2").alpha(), 0);
  EXPECT_EQ(OnMap().tasks_left, tasks - 1);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    for (const char* gone :
         {"spr_lvl4street_jackhalf", "spr_lvl4street_irondowel", "spr_lvl4street_hillfigurine",
          "spr_lvl4street_triangle3", "spr_lvl4street_herbicide"}) {
      EXPECT_FALSE(Obj(gone)) << gone;
    }
    EXPECT_TRUE(IsLit("jackhalf"));
    Resume();
  }
}

// The grille behind the door takes the two amulets only once the door is open, in either order,
// and the second opens it on the jack's missing part.
TEST_F(Lvl4StreetTest, TheOpenDoorsGrilleTakesBothAmuletsAndGivesTheJackPart) {
  for (const bool wings_first : {true, false}) {
    SCOPED_TRACE(wings_first);
    StartWith({"get_jackhalf"});
    Give({"amuletwings", "amuletskydiver"});
    Apply("inv_amuletwings", "obj_lvl4street_use_amuletwings");
    EXPECT_FALSE(IsDone("use_amuletwings"));
    EXPECT_TRUE(Holds("inv_amuletwings"));

    Click("obj_lvl4street_clk_opendoor");
    Settle();
    EXPECT_TRUE(IsDone("clk_opendoor"));
    EXPECT_EQ(Obj("anm_lvl4street_grille").alpha(), 1);
    EXPECT_FALSE(CanClick(kJackPart));
    Shot("lvl4street_door_open");
    Resume();
    EXPECT_EQ(Obj("anm_lvl4street_grille").alpha(), 1);
    EXPECT_FALSE(Obj("obj_lvl4street_clk_opendoor"));
    // A load gives back only what the story's events gave.
    Give({"amuletwings", "amuletskydiver"});

    const std::string first = wings_first ? "amuletwings" : "amuletskydiver";
    const std::string second = wings_first ? "amuletskydiver" : "amuletwings";
    Apply("inv_" + first, "obj_lvl4street_use_" + first);
    EXPECT_TRUE(IsDone("use_" + first));
    EXPECT_FALSE(Holds("inv_" + first));
    EXPECT_EQ(Obj("spr_lvl4street_grille_" + first).alpha(), 1);
    EXPECT_FALSE(CanClick(kJackPart));
    Resume();
    EXPECT_EQ(Obj("spr_lvl4street_grille_" + first).alpha(), 1);
    EXPECT_FALSE(CanClick(kJackPart));
    Give({second});

    Apply("inv_" + second, "obj_lvl4street_use_" + second);
    EXPECT_TRUE(IsDone("use_" + second));
    EXPECT_TRUE(CanClick(kJackPart));
    Shot("lvl4street_grille_open");
    Resume();
    EXPECT_TRUE(CanClick(kJackPart));
    const int tasks = OnMap().tasks_left;
    Click(kJackPart);
    Settle();
    EXPECT_TRUE(IsDone("get_jackpart"));
    EXPECT_TRUE(Holds("inv_jackpart"));
    EXPECT_TRUE(IsLit("jackhalf"));
    EXPECT_EQ(OnMap().tasks_left, tasks - 1);
    Resume();
    EXPECT_FALSE(Obj(kJackPart));
    EXPECT_TRUE(Holds("inv_jackpart"));
    MarkDone({"clk_opendoor", "use_amuletwings", "use_amuletskydiver", "get_jackpart"}, false);
  }
}

TEST_F(Lvl4StreetTest, TheCrowbarAndTheBoatEachUncoverAGear) {
  StartWith({});
  Give({"lvl4crowbar", "boatfigurine"});
  EXPECT_FALSE(CanClick("spr_lvl4street_lvl4gear1"));
  EXPECT_FALSE(CanClick("spr_lvl4street_lvl4gear4"));
  // Each wants its own place.
  Apply("inv_lvl4crowbar", "obj_lvl4street_use_boatfigurine");
  EXPECT_EQ(Caption(), "bbt_obj_lvl4street_use_boatfigurine") << "the place's own line";
  EXPECT_TRUE(Holds("inv_lvl4crowbar"));

  Apply("inv_lvl4crowbar", "obj_lvl4street_use_lvl4crowbar");
  EXPECT_TRUE(IsDone("use_lvl4crowbar"));
  EXPECT_FALSE(Holds("inv_lvl4crowbar"));
  Apply("inv_boatfigurine", "obj_lvl4street_use_boatfigurine");
  EXPECT_TRUE(IsDone("use_boatfigurine"));
  EXPECT_FALSE(Holds("inv_boatfigurine"));
  Shot("lvl4street_gears");
  Resume();
  EXPECT_EQ(Obj("spr_lvl4street_plinth_boat").alpha(), 1);
  EXPECT_EQ(Obj("obj_lvl4street_crate_lid").alpha(), 0);
  const int tasks = OnMap().tasks_left;
  for (const char* gear : {"spr_lvl4street_lvl4gear1", "spr_lvl4street_lvl4gear4"}) {
    ASSERT_TRUE(CanClick(gear)) << gear;
    Click(gear);
    Settle();
  }
  EXPECT_TRUE(IsDone("get_lvl4gear1"));
  EXPECT_TRUE(IsDone("get_lvl4gear4"));
  for (const int piece : {1, 4}) EXPECT_EQ(Obj(Name("inv_lvl4gear{}", piece)).alpha(), 1);
  EXPECT_EQ(Obj("inv_lvl4gear2").alpha(), 0);
  EXPECT_EQ(OnMap().tasks_left, tasks - 2);
  Resume();
  EXPECT_TRUE(Holds("inv_lvl4gear"));
  EXPECT_FALSE(Obj("spr_lvl4street_lvl4gear1"));
}

// The machine under the boat's sign is what a player clicks: its body answers with the sign's
// clue, and takes the boat too.
TEST_F(Lvl4StreetTest, TheMachinesBodyAsksForTheBoat) {
  StartWith({});
  Wait(3);
  const Vec2 drawer = Obj("obj_lvl4street_plinth_drawer").AbsolutePos();
  Do(Name("click {} {}\nwait 1", drawer.x, drawer.y));
  EXPECT_EQ(Caption(), "bbt_obj_lvl4street_use_boatfigurine");
  Give({"boatfigurine"});
  Do(Name("put inv_boatfigurine on {} {}", drawer.x, drawer.y));
  EXPECT_TRUE(IsDone("use_boatfigurine"));
  EXPECT_TRUE(CanClick("spr_lvl4street_lvl4gear4"));
}

TEST_F(Lvl4StreetTest, TheJackLiftsTheKioskShutterOnTheWayIntoTheKiosk) {
  StartWith({});
  EXPECT_FALSE(CanClick(kKioskGate));
  EXPECT_EQ(Obj(kKioskInside).alpha(), 0);
  Click("obj_lvl4street_use_lvl4jack");
  EXPECT_EQ(Caption(), "bbt_obj_lvl4street_use_lvl4jack");
  Give({"lvl4jack"});
  Apply("inv_lvl4jack", "obj_lvl4street_use_lvl4jack");
  EXPECT_TRUE(IsDone("use_lvl4jack"));
  EXPECT_FALSE(Holds("inv_lvl4jack"));
  EXPECT_EQ(Obj(kKioskInside).alpha(), 1);
  EXPECT_TRUE(CanClick(kKioskGate));
  Shot("lvl4street_kiosk_open");
  Resume();
  EXPECT_EQ(Obj(kKioskInside).alpha(), 1);
  EXPECT_EQ(Obj("spr_lvl4street_kiosk_jack").alpha(), 1);
  EXPECT_TRUE(CanClick(kKioskGate));
  Do(Name("tap {}", kKioskGate));
  EXPECT_EQ(status().room, "ho_insidekiosk");
}

// Once the kiosk's things are found, a load leaves its counter bare and its gate gone.
TEST_F(Lvl4StreetTest, AWonKioskStaysShutToALoad) {
  StartWith({"use_lvl4jack", "win_insidekiosk"});
  EXPECT_FALSE(Obj(kKioskGate));
  EXPECT_FALSE(Obj(kKioskInside));
  EXPECT_EQ(Obj("spr_lvl4street_kiosk_jack").alpha(), 1);
}

// The hint alone leads through everything the street holds, with what other places give.
TEST_F(Lvl4StreetTest, TheHintsLeadThroughTheWholeStreet) {
  // The station's crowbar and boat come back with a load; the outskirts' amulets are given.
  StartWith({"get_lvl4crowbar", "get_boatfigurine", "get_amuletwings", "get_amuletskydiver"});
  Give({"amuletwings", "amuletskydiver"});
  for (const char* event :
       {"get_jackhalf", "get_irondowel", "get_hillfigurine", "get_triangle3", "get_herbicide",
        "clk_opendoor", "use_lvl4crowbar", "get_lvl4gear1", "use_boatfigurine", "get_lvl4gear4",
        "use_amuletwings", "use_amuletskydiver", "get_jackpart"}) {
    SCOPED_TRACE(event);
    const std::string_view name(event);
    if (!name.starts_with("use_")) {
      ASSERT_TRUE(FollowHint());
      Settle();
    } else {
      // A use: the hint lands on its place, and the item is dragged there.
      const std::string target = Name("obj_lvl4street_{}", name);
      level().interface.ButtonHintReload(0);
      Do("wait 2\nclick obj_int_button_hint_button\nwait 1.1");
      const Object comet = Obj("fx_hint_place_rm_lvl4street");
      ASSERT_TRUE(comet);
      EXPECT_EQ(comet.AbsolutePos(), Obj(target).AbsolutePos());
      Settle();
      Apply(Name("inv_{}", name.substr(4)), target);
    }
    EXPECT_TRUE(IsDone(event));
  }
  EXPECT_EQ(OnMap().tasks_left, 0);
  EXPECT_TRUE(OnMap().tasks_done);
  Shot("lvl4street_done");
}

// On a narrow screen every way in and out and everything to take is within reach.
TEST_F(Lvl4StreetTest, EverythingIsInReachOnANarrowScreen) {
  screen_size_ = {1024, 768};
  StartWith({"clk_opendoor", "use_amuletwings", "use_amuletskydiver", "use_lvl4crowbar",
             "use_boatfigurine", "use_lvl4jack"});
  Shot("lvl4street_narrow");
  for (const char* name :
       {"spr_lvl4street_jackhalf", "spr_lvl4street_irondowel", "spr_lvl4street_hillfigurine",
        "spr_lvl4street_triangle3", "spr_lvl4street_herbicide", "spr_lvl4street_jackpart",
        "spr_lvl4street_lvl4gear1", "spr_lvl4street_lvl4gear4", kOutskirtsGate, kKioskGate,
        "grm_lvl4street_outsidestation", "spr_bonus_54", "spr_bonus_55", "obj_col_11"}) {
    EXPECT_TRUE(CanClick(name)) << name;
  }
}

}  // namespace
}  // namespace wh
