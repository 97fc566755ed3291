#include <map>
#include <string>
#include <vector>
#include "game/mechanics/hint_rules.h"

#include "levels/level4/level4_test.h"
#include "levels/level4/rm_outsidenightmarehouse/booth_rules.h"

namespace wh {
namespace {

using level4::BoothRules;

constexpr char kRoom[] = "rm_outsidenightmarehouse";
constexpr char kFirstArea[] = "obj_outsidenightmarehouse_clk_outsidenightmarehousefirst";
constexpr char kBattleGate[] = "gmg_outsidenightmarehouse_banishmonster";
constexpr char kBeastGate[] = "gho_outsidenightmarehouse_beasthouse";
constexpr char kBridgeGate[] = "grm_outsidenightmarehouse_oldbridge";
constexpr char kBoothGate[] = "gzz_outsidenightmarehouse_booth";

const char* const kTown[] = {"rm_lvl4neartown", "rm_lvl4townsquare", "rm_outsidestation",
                             "rm_lvl4policestation"};

class NightmareHouseTest : public Level4Test {
 protected:
  // Arrives for the first time, with `done` marked as well.
  void Arrive(const std::vector<std::string>& done = {}) {
    SkipTo("opn_outsidenightmarehouse");
    MarkDone(done);
    StartIn(kRoom);
  }
  const MapRoom& OnMap(const char* room) { return level().game.map_rooms.at(room); }
  int Lamp(int lamp) {
    return BoothRules::From(state().played().records["win_booth"].state)->colour(lamp);
  }
  // The colour that the booth in the yard shows for the lamp, or -1 when it shows none or several.
  int YardLamp(int lamp) {
    int shown = -1;
    for (int colour = 0; colour < BoothRules::kColours; ++colour) {
      if (Obj(Name("spr_outsidenightmarehouse_booth_lamp_{}_{}", lamp, colour)).alpha() == 0)
        continue;
      if (shown != -1) return -1;
      shown = colour;
    }
    return shown;
  }
  void ExpectTheYardsLampsAsTheCloseUps(std::string_view when) {
    for (int lamp = 1; lamp <= BoothRules::kLamps; ++lamp)
      EXPECT_EQ(YardLamp(lamp), Lamp(lamp)) << "lamp " << lamp << ", " << when;
  }
  // Clicks each lamp round to the sign's colour.
  void LightTheLamps() {
    for (int lamp = 1; lamp <= BoothRules::kLamps; ++lamp) {
      for (int turns = 0; turns < BoothRules::kColours && !IsDone("win_booth") &&
                          Lamp(lamp) != BoothRules::kSign.at(lamp - 1);
           ++turns) {
        Click(Name("obj_booth_lamp_{}", lamp));
        Settle();
      }
    }
    Settle();
  }
};

TEST(BoothRulesTest, EachClickTurnsOneLampOnAndTheSignsOrderSolves) {
  BoothRules lamps;
  EXPECT_FALSE(lamps.IsSolved());
  for (int lamp = 1; lamp <= BoothRules::kLamps; ++lamp) EXPECT_FALSE(lamps.IsRight(lamp));
  lamps.Turn(2);
  EXPECT_EQ(lamps.colour(2), 0);  // Blue turns back to red.
  EXPECT_EQ(lamps.colour(1), 2);
  EXPECT_EQ(BoothRules::Solved().ToLayout(), Layout(std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(BoothRules::Solved().IsSolved());
  // A saved layout is read back; a damaged one is refused.
  EXPECT_EQ(BoothRules::From(lamps.ToLayout()), lamps);
  EXPECT_FALSE(BoothRules::From(Layout(std::vector<int>{0, 1, 2})));
  EXPECT_FALSE(BoothRules::From(Layout(std::vector<int>{0, 1, 2, 4})));
  EXPECT_FALSE(BoothRules::From(Layout(std::vector<int>{0, 1, -1, 3})));
}

TEST_F(NightmareHouseTest, TheFirstVisitShutsTheTownAndTheHouseWakesAtAClick) {
  Arrive();
  Shot("outsidenightmarehouse_first");
  EXPECT_TRUE(IsDone("opn_outsidenightmarehouse"));
  EXPECT_TRUE(OnMap(kRoom).opened);
  for (const char* room : kTown) EXPECT_TRUE(OnMap(room).blocked) << room;
  // The street is not reached before the nightmare, and is left as it is.
  EXPECT_FALSE(OnMap("rm_lvl4street").blocked);
  // The objective changes, and the panel slides in with it.
  EXPECT_EQ(state().global_task_first, 46);
  EXPECT_EQ(Obj("txt_int_global_task_text").text(), "str_global_task_46");
  // Before the house answers, the click takes everything.
  EXPECT_TRUE(CanClick(kFirstArea));
  EXPECT_FALSE(CanClick("obj_outsidenightmarehouse_use_flaregun"));
  EXPECT_EQ(level().game.hint.at("clk_outsidenightmarehousefirst").use_place, kFirstArea);
  EXPECT_EQ(Caption(), "bbt_outsidenightmarehouse_open");
  Wait(2);
  Click(kFirstArea);
  Settle();
  Wait(1);
  EXPECT_TRUE(IsDone("clk_outsidenightmarehousefirst"));
  EXPECT_FALSE(Obj(kFirstArea));
  EXPECT_EQ(Obj("anm_outsidenightmarehouse_shadow").alpha(), 1);
  EXPECT_EQ(Caption(), "bbt_outsidenightmarehouse_after_first");
  Shot("outsidenightmarehouse_shadow");

  // Rebuilt at a load: still shut off, the thing still in the doorway.
  Resume();
  for (const char* room : kTown) EXPECT_TRUE(OnMap(room).blocked) << room;
  EXPECT_EQ(state().global_task_first, 46);
  EXPECT_FALSE(Obj(kFirstArea));
  EXPECT_EQ(Obj("anm_outsidenightmarehouse_shadow").alpha(), 1);
  EXPECT_TRUE(CanClick("obj_outsidenightmarehouse_use_flaregun"));
}

TEST_F(NightmareHouseTest, EverythingIsInReachOnANarrowScreen) {
  screen_size_ = {1024, 768};
  Arrive({"clk_outsidenightmarehousefirst", "use_flaregun", "opn_banishmonster",
          "win_banishmonster", "use_bonekey", "use_axe", "get_windchime", "use_windchime"});
  Shot("outsidenightmarehouse_narrow");
  for (const char* name :
       {kBeastGate, kBridgeGate, kBoothGate, "spr_outsidenightmarehouse_bonekey",
        "spr_outsidenightmarehouse_windchimebase", "spr_outsidenightmarehouse_bonenecklace",
        "spr_outsidenightmarehouse_feathers", "spr_outsidenightmarehouse_duster",
        "spr_outsidenightmarehouse_fishingline", "spr_bonus_57", "spr_bonus_58"}) {
    EXPECT_TRUE(CanClick(name)) << name;
  }
  Do(Name("tap {}", kBoothGate));
  Shot("outsidenightmarehouse_booth_narrow");
  for (int lamp = 1; lamp <= BoothRules::kLamps; ++lamp)
    EXPECT_TRUE(CanClick(Name("obj_booth_lamp_{}", lamp))) << lamp;
}

TEST_F(NightmareHouseTest, TheFlareDrivesTheThingOutAndTheBattleBegins) {
  Arrive({"clk_outsidenightmarehousefirst"});
  EXPECT_FALSE(CanClick(kBattleGate));
  Play({"use_flaregun"});
  EXPECT_FALSE(Holds("inv_flaregun"));
  EXPECT_TRUE(CanClick(kBattleGate));
  Shot("outsidenightmarehouse_battle");
  Resume();
  EXPECT_TRUE(CanClick(kBattleGate));
  EXPECT_FALSE(Obj("anm_outsidenightmarehouse_flare"));
  Do(Name("tap {}", kBattleGate));
  EXPECT_EQ(status().room, "mg_banishmonster");
}

TEST_F(NightmareHouseTest, TheBattlesWinLeavesTheYardWithTheWayToTheBridge) {
  Arrive(
      {"clk_outsidenightmarehousefirst", "use_flaregun", "opn_banishmonster", "win_banishmonster"});
  EXPECT_FALSE(Obj(kBattleGate));
  EXPECT_TRUE(CanClick(kBridgeGate));
  EXPECT_EQ(Obj("anm_outsidenightmarehouse_shadow").alpha(), 0);
  Do(Name("tap {}", kBridgeGate));
  EXPECT_EQ(status().room, "rm_oldbridge");
}

// The key, the base and its two parts lie free; the axe, the chime and the key each open what
// they fit, and the room's four tasks are done.
TEST_F(NightmareHouseTest, TheYardsThingsAreTakenAndItsUsesOpenWhatTheyFit) {
  Arrive({"clk_outsidenightmarehousefirst"});
  Play({"get_bonekey", "get_windchimebase", "get_bonenecklace", "get_feathers"});
  EXPECT_TRUE(Holds("inv_windchimebase"));
  EXPECT_EQ(Obj("inv_windchimebase_star_light").alpha(), 1);
  EXPECT_EQ(OnMap(kRoom).tasks_left, 2);
  EXPECT_FALSE(CanClick(kBeastGate));
  Play({"use_bonekey"});
  EXPECT_TRUE(CanClick(kBeastGate));
  Resume();
  EXPECT_TRUE(CanClick(kBeastGate));
  EXPECT_FALSE(Obj("obj_outsidenightmarehouse_shed_lock"));

  EXPECT_FALSE(CanClick("spr_outsidenightmarehouse_duster"));
  Give({"axe"});
  Play({"use_axe"});
  EXPECT_TRUE(CanClick("spr_outsidenightmarehouse_duster"));
  Resume();
  Play({"get_duster"});

  EXPECT_FALSE(CanClick("spr_outsidenightmarehouse_fishingline"));
  Give({"windchime"});
  Play({"use_windchime"});
  EXPECT_FALSE(Holds("inv_windchime"));
  EXPECT_TRUE(CanClick("spr_outsidenightmarehouse_fishingline"));
  Resume();
  EXPECT_EQ(Obj("anm_outsidenightmarehouse_windchime").alpha(), 1);
  EXPECT_FALSE(Obj("spr_outsidenightmarehouse_crow"));
  Play({"get_fishingline"});
  EXPECT_EQ(OnMap(kRoom).tasks_left, 0);
  EXPECT_TRUE(OnMap(kRoom).tasks_done);
  Shot("outsidenightmarehouse_done");
}

// The hook's place ends left of the crow: a click on the bird and the line in its beak is not
// answered as the empty hook, while the hook itself still is.
TEST_F(NightmareHouseTest, AClickOnTheCrowIsNotTakenForTheHook) {
  Arrive({"clk_outsidenightmarehousefirst"});
  const std::string hook = "bbt_obj_outsidenightmarehouse_use_windchime";
  const Vec2 crow = Obj("spr_outsidenightmarehouse_crow").AbsolutePos();
  for (const Vec2 at : {crow, Vec2{crow.x - 28, crow.y + 10}, Vec2{crow.x - 30, crow.y - 20}}) {
    Do(Name("click {} {}\nwait 1", at.x, at.y));
    EXPECT_NE(Caption(), hook) << at.x << "," << at.y;
  }
  Do("click obj_outsidenightmarehouse_use_windchime\nwait 1");
  EXPECT_EQ(Caption(), hook);
}

TEST_F(NightmareHouseTest, TheBoothsLampsLitInTheSignsOrderWinWithoutASkip) {
  Arrive({"clk_outsidenightmarehousefirst"});
  Do(Name("tap {}", kBoothGate));
  EXPECT_EQ(status().zone, "zz_booth");
  Shot("outsidenightmarehouse_booth");
  Click("obj_booth_lamp_1");
  Settle();
  EXPECT_EQ(Lamp(1), 3);
  EXPECT_EQ(Obj("spr_booth_lamp_1_3").alpha(), 1);
  EXPECT_EQ(Obj("spr_booth_lamp_1_2").alpha(), 0);
  // A load in the middle keeps the lamps as they were.
  Resume();
  Do(Name("tap {}", kBoothGate));
  EXPECT_EQ(Lamp(1), 3);
  EXPECT_EQ(Obj("spr_booth_lamp_1_3").alpha(), 1);
  LightTheLamps();
  EXPECT_TRUE(IsDone("win_booth"));
  EXPECT_TRUE(state().noskipgames.contains("win_booth"));
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj(kBoothGate));
  Resume();
  EXPECT_FALSE(Obj(kBoothGate));
  EXPECT_EQ(Obj("spr_outsidenightmarehouse_booth_lit").alpha(), 1);
}

// The booth in the yard shows its lamps lit as its close-up does, in the colours turned there, from
// the first arrival, after a load and once the booth is won.
TEST_F(NightmareHouseTest, TheYardsBoothShowsTheLampsAsTheCloseUpLeavesThem) {
  Arrive({"clk_outsidenightmarehousefirst"});
  ExpectTheYardsLampsAsTheCloseUps("at the first arrival");
  Do(Name("tap {}", kBoothGate));
  Do("tap obj_booth_lamp_1 obj_booth_lamp_3");
  CloseZone();
  ExpectTheYardsLampsAsTheCloseUps("as the close-up closes");
  Resume();
  ExpectTheYardsLampsAsTheCloseUps("after a load");
  Do(Name("tap {}", kBoothGate));
  LightTheLamps();
  ExpectTheYardsLampsAsTheCloseUps("once won");
}

TEST_F(NightmareHouseTest, TheBoothsResetAndSkip) {
  Arrive({"clk_outsidenightmarehousefirst"});
  Do(Name("tap {}", kBoothGate));
  Click("obj_booth_lamp_2");
  Settle();
  PressReset();
  EXPECT_EQ(BoothRules::From(state().played().records["win_booth"].state), BoothRules());
  EXPECT_EQ(Obj("spr_booth_lamp_2_3").alpha(), 1);
  SkipPuzzle();
  Settle();
  EXPECT_TRUE(IsDone("win_booth"));
  EXPECT_FALSE(state().noskipgames.contains("win_booth"));
}

// Whatever the hint names next in the yard can be done as its record says, and it leads into the
// beast's house and the battle by their gates; their wins, and the wind chime's making, are taken
// as done.
TEST_F(NightmareHouseTest, TheHintLeadsThroughTheYard) {
  Arrive();
  const wh::IsDone is_done = [this](std::string_view event) { return IsDone(std::string(event)); };
  const std::map<std::string, std::string> scenes = {{"win_beasthouse", kBeastGate},
                                                     {"win_banishmonster", kBattleGate}};
  std::vector<std::string> led;
  for (int left = 20; left > 0; --left) {
    const std::string next = FindHintEvent(level().game, is_done, kRoom);
    if (next.empty() && !IsDone("get_windchime")) {
      // The wind chime is finished with what the old bridge gives.
      MarkDone(led);
      MarkDone({"use_bonenecklace", "use_feathers", "get_redthreads", "use_redthreads",
                "get_littlebells", "use_littlebells", "get_windchime"});
      StartOverIn(kRoom);
      continue;
    }
    if (next.empty()) break;
    led.push_back(next);
    if (const auto scene = scenes.find(next); scene != scenes.end()) {
      EXPECT_TRUE(CanClick(scene->second)) << next;
      MarkDone(led);
      if (next == "win_banishmonster") MarkDone({"opn_banishmonster"});
      StartOverIn(kRoom);
    } else if (next == "win_booth") {
      // The booth's hint points at the next lamp to turn.
      GoToPlaceOf(next);
      for (int clicks = 12; clicks > 0 && !IsDone(next); --clicks) {
        Click(level().game.hint.at(next).use_place);
        Settle();
      }
    } else {
      Play({next});
    }
  }
  EXPECT_EQ(led, (std::vector<std::string>{
                     "clk_outsidenightmarehousefirst", "get_bonenecklace", "get_bonekey",
                     "get_windchimebase", "get_feathers", "use_bonekey", "use_flaregun",
                     "win_booth", "win_beasthouse", "use_axe", "get_duster", "win_banishmonster",
                     "use_windchime", "get_fishingline"}));
  EXPECT_EQ(level().game.map_rooms.at(kRoom).tasks_left, 0);
}

}  // namespace
}  // namespace wh
