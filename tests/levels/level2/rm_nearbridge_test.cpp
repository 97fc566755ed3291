#include "game/core/event_queue.h"
#include "game/interface/interface.h"
#include "game/mechanics/hint_search.h"
#include "levels/level2/inventory2.h"
#include "levels/level2/level2_test.h"

namespace wh {
namespace {

// The police station is built elsewhere; here the chapter's inventory hands over what the bridge
// needs of it.
std::unique_ptr<Module> InventoryWithStationFinds(Level& level) {
  for (const auto& [event, item] : {std::pair{"get_tweezers", "tweezers"},
                                    {"win_intrunk", "crowbar"},
                                    {"get_jimmy", "jimmy"}}) {
    level.queue.AddSubscriber(
        event, [&level, item] { level.interface.InventoryItemAdd(Name("inv_{}", item)); });
  }
  return std::make_unique<level2::Inventory2>(level);
}

class NearBridgeTest : public Level2Test {
 protected:
  NearBridgeTest() {
    catalogue_->Set("assets/levels/level2/mod_inventory2", InventoryWithStationFinds);
  }

  void StartAt(std::string_view event) {
    SkipTo(event);
    StartIn("rm_nearbridge");
  }
  // Everything of the bridge's first stretch is done, so that each test marks only what it needs.
  void StartAfterVuvidu(const std::vector<std::string>& more = {}) {
    MarkDone({"beg_level2", "clk_nearbridgefirst", "get_woodenfork"});
    MarkDone(more);
    StartIn("rm_nearbridge");
  }
  std::string Remark() { return Obj("txt_int_blackbartext").text(); }
};

TEST_F(NearBridgeTest, TheChapterOpensWithItsVideoAndTheStartItems) {
  StartIn("rm_nearbridge", "wait 1");
  Shot("nearbridge_intro");
  EXPECT_TRUE(IsDone("beg_level2"));
  EXPECT_FALSE(CanClick("obj_nearbridge_clk_nearbridgefirst"));
  Do("wait 12\nsettle");
  Shot("nearbridge_open");
  for (const char* item : {"lvl2radio", "lvl2stethoscope", "pigeonmedallion", "mindypass"}) {
    EXPECT_TRUE(Holds(Name("inv_{}", item))) << item;
  }
  EXPECT_EQ(Remark(), "bbt_nearbridge_open");
  EXPECT_TRUE(level().game.map_rooms["rm_nearbridge"].opened);
  EXPECT_TRUE(CanClick("int_button_map"));
  EXPECT_FALSE(CanClick("gzz_nearbridge_bridge"));
}

TEST_F(NearBridgeTest, LeavingDuringTheIntroGivesTheStartItemsWithoutIt) {
  StartIn("rm_nearbridge", "wait 1");
  Resume();
  EXPECT_TRUE(Holds("inv_lvl2radio"));
  EXPECT_TRUE(CanClick("obj_nearbridge_clk_nearbridgefirst"));
}

TEST_F(NearBridgeTest, VuvidusTalkGoesOnByContinueAndHerForkCannotBeRefused) {
  StartAt("clk_nearbridgefirst");
  Play({"clk_nearbridgefirst"});
  Do("until spr_character_dialog_continue");
  Shot("nearbridge_vuvidu");
  EXPECT_EQ(Obj("txt_int_blackbartext").text(), "bbt_dlg_vuvidu1_phrase_1");
  Click("spr_character_dialog_continue");
  Wait(12);
  // Phrase 2 runs its own 9.6 s from the continue, not what was left of phrase 1.
  EXPECT_EQ(Remark(), "bbt_dlg_vuvidu1_phrase_3");
  Do("click spr_character_dialog_skip\nsettle");
  EXPECT_EQ(Remark(), "bbt_nearbridge_after_dialog_1");
  EXPECT_TRUE(CanClick("spr_nearbridge_woodenfork"));

  // While she holds the fork out, an item dropped anywhere is refused with the wrong-use text.
  Do("put inv_lvl2radio on spr_nearbridge_woodenfork");
  Wait(1);
  EXPECT_EQ(Remark(), "bbt_wrongapply");
  Resume();
  EXPECT_TRUE(CanClick("spr_nearbridge_woodenfork"));
  Play({"get_woodenfork", "get_rope"});
  EXPECT_TRUE(Holds("inv_woodenfork"));
  EXPECT_TRUE(Holds("inv_rope"));
  EXPECT_FALSE(Obj("obj_nearbridge_dialog_vuvidu1"));
  Shot("nearbridge_after_vuvidu");
}

// The fork hangs unseen in her hand while she speaks: a click there must not take it, which would
// cut the talk short and leave the room's zones shut.
TEST_F(NearBridgeTest, HerForkCannotBeTakenBeforeSheHoldsItOut) {
  StartAt("clk_nearbridgefirst");
  Play({"clk_nearbridgefirst"});
  Do("until spr_character_dialog_continue");
  const Vec2 fork = {560, 500};
  Do(Name("click {} {}", fork.x, fork.y));
  Wait(1);
  EXPECT_FALSE(Holds("inv_woodenfork"));
  EXPECT_EQ(Remark(), "bbt_dlg_vuvidu1_phrase_1");
  EXPECT_FALSE(CanClick("spr_nearbridge_woodenfork"));

  Do("click spr_character_dialog_skip\nsettle");
  EXPECT_EQ(Remark(), "bbt_nearbridge_after_dialog_1");
  Do(Name("click {} {}\nsettle", fork.x, fork.y));
  EXPECT_TRUE(Holds("inv_woodenfork"));
  EXPECT_TRUE(CanClick("gzz_nearbridge_pavement"));
}

TEST_F(NearBridgeTest, TheCarKeyTakesTheBoxButtonAndTheTrunkLeadsIntoItsScene) {
  StartAfterVuvidu({"get_carkey"});
  Play({"use_carkey"});
  EXPECT_TRUE(IsDone("get_boxbutton1"));
  Shot("nearbridge_abandonedcar");
  Play({"clk_carkey"});
  Shot("nearbridge_car_open");
  EXPECT_EQ(status().zone, "");
  EXPECT_TRUE(CanClick("gho_nearbridge_intrunk"));
  EXPECT_FALSE(Obj("gzz_nearbridge_abandonedcar"));
  Resume();
  EXPECT_TRUE(CanClick("gho_nearbridge_intrunk"));
}

// A thing that the bridge draws and a close-up gives opens the close-up wherever it is clicked.
TEST_F(NearBridgeTest, ThingsDrawnForTheCloseUpsOpenThemWhereverClicked) {
  StartAfterVuvidu();
  for (const auto& [thing, zone] : {std::pair{"spr_nearbridge_bridge_paddle", "zz_bridge"},
                                    {"spr_nearbridge_pavement_key", "zz_pavement"},
                                    {"spr_nearbridge_abandonedcar_button_box", "zz_abandonedcar"},
                                    {"spr_nearbridge_riverbank_shovel", "zz_riverbank"}}) {
    ExpectOpensWhereverClicked(thing, zone);
  }
}

// What glints in a close-up is what a click there takes now; the bullets wait for the tweezers.
TEST_F(NearBridgeTest, OnlyWhatAClickTakesNowGlints) {
  StartAfterVuvidu({"win_intrunk", "opn_nearbridgeafterho"});
  ExpectOnlyTakeableGlints({"gzz_nearbridge_bridge", "gzz_nearbridge_pavement"});
}

// The close-up shows what the trunk holds as its lid rises, before it closes by itself.
TEST_F(NearBridgeTest, TheTrunksCloseUpShowsWhatItHoldsBeforeItCloses) {
  StartAfterVuvidu({"get_carkey"});
  Play({"use_carkey"});
  EXPECT_EQ(Obj("obj_abandonedcar_inside").alpha(), 0) << "shut under its lid";
  Do("click obj_abandonedcar_clk_carkey\nwait 0.7");
  Shot("nearbridge_trunk_opening");
  EXPECT_EQ(status().zone, "zz_abandonedcar");
  EXPECT_EQ(Obj("obj_abandonedcar_inside").alpha(), 1);
  Settle();
  EXPECT_EQ(status().zone, "");
  EXPECT_EQ(Remark(), "bbt_abandonedcar_open");
}

// The loose planks by the bridge are not there to take until the crowbar has levered them off.
TEST_F(NearBridgeTest, TheLoosePlanksShowOnlyOnceLeveredOff) {
  StartAfterVuvidu({"win_intrunk", "opn_nearbridgeafterho"});
  Do("tap gzz_nearbridge_bridge\nsettle");
  EXPECT_EQ(Obj("obj_bridge_woodplanks").alpha(), 0);
  EXPECT_FALSE(CanClick("obj_bridge_woodplanks"));
  Play({"use_crowbar"});
  EXPECT_EQ(Obj("obj_bridge_woodplanks").alpha(), 1);
  Resume();
  Do("tap gzz_nearbridge_bridge\nsettle");
  EXPECT_EQ(Obj("obj_bridge_woodplanks").alpha(), 1);
  EXPECT_TRUE(CanClick("obj_bridge_woodplanks"));
}

TEST_F(NearBridgeTest, AShadowRushesPastOnTheFirstReturnFromTheTrunk) {
  StartAfterVuvidu({"win_intrunk"});
  EXPECT_TRUE(IsDone("opn_nearbridgeafterho"));
  EXPECT_EQ(Remark(), "bbt_nearbridge_after_shadow");
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(Obj("obj_nearbridge_con").scale().x, 1);
  EXPECT_EQ(Obj("obj_nearbridge_con").pos().x, 0);
  Resume();
  EXPECT_NE(Remark(), "bbt_nearbridge_after_shadow");
}

TEST_F(NearBridgeTest, TheCrowbarTakesThePaddleAndLoosensThePlanks) {
  StartAfterVuvidu({"win_intrunk", "opn_nearbridgeafterho"});
  Play({"use_crowbar"});
  EXPECT_TRUE(IsDone("get_paddle"));
  Play({"get_woodplanks"});
  Shot("nearbridge_bridge");
  EXPECT_TRUE(Holds("inv_woodplanks"));
}

// The tweezers serve three places in two rooms, and go with the last use, whichever it is.
TEST_F(NearBridgeTest, TheTweezersStayUntilTheirThirdUse) {
  StartAfterVuvidu({"get_tweezers", "get_carkey", "get_angelstatuette2", "get_belt"});
  Play({"use_tweezers2"});
  EXPECT_TRUE(IsDone("get_bullet2"));
  EXPECT_TRUE(Holds("inv_tweezers"));
  EXPECT_FALSE(Obj("gzz_nearbridge_bridge"));
  Play({"use_tweezers3"});
  EXPECT_TRUE(IsDone("get_bullet3"));
  EXPECT_TRUE(Holds("inv_tweezers"));
  EXPECT_FALSE(CanClick("gzz_nearbridge_pavement"));
  Resume();
  EXPECT_TRUE(Holds("inv_tweezers"));
  EXPECT_TRUE(Holds("inv_bullet"));
}

// The room shows each bullet where its close-up has it, in the bridge's beam and in the kerb's
// crack, until the tweezers pull it out, also after a load, where the room showed neither.
TEST_F(NearBridgeTest, EachBulletShowsInTheRoomUntilTheTweezersPullIt) {
  StartAfterVuvidu({"get_tweezers", "get_carkey", "get_angelstatuette2", "get_belt"});
  for (const auto& [use, bullet] : {std::pair{"use_tweezers2", "obj_nearbridge_bridge_bullet"},
                                    {"use_tweezers3", "obj_nearbridge_pavement_bullet"}}) {
    SCOPED_TRACE(use);
    EXPECT_TRUE(IsSeen(bullet));
    Play({use});
    EXPECT_FALSE(IsSeen(bullet));
  }
  Resume();
  EXPECT_FALSE(IsSeen("obj_nearbridge_bridge_bullet"));
  EXPECT_FALSE(IsSeen("obj_nearbridge_pavement_bullet"));
}

// A click on a bullet drawn in the room opens the close-up where the tweezers take it.
TEST_F(NearBridgeTest, AClickOnABulletInTheRoomOpensItsCloseUp) {
  StartAfterVuvidu({"get_carkey", "get_angelstatuette2", "get_belt"});
  for (const auto& [bullet, zone] : {std::pair{"obj_nearbridge_bridge_bullet", "zz_bridge"},
                                     {"obj_nearbridge_pavement_bullet", "zz_pavement"}}) {
    SCOPED_TRACE(bullet);
    const Vec2 at = Obj(bullet).AbsolutePos();
    Do(Name("click {} {}\nsettle", at.x, at.y));
    EXPECT_EQ(status().zone, zone);
    CloseZone();
  }
}

// The tweezers may come before the jimmy: the bullet taken first leaves the suitcase in reach,
// and the gate goes off with the last thing taken from the pavement.
TEST_F(NearBridgeTest, TheThirdBulletTakenBeforeTheSuitcaseLeavesTheWayIn) {
  StartAfterVuvidu({"get_carkey", "get_tweezers", "get_jimmy"});
  Play({"use_tweezers3"});
  EXPECT_TRUE(IsDone("get_bullet3"));
  EXPECT_EQ(status().zone, "");
  EXPECT_TRUE(CanClick("gzz_nearbridge_pavement"));
  Resume();
  EXPECT_TRUE(CanClick("gzz_nearbridge_pavement"));
  Play({"use_jimmy"});
  SkipPuzzle();
  Do("wait 6\nsettle");
  ASSERT_TRUE(IsDone("win_pavement"));
  Play({"get_angelstatuette2"});
  EXPECT_TRUE(IsDone("get_belt"));
  const Object gate = Obj("gzz_nearbridge_pavement");
  ASSERT_TRUE(gate);
  EXPECT_FALSE(gate.active());
  EXPECT_EQ(gate.alpha(), 0);
  Resume();
  EXPECT_FALSE(Obj("gzz_nearbridge_pavement").active());
}

TEST_F(NearBridgeTest, TheLastUseOfTheTweezersTakesThemAway) {
  StartAfterVuvidu(
      {"get_tweezers", "use_tweezers1", "get_bullet1", "use_tweezers2", "get_bullet2"});
  EXPECT_TRUE(Holds("inv_tweezers"));
  EXPECT_EQ(Obj("inv_gun_star_light").alpha(), 0);
  Play({"use_tweezers3"});
  EXPECT_FALSE(Holds("inv_tweezers"));
  // With the third bullet the gun has what it needs.
  EXPECT_EQ(Obj("inv_gun_star_light").alpha(), 1);
  Resume();
  EXPECT_FALSE(Holds("inv_tweezers"));
  EXPECT_EQ(Obj("inv_gun_star_light").alpha(), 1);
}

// The first bullet is in the station's memorial; the same tweezers free it.
TEST_F(NearBridgeTest, TheTweezersFreeTheBulletAtTheMemorial) {
  SkipTo("use_tweezers1");
  StartIn("rm_nearstation");
  ASSERT_TRUE(Holds("inv_tweezers"));
  Play({"use_tweezers1"});
  EXPECT_TRUE(Heard("aud_use_tweezers1"));
  EXPECT_TRUE(IsDone("get_bullet1"));
  EXPECT_TRUE(Holds("inv_bullet"));
  EXPECT_TRUE(Holds("inv_tweezers"));
  Resume();
  EXPECT_TRUE(Holds("inv_tweezers"));
  EXPECT_FALSE(Obj("anm_memorial_bullet"));
}

// A crowbar is a jimmy to some: at the suitcase it hears why it will not do.
TEST_F(NearBridgeTest, TheCrowbarAtTheSuitcaseHearsWhyItWillNotDo) {
  StartAfterVuvidu({"win_intrunk", "opn_nearbridgeafterho"});
  ASSERT_TRUE(Holds("inv_crowbar"));
  Do("tap gzz_nearbridge_pavement\nsettle\nput inv_crowbar on obj_pavement_use_jimmy\nwait 0.5");
  EXPECT_EQ(Remark(), "bbt_pavement_crowbar");
  EXPECT_TRUE(Holds("inv_crowbar"));
  EXPECT_FALSE(IsDone("use_jimmy"));
}

TEST_F(NearBridgeTest, TheTweezersAreWrongElsewhere) {
  StartAfterVuvidu({"get_tweezers"});
  Do("tap gzz_nearbridge_riverbank\nput inv_tweezers on obj_riverbank_use_woodplanks");
  EXPECT_EQ(Remark(), "bbt_obj_riverbank_use_woodplanks") << "the place's own line";
  EXPECT_TRUE(Holds("inv_tweezers"));
}

TEST_F(NearBridgeTest, TheRaftTakesItsPartsInAnyAllowedOrderAndTheThirdFloatsIt) {
  // The crossing leads into the station, which is built elsewhere.
  AllowUnknown("rm_nearstation");
  AllowUnknown("grm_nearstation_nearbridge_focus");
  StartAfterVuvidu({"get_rope", "win_intrunk", "opn_nearbridgeafterho", "use_crowbar", "get_paddle",
                    "get_woodplanks"});
  Do("tap gzz_nearbridge_riverbank");
  EXPECT_FALSE(CanClick("obj_riverbank_use_rope"));
  Do("click obj_riverbank_use_woodplanks\nsettle");
  EXPECT_EQ(Remark(), "bbt_obj_riverbank_use_woodplanks");
  EXPECT_FALSE(status().locked);
  Play({"use_woodplanks"});
  EXPECT_TRUE(IsDone("get_shovel"));
  Play({"use_paddle"});
  Shot("nearbridge_riverbank");
  Resume();
  EXPECT_TRUE(CanClick("gzz_nearbridge_riverbank"));
  GoToPlaceOf("use_rope");
  Apply("inv_rope", "obj_riverbank_use_rope");
  EXPECT_TRUE(IsDone("use_rope"));
  EXPECT_TRUE(Heard("aud_vid_crosstheriver_mus"));
  EXPECT_FALSE(Obj("gzz_nearbridge_riverbank"));
}

// The rope waits for the planks, and so does the hint on the bank.
TEST_F(NearBridgeTest, TheBankHintsAtTheRopeOnlyAfterThePlanks) {
  StartAfterVuvidu(
      {"get_rope", "win_intrunk", "opn_nearbridgeafterho", "use_crowbar", "get_paddle"});
  Do("tap gzz_nearbridge_riverbank");
  EXPECT_EQ(level().hints.FindCurrentHintPlace("zz_riverbank"), "get_shovel");
  Do("tap spr_riverbank_shovel");
  EXPECT_EQ(level().hints.FindCurrentHintPlace("zz_riverbank"), "use_paddle");
  Play({"use_paddle"});
  EXPECT_EQ(level().hints.FindCurrentHintPlace("zz_riverbank"), "");
}

// The paddle lies ready from the start; the rope waits for the planks, also over a load.
TEST_F(NearBridgeTest, ThePaddleMayGoOnBeforeThePlanksButTheRopeNot) {
  StartAfterVuvidu({"get_rope", "win_intrunk", "opn_nearbridgeafterho", "use_crowbar", "get_paddle",
                    "get_woodplanks"});
  Do("tap gzz_nearbridge_riverbank");
  EXPECT_FALSE(CanClick("obj_riverbank_use_rope"));
  Play({"use_paddle"});
  EXPECT_FALSE(CanClick("obj_riverbank_use_rope"));
  Resume();
  Do("tap gzz_nearbridge_riverbank");
  EXPECT_FALSE(CanClick("obj_riverbank_use_rope"));
  Play({"use_woodplanks"});
  EXPECT_TRUE(CanClick("obj_riverbank_use_rope"));
  Resume();
  Do("tap gzz_nearbridge_riverbank");
  EXPECT_TRUE(CanClick("obj_riverbank_use_rope"));
  EXPECT_FALSE(IsDone("use_rope"));
}

// The paddle and the rope go on wherever on the raft a player drops them, not only at one end.
TEST_F(NearBridgeTest, ThePartsGoOnWhereverTheyAreDroppedOnTheRaft) {
  StartAfterVuvidu({"get_rope", "win_intrunk", "opn_nearbridgeafterho", "use_crowbar", "get_paddle",
                    "get_woodplanks"});
  Do("tap gzz_nearbridge_riverbank");
  const Vec2 raft = Obj("obj_riverbank_use_woodplanks").AbsolutePos();
  Do(Name("put inv_paddle on {} {}\nsettle", raft.x - 120, raft.y + 30));
  EXPECT_TRUE(IsDone("use_paddle"));
  Do("put inv_woodplanks on obj_riverbank_use_woodplanks\nsettle");
  ASSERT_TRUE(IsDone("use_woodplanks"));
  Do("click obj_riverbank_use_rope\nsettle");
  EXPECT_EQ(Remark(), "bbt_obj_riverbank_use_rope");
}

// Each part's outline on the raft shows where it goes until it lies there, and no longer, also
// after a load; the paddle lands on its own outline, over the planks' place.
TEST_F(NearBridgeTest, ThePlanksAndThePaddleFillTheirOutlinesOnTheRaft) {
  StartAfterVuvidu({"get_rope", "win_intrunk", "opn_nearbridgeafterho", "use_crowbar", "get_paddle",
                    "get_woodplanks"});
  Do("tap gzz_nearbridge_riverbank");
  ASSERT_TRUE(Obj("spr_riverbank_woodplanks_place"));
  ASSERT_TRUE(Obj("spr_riverbank_paddle_place"));
  const Vec2 place = Obj("spr_riverbank_paddle_place").AbsolutePos();
  const Vec2 paddle = Obj("anm_riverbank_paddle_part").AbsolutePos();
  EXPECT_NEAR(place.x, paddle.x, 2);
  EXPECT_NEAR(place.y, paddle.y, 8);
  Do("put inv_paddle on obj_riverbank_use_paddle\nsettle");
  ASSERT_TRUE(IsDone("use_paddle"));
  EXPECT_FALSE(Obj("spr_riverbank_paddle_place"));
  EXPECT_TRUE(Obj("spr_riverbank_woodplanks_place"));
  Do("put inv_woodplanks on obj_riverbank_use_woodplanks\nsettle");
  EXPECT_FALSE(Obj("spr_riverbank_woodplanks_place"));
  Resume();
  Do("tap gzz_nearbridge_riverbank");
  EXPECT_FALSE(Obj("spr_riverbank_woodplanks_place"));
  EXPECT_FALSE(Obj("spr_riverbank_paddle_place"));
}

// The half-built raft in the room lays its paddle on the planks, as its close-up does, rather than
// in the water beside them.
TEST_F(NearBridgeTest, TheRoomLaysThePaddleOnThePlanksAsTheCloseUpDoes) {
  StartAfterVuvidu({"use_crowbar", "get_paddle", "get_woodplanks", "get_shovel", "use_woodplanks",
                    "use_paddle"});
  const Object planks = Obj("spr_nearbridge_riverbank_boards");
  const Object paddle = Obj("spr_nearbridge_riverbank_paddle");
  ASSERT_TRUE(planks && paddle);
  EXPECT_EQ(paddle.alpha(), 1);
  const Vec2 apart = paddle.AbsolutePos() - planks.AbsolutePos();
  const Vec2 half = planks.DrawnSize() * 0.5;
  EXPECT_LT(std::abs(apart.x), half.x * 0.5);
  EXPECT_LT(std::abs(apart.y), half.y * 0.5);
}

// A look at the half-built raft shakes each part that lies there, and frees the input as they stop.
TEST_F(NearBridgeTest, ALookAtTheRaftShakesWhatIsLaidAndThenLetsGo) {
  StartAfterVuvidu({"use_crowbar", "get_paddle", "get_woodplanks", "get_shovel", "use_woodplanks",
                    "use_paddle"});
  Do("tap gzz_nearbridge_riverbank\nclick obj_riverbank_use_rope\nwait 0.2");
  EXPECT_EQ(Remark(), "bbt_obj_riverbank_use_rope");
  EXPECT_TRUE(status().locked);
  EXPECT_TRUE(Heard("aud_xx_zz_riverbank_woodplanks"));
  EXPECT_TRUE(Heard("aud_xx_zz_riverbank_paddle"));
  EXPECT_FALSE(Heard("aud_xx_zz_riverbank_rope"));
  Do("wait 0.25");
  EXPECT_FALSE(status().locked);
}

// The crossing leaves the bridge black behind it; coming back gives it its light again.
TEST_F(NearBridgeTest, TheBridgeIsLitAgainOnTheWayBackFromTheStation) {
  StartAfterVuvidu({"get_rope", "win_intrunk", "opn_nearbridgeafterho", "use_crowbar", "get_paddle",
                    "get_woodplanks", "use_woodplanks", "use_paddle"});
  GoToPlaceOf("use_rope");
  Apply("inv_rope", "obj_riverbank_use_rope");
  Do("settle");
  ASSERT_EQ(status().room, "rm_nearstation");
  Do("tap grm_nearstation_nearbridge");
  ASSERT_EQ(status().room, "rm_nearbridge");
  EXPECT_EQ(Obj("rm_nearbridge").color(), (Color{1, 1, 1}));
  EXPECT_TRUE(Heard("aud_rm_nearbridge_env"));
}

// The raft bobs at the bank for good, and the way across is open as soon as the bridge is
// entered, a load included.
TEST_F(NearBridgeTest, TheFloatingRaftLeavesTheWayAcrossOpenOnEveryEntry) {
  StartAt("opn_nearstation");
  EXPECT_TRUE(CanClick("grm_nearbridge_nearstation"));
  EXPECT_EQ(Obj("anm_nearbridge_raft").clip(), "func_raft_2");
  Do("tap grm_nearbridge_nearstation\ntap grm_nearstation_nearbridge");
  EXPECT_TRUE(CanClick("grm_nearbridge_nearstation"));
}

// The raft that took the player across lies at the bank when the bridge is entered again, and not
// before it is built.
TEST_F(NearBridgeTest, TheBuiltRaftShowsAtTheBank) {
  StartAt("opn_nearstation");
  EXPECT_EQ(Obj("anm_nearbridge_raft").alpha() * Obj("spr_nearbridge_raft").alpha(), 1);
}

TEST_F(NearBridgeTest, NoRaftShowsAtTheBankBeforeItIsBuilt) {
  StartAfterVuvidu();
  EXPECT_EQ(Obj("anm_nearbridge_raft").alpha() * Obj("spr_nearbridge_raft").alpha(), 0);
}

// Every zone, as a stranger sees it on a narrow screen.
TEST_F(NearBridgeTest, EachZoneShowsWhatItWantsOnANarrowScreen) {
  screen_size_ = {1024, 768};
  StartAfterVuvidu();
  Shot("nearbridge_narrow");
  for (const char* zone : {"abandonedcar", "bridge", "pavement", "riverbank"}) {
    Do(Name("tap gzz_nearbridge_{}", zone));
    EXPECT_EQ(status().zone, Name("zz_{}", zone));
    Shot(Name("nearbridge_{}_narrow", zone));
    CloseZone();
  }
}

}  // namespace
}  // namespace wh
