#include <string>
#include <vector>

#include "game/core/level.h"
#include "levels/level4/scenes_stand_in.h"

namespace wh {
namespace {

// The rooms before the bridge stand in bare.
class OldBridgeTest : public ScenesStandInTest {
 protected:
  const MapRoom& OnMap(const std::string& room) { return level().game.map_rooms.at(room); }
  bool IsLit(const std::string& item) { return Obj(Name("inv_{}_star_light", item)).alpha() == 1; }
  void Enter() {
    SkipTo("opn_oldbridge");
    StartIn("rm_oldbridge");
  }
};

TEST_F(OldBridgeTest, TheFirstVisitOpensTheBridgeOnTheMapAndTheWayToTheAltarIsHidden) {
  Enter();
  Shot("oldbridge");
  EXPECT_TRUE(IsDone("opn_oldbridge"));
  EXPECT_TRUE(OnMap("rm_oldbridge").opened);
  EXPECT_EQ(Caption(), "bbt_oldbridge_open");
  EXPECT_FALSE(CanClick("grm_oldbridge_altar"));
  EXPECT_TRUE(CanClick("grm_oldbridge_outsidenightmarehouse"));
  EXPECT_TRUE(CanClick("gmg_oldbridge_deerandbears"));
  // The objective changes, and the panel slides in with it.
  EXPECT_EQ(state().global_task_first, 47);
  EXPECT_EQ(Obj("txt_int_global_task_text").text(), "str_global_task_47");
  Resume();
  EXPECT_EQ(state().global_task_first, 47);
}

TEST_F(OldBridgeTest, ThePartsLightTheirItemsAndTheWinchOpensTheAltarAndALoadKeepsItAll) {
  Enter();
  EXPECT_FALSE(IsLit("windchimebase"));
  Play({"get_redthreads"});
  EXPECT_TRUE(Holds("inv_redthreads"));
  EXPECT_TRUE(IsLit("windchimebase"));
  Play({"get_littlebells"});
  // The town square's ampoule has lit the crossbow already; its bolt keeps it lit.
  Play({"get_crossbowbolt"});
  EXPECT_TRUE(IsLit("ancientcrossbow"));
  EXPECT_EQ(OnMap("rm_oldbridge").tasks_left, 1);
  Resume();
  for (const char* taken :
       {"spr_oldbridge_redthreads", "spr_oldbridge_littlebells", "spr_oldbridge_crossbowbolt"}) {
    EXPECT_FALSE(Obj(taken)) << taken;
  }
  EXPECT_TRUE(Holds("inv_redthreads") && Holds("inv_littlebells") && Holds("inv_crossbowbolt"));
  EXPECT_TRUE(IsLit("windchimebase") && IsLit("ancientcrossbow"));

  Click("obj_oldbridge_winch");
  Settle();
  Shot("oldbridge_deck_down");
  EXPECT_TRUE(IsDone("win_lvl4bridge"));
  EXPECT_EQ(Caption(), "bbt_oldbridge_bridge_down");
  EXPECT_TRUE(CanClick("grm_oldbridge_altar"));
  EXPECT_EQ(OnMap("rm_oldbridge").tasks_left, 0);
  EXPECT_TRUE(OnMap("rm_oldbridge").tasks_done);
  EXPECT_FALSE(Obj("obj_oldbridge_winch"));
  // Its drum stays on the bank, done with.
  EXPECT_EQ(Obj("spr_oldbridge_winch_drum").alpha(), 1);
  EXPECT_FALSE(Obj("spr_oldbridge_winch_drum").input());

  Resume();
  EXPECT_TRUE(CanClick("grm_oldbridge_altar"));
  EXPECT_FALSE(Obj("obj_oldbridge_winch"));
  EXPECT_EQ(Obj("spr_oldbridge_winch_drum").alpha(), 1);
  EXPECT_EQ(Obj("spr_oldbridge_deck_down").alpha(), 1);
  EXPECT_EQ(Obj("spr_oldbridge_deck_up").alpha(), 0);
  EXPECT_EQ(OnMap("rm_oldbridge").tasks_left, 0);
  Click("grm_oldbridge_altar");
  Settle();
  EXPECT_EQ(status().room, "rm_altar");
  Click("grm_altar_oldbridge");
  Settle();
  EXPECT_EQ(status().room, "rm_oldbridge");
}

// The base of the wind chime lies free by the house and may be left there: its parts found on
// the bridge first still light its star once it is taken.
TEST_F(OldBridgeTest, PartsTakenBeforeTheBaseStillLightItsStar) {
  SkipTo("opn_oldbridge");
  MarkDone(
      {"get_windchimebase", "get_bonenecklace", "get_feathers", "use_bonenecklace", "use_feathers"},
      false);
  StartIn("rm_oldbridge");
  Play({"get_redthreads"});
  EXPECT_TRUE(Holds("inv_redthreads"));
  Do("tap grm_oldbridge_outsidenightmarehouse");
  ASSERT_EQ(status().room, "rm_outsidenightmarehouse");
  Play({"get_windchimebase"});
  EXPECT_TRUE(IsLit("windchimebase"));
  Resume();
  EXPECT_TRUE(IsLit("windchimebase"));
}

// On a narrow screen everything to take and every way out is within reach.
TEST_F(OldBridgeTest, EverythingIsInReachOnANarrowScreen) {
  screen_size_ = {1024, 768};
  Enter();
  Shot("oldbridge_narrow");
  for (const char* name : {"spr_oldbridge_redthreads", "spr_oldbridge_littlebells",
                           "spr_oldbridge_crossbowbolt", "spr_bonus_59", "obj_oldbridge_winch",
                           "gmg_oldbridge_deerandbears", "grm_oldbridge_outsidenightmarehouse"}) {
    EXPECT_TRUE(CanClick(name)) << name;
  }
}

// The hint leads through the bridge's own finds and the winch.
TEST_F(OldBridgeTest, TheHintLeadsThroughTheRoom) {
  Enter();
  const std::vector<std::string> mine = {"get_redthreads", "get_littlebells", "get_crossbowbolt",
                                         "win_lvl4bridge"};
  for (int hint = 0; hint < 12 && !IsDone("win_lvl4bridge"); ++hint) {
    ASSERT_TRUE(FollowHint());
    Settle();
  }
  for (const std::string& event : mine) EXPECT_TRUE(IsDone(event)) << event;
}

}  // namespace
}  // namespace wh
