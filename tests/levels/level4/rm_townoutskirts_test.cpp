#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/core/level.h"
#include "game/core/module.h"
#include "game/mechanics/character_buttons.h"
#include "game/mechanics/items.h"
#include "levels/level4/level4_test.h"

namespace wh {
namespace {

// The town's outskirts, entered from a bare street with the story done up to their first visit.
// What the rest of the town hands over is given by hand.
class TownOutskirtsTest : public Level4Test {
 protected:
  void StartWith(const std::vector<std::string>& done) {
    SkipTo("opn_townoutskirts");
    MarkDone(done);
    if (std::exchange(started_, true)) {
      StartOverIn("rm_townoutskirts");
    } else {
      StartIn("rm_townoutskirts");
    }
  }
  void GiveParts(const std::string& item, int count) {
    level().interface.InventoryItemAdd(
        "inv_" + item, {}, [this, item, count] { level().items.GetMultyObject(item, count); });
    Settle();
  }
  void OpenZone(std::string_view zone) { Do(Name("tap gzz_townoutskirts_{}", zone)); }
  bool GateLeadsTo(std::string_view zone) { return CanClick(Name("gzz_townoutskirts_{}", zone)); }
  // Everything that the five repairs of the box need, the three other gears included.
  void GiveRepairs() {
    Give({"lvl4switch", "lvl4lever", "cosmeticoil"});
    for (int part = 0; part < 3; ++part) GiveParts("lvl4gear", 4);
  }
  // The box opened up and mended, with the lodge's chain and gear.
  void MendTheBox() {
    OpenZone("bridgemechanism");
    Apply("inv_herbicide", "obj_bridgemechanism_use_herbicide");
    Click("obj_bridgemechanism_clk_opendoor");
    Settle();
    Apply("inv_cosmeticoil", "obj_bridgemechanism_use_cosmeticoil");
    Apply("inv_lvl4switch", "obj_bridgemechanism_use_lvl4switch");
    Apply("inv_lvl4lever", "obj_bridgemechanism_use_lvl4lever");
    Apply("inv_lvl4gear", "obj_bridgemechanism_use_lvl4gear");
    Apply("inv_bicyclechain", "obj_bridgemechanism_use_bicyclechain");
  }
  void EmptyTheLodge() {
    OpenZone("abandonedlodge");
    Apply("inv_silverstarfish", "obj_abandonedlodge_use_silverstarfish");
    Apply("inv_goldenstarfish", "obj_abandonedlodge_use_goldenstarfish");
    for (const char* thing : {"signboard", "triangle2", "lvl4gear3", "bicyclechain"}) {
      Click(Name("spr_abandonedlodge_{}", thing));
      Settle();
    }
  }

 private:
  bool started_ = false;
};

TEST_F(TownOutskirtsTest, TheFirstVisitOpensTheRoomOnTheMapAndSetsTheObjective) {
  StartWith({});
  EXPECT_TRUE(IsDone("opn_townoutskirts"));
  EXPECT_EQ(Caption(), "bbt_townoutskirts_open");
  EXPECT_EQ(state().global_task_first, 51);
  const MapRoom& room = level().game.map_rooms.at("rm_townoutskirts");
  EXPECT_TRUE(room.opened);
  EXPECT_EQ(room.tasks_left, 99);
  Shot("townoutskirts");
  for (const char* zone : {"abandonedlodge", "bridgemechanism"}) {
    OpenZone(zone);
    EXPECT_EQ(status().zone, Name("zz_{}", zone));
    Shot(Name("townoutskirts_{}", zone));
    CloseZone();
  }
  // Only once: the next visit says nothing.
  Resume();
  EXPECT_NE(Caption(), "bbt_townoutskirts_open");
}

// The lodge's two locks are cut for starfish in the room as in the close-up, and each starfish set
// in the door sits in its own lock in the room too, also after a load.
TEST_F(TownOutskirtsTest, EachStarfishSitsInItsStarLockInTheRoomToo) {
  StartWith({});
  Give({"silverstarfish", "goldenstarfish"});
  const std::pair<const char*, const char*> locks[] = {
      {"spr_townoutskirts_lock_1_silver", "spr_townoutskirts_star_silver"},
      {"spr_townoutskirts_lock_2_gold", "spr_townoutskirts_star_gold"}};
  for (const auto& [lock, star] : locks) {
    EXPECT_EQ(Obj(lock).picture(), Obj("spr_abandonedlodge_lock_silver").picture()) << lock;
  }
  OpenZone("abandonedlodge");
  Apply("inv_silverstarfish", "obj_abandonedlodge_use_silverstarfish");
  Apply("inv_goldenstarfish", "obj_abandonedlodge_use_goldenstarfish");
  for (const bool loaded : {false, true}) {
    if (loaded) Resume();
    for (const auto& [lock, star] : locks) {
      SCOPED_TRACE(lock);
      EXPECT_EQ(Obj(star).alpha(), 1);
      EXPECT_LT((Obj(star).AbsolutePos() - Obj(lock).AbsolutePos()).Length(), 0.5);
    }
  }
}

// The second starfish opens the door; the lodge stays open until the last of its four things is
// taken, whichever it is, since the signboard and the triangle piece are wanted elsewhere.
TEST_F(TownOutskirtsTest, TheLodgeClosesOnlyAtItsLastPickUp) {
  for (const char* last : {"signboard", "bicyclechain"}) {
    SCOPED_TRACE(last);
    StartWith({});
    Give({"silverstarfish", "goldenstarfish"});
    OpenZone("abandonedlodge");
    EXPECT_FALSE(CanClick("spr_abandonedlodge_bicyclechain"));
    Apply("inv_silverstarfish", "obj_abandonedlodge_use_silverstarfish");
    EXPECT_TRUE(IsDone("use_silverstarfish"));
    EXPECT_FALSE(CanClick("spr_abandonedlodge_bicyclechain"));
    Apply("inv_goldenstarfish", "obj_abandonedlodge_use_goldenstarfish");
    EXPECT_TRUE(IsDone("use_goldenstarfish"));
    EXPECT_TRUE(CanClick("spr_abandonedlodge_bicyclechain"));
    Shot("abandonedlodge_open");
    std::vector<std::string> things = {"signboard", "triangle2", "lvl4gear3", "bicyclechain"};
    std::erase(things, std::string(last));
    things.push_back(last);
    for (size_t at = 0; at < things.size(); ++at) {
      Click(Name("spr_abandonedlodge_{}", things[at]));
      Settle();
      const bool is_last = at + 1 == things.size();
      EXPECT_EQ(status().zone, is_last ? "" : "zz_abandonedlodge") << things[at];
    }
    EXPECT_FALSE(GateLeadsTo("abandonedlodge"));
    EXPECT_TRUE(Holds("inv_signboard"));
    EXPECT_TRUE(Holds("inv_bicyclechain"));
    EXPECT_TRUE(Holds("inv_triangle"));
    EXPECT_TRUE(Holds("inv_lvl4gear"));
    Resume();
    EXPECT_FALSE(GateLeadsTo("abandonedlodge"));
    EXPECT_FALSE(Obj("spr_townoutskirts_sign"));
  }
}

TEST_F(TownOutskirtsTest, TheBoxRefusesRepairsOutOfOrder) {
  StartWith({});
  Give({"herbicide", "lvl4switch", "lvl4lever"});
  GiveParts("lvl4gear", 4);
  OpenZone("bridgemechanism");
  // The door is grown shut: the lever's place cannot be reached yet.
  EXPECT_FALSE(CanClick("obj_bridgemechanism_use_lvl4lever"));
  // The amulet on the ledge glints only once the ivy no longer keeps a hand from it.
  constexpr char kLedgeGlint[] = "gfx_bridgemechanism_amuletskydiver";
  EXPECT_FALSE(CanClick("spr_bridgemechanism_amuletskydiver"));
  EXPECT_EQ(Obj(kLedgeGlint).alpha(), 0);
  Apply("inv_herbicide", "obj_bridgemechanism_use_herbicide");
  EXPECT_TRUE(IsDone("use_herbicide"));
  EXPECT_TRUE(CanClick("spr_bridgemechanism_amuletskydiver"));
  EXPECT_EQ(Obj(kLedgeGlint).alpha(), 1);
  // The wings amulet hung in the ivy, and came along.
  EXPECT_TRUE(IsDone("get_amuletwings"));
  EXPECT_TRUE(Holds("inv_amuletwings"));
  // The lever held to the shut door says that the door must open first.
  Apply("inv_lvl4lever", "obj_bridgemechanism_clk_opendoor");
  Wait(0.5);
  EXPECT_EQ(Caption(), "bbt_bridgemechanism_door_shut");
  EXPECT_TRUE(Holds("inv_lvl4lever"));
  Click("obj_bridgemechanism_clk_opendoor");
  Settle();
  EXPECT_TRUE(IsDone("clk_openbridgemechanismdoor"));
  EXPECT_TRUE(Holds("inv_amuletskydiver"));
  Shot("bridgemechanism_open");
  // The switch wants the oil first, and the gear all four of its parts.
  EXPECT_FALSE(CanClick("obj_bridgemechanism_use_lvl4switch"));
  Apply("inv_lvl4gear", "obj_bridgemechanism_use_lvl4gear");
  EXPECT_FALSE(IsDone("use_lvl4gear"));
  EXPECT_TRUE(Holds("inv_lvl4gear"));
  Apply("inv_lvl4lever", "obj_bridgemechanism_use_lvl4lever");
  EXPECT_TRUE(IsDone("use_lvl4lever"));
  // An item on the gate in the room opens the zone, and nothing else.
  CloseZone();
  Apply("inv_lvl4switch", "gzz_townoutskirts_bridgemechanism");
  EXPECT_EQ(status().zone, "zz_bridgemechanism");
  EXPECT_TRUE(Holds("inv_lvl4switch"));
}

// The open box in the room draws what its close-up has: the rust over the switch's socket until
// the oil, the switch once set and the lever once fitted, also after a load.
TEST_F(TownOutskirtsTest, TheBoxInTheRoomShowsItsRustSwitchAndLeverAsItsCloseUpDoes) {
  constexpr char kRust[] = "spr_townoutskirts_rust";
  constexpr char kSwitch[] = "spr_townoutskirts_switch";
  constexpr char kLever[] = "spr_townoutskirts_lever";
  const auto seen = [this](const char* name) {
    const Object drawn = Obj(name);
    return drawn && drawn.alpha() == 1;
  };
  StartWith({"get_amuletwings", "use_herbicide", "get_amuletskydiver"});
  Give({"cosmeticoil", "lvl4switch"});
  OpenZone("bridgemechanism");
  EXPECT_FALSE(seen(kRust));
  Click("obj_bridgemechanism_clk_opendoor");
  Settle();
  EXPECT_TRUE(seen(kRust));
  EXPECT_FALSE(seen(kSwitch));
  Apply("inv_cosmeticoil", "obj_bridgemechanism_use_cosmeticoil");
  EXPECT_FALSE(seen(kRust));
  Apply("inv_lvl4switch", "obj_bridgemechanism_use_lvl4switch");
  EXPECT_TRUE(seen(kSwitch));
  EXPECT_FALSE(seen(kLever));
  CloseZone();
  Resume();
  EXPECT_FALSE(seen(kRust));
  EXPECT_TRUE(seen(kSwitch));
  EXPECT_FALSE(seen(kLever));
  Give({"lvl4lever"});
  OpenZone("bridgemechanism");
  Apply("inv_lvl4lever", "obj_bridgemechanism_use_lvl4lever");
  CloseZone();
  EXPECT_TRUE(seen(kLever));
  Shot("townoutskirts_box_switch_lever");
}

// Touched before the weedkiller, the ivy shakes, says what it needs, and sways again.
TEST_F(TownOutskirtsTest, TheIvyShakesAndSwaysAgain) {
  StartWith({});
  OpenZone("bridgemechanism");
  const Object ivy = Obj("anm_bridgemechanism_ivy");
  EXPECT_EQ(ivy.clip(), "func_ivy");
  Click("obj_bridgemechanism_use_herbicide");
  EXPECT_EQ(ivy.clip(), "func_click_ivy");
  Wait(1);
  EXPECT_EQ(Caption(), "bbt_obj_bridgemechanism_use_herbicide");
  EXPECT_EQ(ivy.clip(), "func_ivy");
  EXPECT_TRUE(ivy.playing());
  EXPECT_FALSE(status().locked);
}

// Whichever of the lever, the gear, the chain and the switch is the fifth repair brings up the
// search; before it, the panel is away and its things take no clicks.
// Once the door is open, each empty place of the box says what it lacks when clicked: the gear
// train's gaps too, and not only its axle's cog, which only turns.
TEST_F(TownOutskirtsTest, EachEmptyPlaceInTheBoxSaysWhatItLacks) {
  StartWith({"get_amuletwings", "use_herbicide", "get_amuletskydiver",
             "clk_openbridgemechanismdoor", "use_cosmeticoil"});
  OpenZone("bridgemechanism");
  Wait(3);
  const Vec2 centre = Obj("obj_bridgemechanism_use_lvl4gear").AbsolutePos();
  const struct {
    Vec2 at;
    const char* remark;
  } places[] = {
      {{centre.x - 70, centre.y - 40}, "bbt_obj_bridgemechanism_use_lvl4gear"},
      {{centre.x + 70, centre.y + 40}, "bbt_obj_bridgemechanism_use_lvl4gear"},
      {Obj("obj_bridgemechanism_use_bicyclechain").AbsolutePos(),
       "bbt_obj_bridgemechanism_use_bicyclechain"},
      {Obj("obj_bridgemechanism_use_lvl4switch").AbsolutePos(),
       "bbt_obj_bridgemechanism_use_lvl4switch"},
  };
  for (const auto& [at, remark] : places) {
    SCOPED_TRACE(remark);
    Do(Name("click {} {}\nsettle\nwait 1", at.x, at.y));
    EXPECT_EQ(Caption(), remark);
    Do("wait 1");
  }
}

TEST_F(TownOutskirtsTest, TheFifthRepairWhicheverItIsBringsUpTheSearch) {
  const std::vector<std::string> repairs = {"use_lvl4lever", "use_lvl4gear", "use_bicyclechain",
                                            "use_lvl4switch"};
  for (const std::string& last : repairs) {
    SCOPED_TRACE(last);
    // The safe's, the lodge's and the harbour's gear parts, with the street's that the order gives.
    std::vector<std::string> done = {"get_lvl4gear2",
                                     "get_lvl4gear3",
                                     "get_lvl4gear4",
                                     "get_amuletwings",
                                     "use_herbicide",
                                     "get_amuletskydiver",
                                     "clk_openbridgemechanismdoor",
                                     "use_cosmeticoil"};
    for (const std::string& repair : repairs) {
      if (repair != last) done.push_back(repair);
    }
    // What the round before did stays done in the profile.
    MarkDone({last, "win_bridgemechanism"}, false);
    StartWith(done);
    const std::string item = last.substr(4);
    if (item != "lvl4gear") Give({item});
    OpenZone("bridgemechanism");
    EXPECT_EQ(Obj("obj_bridgemechanism_ho_panel").alpha(), 0);
    EXPECT_FALSE(CanClick("spr_bridgemechanism_ho_item_1"));
    // The search's loose things are not yet there to be taken for the box's parts.
    EXPECT_EQ(Obj("obj_bridgemechanism_ho_items").alpha(), 0);
    Apply("inv_" + item, Name("obj_bridgemechanism_use_{}", item));
    EXPECT_TRUE(IsDone(last));
    EXPECT_EQ(Obj("obj_bridgemechanism_ho_items").alpha(), 1);
    EXPECT_EQ(Obj("obj_bridgemechanism_ho_panel").alpha(), 1);
    EXPECT_EQ(Obj("obj_bridgemechanism_ho_panel").y(), 0);
    EXPECT_TRUE(CanClick("spr_bridgemechanism_ho_item_1"));
    EXPECT_TRUE(CanClick("spr_bridgemechanism_ho_item_6"));
    EXPECT_FALSE(CanClick("obj_bridgemechanism_touch_gears"));
  }
  // The hint stays at hand in the search, and shows the first thing still lying about.
  ASSERT_TRUE(FollowHint());
  Settle();
  EXPECT_EQ(state().played().records["win_bridgemechanism"].state,
            Layout(std::vector<int>{1, 0, 0, 0, 0, 0}));
}

// The whole end: the lodge, the five repairs, the search, the bridge, the talk, the outro and the
// credits, with a load after each group of events.
TEST_F(TownOutskirtsTest, TheChapterEndsWithTheBridgeTheTalkAndTheCredits) {
  // The safe's and the harbour's gear parts come after the first visit in the story.
  StartWith({"get_lvl4gear2", "use_boatfigurine", "get_lvl4gear4"});
  Give({"silverstarfish", "goldenstarfish"});
  EmptyTheLodge();
  // What the load does not give back was handed over by hand.
  Resume();
  Give({"herbicide"});
  GiveRepairs();
  MendTheBox();
  for (const char* repair :
       {"use_lvl4switch", "use_lvl4lever", "use_cosmeticoil", "use_lvl4gear", "use_bicyclechain"}) {
    EXPECT_TRUE(IsDone(repair)) << repair;
  }
  EXPECT_EQ(Obj("obj_bridgemechanism_ho_panel").alpha(), 1);
  Shot("bridgemechanism_search");
  // The hint points at the first thing still lying about.
  EXPECT_EQ(level().game.hint.at("win_bridgemechanism").use_place, "spr_bridgemechanism_ho_item_1");
  for (int item : {1, 3}) {
    Click(Name("spr_bridgemechanism_ho_item_{}", item));
    Settle();
  }
  EXPECT_EQ(level().game.hint.at("win_bridgemechanism").use_place, "spr_bridgemechanism_ho_item_2");
  EXPECT_EQ(state().played().records["win_bridgemechanism"].state,
            Layout(std::vector<int>{1, 0, 1, 0, 0, 0}));
  Resume();
  OpenZone("bridgemechanism");
  EXPECT_EQ(Obj("spr_bridgemechanism_ho_item_1").alpha(), 0);
  EXPECT_FALSE(CanClick("spr_bridgemechanism_ho_item_3"));
  EXPECT_TRUE(CanClick("spr_bridgemechanism_ho_item_6"));
  for (int item : {2, 4, 5, 6}) {
    Click(Name("spr_bridgemechanism_ho_item_{}", item));
    Settle();
  }
  EXPECT_TRUE(IsDone("win_bridgemechanism"));
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(GateLeadsTo("bridgemechanism"));
  // The box's lamp has gone from red to green in the room too.
  EXPECT_FALSE(Obj("spr_townoutskirts_ho_item"));
  EXPECT_EQ(Obj("spr_townoutskirts_green_lamp").alpha(), 1);
  EXPECT_TRUE(IsDone("opn_townoutskirtsafter"));
  EXPECT_EQ(Caption(), "bbt_townoutskirts_after_bridge");
  EXPECT_FALSE(Obj("anm_lvl4neartown_bridge"));
  EXPECT_EQ(Obj("anm_lvl4neartown_bridge_2").alpha(), 1);
  EXPECT_FALSE(state().noskipgames.contains("win_bridgemechanism"));
  Shot("townoutskirts_bridge_up");
  Resume();
  EXPECT_EQ(Obj("spr_townoutskirts_green_lamp").alpha(), 1);
  EXPECT_TRUE(CanClick("obj_outsidestation_clk_townoutskirtsdlg_2"));

  // The talk: nothing but its buttons takes clicks, the way back included.
  Click("obj_outsidestation_clk_townoutskirtsdlg_2");
  Wait(1.5);
  EXPECT_TRUE(IsDone("clk_townoutskirtsdlg"));
  EXPECT_EQ(Caption(), "bbt_dlg_driver3_phrase_1");
  Shot("townoutskirts_dialog_driver3");
  EXPECT_FALSE(CanClick("grm_townoutskirts_lvl4street"));
  for (int phrase = 2; phrase <= 5; ++phrase) {
    Do("click obj_character_dialog_continue\nwait 0.6");
    EXPECT_EQ(Caption(), Name("bbt_dlg_driver3_phrase_{}", phrase));
  }
  Do("click obj_character_dialog_continue\nuntil obj_int_dialog_video_skip");
  EXPECT_FALSE(level().Find<LevelModule>()->in_progress);
  EXPECT_FALSE(state().played().common.gamewin);
  Shot("townoutskirts_outro");
  Do("click obj_int_dialog_video_skip\nwait 1\nsettle");
  EXPECT_EQ(status().room, "rm_credits");
  EXPECT_TRUE(state().played().common.gamewin);
}

// Entered again once the talk is over, the room goes dark and the outro and the credits follow.
TEST_F(TownOutskirtsTest, AnEndedChapterEnteredAgainReplaysTheOutro) {
  SkipTo("opn_townoutskirts");
  MarkDone({"opn_townoutskirts", "clk_townoutskirtsdlg"});
  StartIn("rm_townoutskirts", "wait 0.5");
  EXPECT_EQ(Obj("rm_townoutskirts").color(), (Color{0, 0, 0}));
  EXPECT_FALSE(Obj("int_inventory").visible());
  EXPECT_FALSE(Obj("obj_townoutskirts_dialog_driver3"));
  EXPECT_TRUE(state().played().common.gamewin);
  Do("until obj_int_dialog_video_skip\nclick obj_int_dialog_video_skip\nwait 1\nsettle");
  EXPECT_EQ(status().room, "rm_credits");
}

// A save made between the search's win and the bridge: the next entry raises the bridge, with the
// input held until the line after it is said.
TEST_F(TownOutskirtsTest, ALoadBeforeTheBridgeRoseRaisesItOnEntry) {
  StartWith({"use_herbicide", "clk_openbridgemechanismdoor", "use_cosmeticoil", "use_lvl4switch",
             "use_lvl4lever", "use_lvl4gear", "use_bicyclechain", "win_bridgemechanism"});
  EXPECT_TRUE(IsDone("opn_townoutskirtsafter"));
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(Caption(), "bbt_townoutskirts_after_bridge");
  EXPECT_EQ(Obj("anm_lvl4neartown_bridge_2").alpha(), 1);
  EXPECT_FALSE(GateLeadsTo("bridgemechanism"));
  EXPECT_TRUE(CanClick("obj_outsidestation_clk_townoutskirtsdlg"));
  // Entered again in the middle of it, the same.
  MarkDone({"opn_townoutskirtsafter"}, false);
  StartOverIn("rm_townoutskirts", "wait 1");
  EXPECT_TRUE(status().locked);
  Settle();
  EXPECT_FALSE(status().locked);
  EXPECT_TRUE(IsDone("opn_townoutskirtsafter"));
}

// All six found, and the game stopped before the win was marked: opening the box wins at once.
TEST_F(TownOutskirtsTest, EverythingFoundWinsAsTheBoxOpens) {
  profile_.played().records["win_bridgemechanism"].state = std::vector<int>{1, 1, 1, 1, 1, 1};
  StartWith({"use_herbicide", "clk_openbridgemechanismdoor", "use_cosmeticoil", "use_lvl4switch",
             "use_lvl4lever", "use_lvl4gear", "use_bicyclechain"});
  OpenZone("bridgemechanism");
  Settle();
  EXPECT_TRUE(IsDone("win_bridgemechanism"));
  EXPECT_TRUE(IsDone("opn_townoutskirtsafter"));
  EXPECT_EQ(status().zone, "");
}

// A malformed saved search gives the start: every thing lies about again.
TEST_F(TownOutskirtsTest, AMalformedSavedSearchStartsAfresh) {
  profile_.played().records["win_bridgemechanism"].state = std::vector<int>{1, 7, 1};
  StartWith({"use_herbicide", "clk_openbridgemechanismdoor", "use_cosmeticoil", "use_lvl4switch",
             "use_lvl4lever", "use_lvl4gear", "use_bicyclechain"});
  OpenZone("bridgemechanism");
  for (int item = 1; item <= 6; ++item) {
    EXPECT_TRUE(CanClick(Name("spr_bridgemechanism_ho_item_{}", item))) << item;
  }
  EXPECT_EQ(state().played().records["win_bridgemechanism"].state,
            Layout(std::vector<int>{0, 0, 0, 0, 0, 0}));
}

// The hint leads through the lodge: its things outside, its two locks, and what lies behind the
// door.
TEST_F(TownOutskirtsTest, TheHintLeadsThroughTheLodge) {
  // The station's golden starfish, handed over: the order has it after the first visit.
  StartWith({"get_goldenstarfish"});
  Give({"silverstarfish", "goldenstarfish"});
  OpenZone("abandonedlodge");
  for (const char* event : {"get_signboard", "get_triangle2", "use_silverstarfish",
                            "use_goldenstarfish", "get_lvl4gear3", "get_bicyclechain"}) {
    const HintRecord& record = level().game.hint.at(event);
    if (record.type == HintRecord::Type::kUse) {
      // The hint lights the item in the bar and flies to its place; the player drags it there.
      level().interface.ButtonHintReload(0);
      Do("wait 2\nclick obj_int_button_hint_button\nwait 1.1");
      const Object comet = Obj("fx_hint_place_zz_abandonedlodge");
      ASSERT_TRUE(comet) << event;
      EXPECT_EQ(comet.AbsolutePos(), Obj(record.use_place).AbsolutePos()) << event;
      Apply(record.inv_obj, record.use_place);
    } else {
      ASSERT_TRUE(FollowHint()) << event;
    }
    Settle();
    EXPECT_TRUE(IsDone(event)) << event;
    // The last hint's light has gone out.
    Wait(4);
  }
}

// Left alone, the talk runs its five lines for their times; skipped, it goes to the outro at once.
TEST_F(TownOutskirtsTest, TheTalkRunsOnByItselfAndCanBeSkipped) {
  const std::vector<std::string> won = {"use_herbicide",         "clk_openbridgemechanismdoor",
                                        "use_cosmeticoil",       "use_lvl4switch",
                                        "use_lvl4lever",         "use_lvl4gear",
                                        "use_bicyclechain",      "win_bridgemechanism",
                                        "opn_townoutskirtsafter"};
  StartWith(won);
  EXPECT_TRUE(Obj("spr_townoutskirts_driver").visible());
  Click("obj_outsidestation_clk_townoutskirtsdlg");
  Wait(1.2);
  // He has come over from his truck to talk: he is not drawn twice.
  EXPECT_FALSE(Obj("spr_townoutskirts_driver"));
  const double times[] = {7.1, 10.1, 1.2, 4.3};
  for (int phrase = 1; phrase <= 4; ++phrase) {
    EXPECT_EQ(Caption(), Name("bbt_dlg_driver3_phrase_{}", phrase));
    Wait(times[phrase - 1]);
  }
  EXPECT_EQ(Caption(), "bbt_dlg_driver3_phrase_5");

  StartWith(won);
  Click("obj_outsidestation_clk_townoutskirtsdlg_2");
  Wait(1.2);
  EXPECT_TRUE(Obj("vid_townoutskirts_dialog_driver3_lipsync1"));
  Do("click spr_character_dialog_skip\nwait 1");
  EXPECT_FALSE(Obj("vid_townoutskirts_dialog_driver3_lipsync1"));
  Do("until obj_int_dialog_video_skip\nclick obj_int_dialog_video_skip\nwait 1\nsettle");
  EXPECT_EQ(status().room, "rm_credits");
  EXPECT_TRUE(state().played().common.gamewin);
  EXPECT_EQ(state().played().common.currentroom, "rm_townoutskirts");
}

// On a narrow screen every way in and out is within reach, the driver included.
TEST_F(TownOutskirtsTest, OnANarrowScreenEverythingIsWithinReach) {
  screen_size_ = {1024, 768};
  StartWith({"use_herbicide", "clk_openbridgemechanismdoor", "use_cosmeticoil", "use_lvl4switch",
             "use_lvl4lever", "use_lvl4gear", "use_bicyclechain", "win_bridgemechanism",
             "opn_townoutskirtsafter"});
  Shot("townoutskirts_narrow");
  for (const char* name : {"gzz_townoutskirts_abandonedlodge", "grm_townoutskirts_lvl4street",
                           "obj_outsidestation_clk_townoutskirtsdlg", "spr_bonus_56"}) {
    EXPECT_TRUE(CanClick(name)) << name;
  }
}

}  // namespace
}  // namespace wh
