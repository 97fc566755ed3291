#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/core/level.h"
#include "levels/level4/scenes_stand_in.h"

namespace wh {
namespace {

constexpr char kShot2[] = "obj_altar_use_paralyzingcrossbow2";

// The rooms before the altar stand in bare, and so does the station square, where the handcuffs
// lead.
class AltarTest : public ScenesStandInTest {
 protected:
  const MapRoom& OnMap(const std::string& room) { return level().game.map_rooms.at(room); }
  void Enter() {
    SkipTo("opn_altar");
    StartIn("rm_altar");
  }
  // What the town square and the nightmare house, not built here, would have handed over.
  // Where the hint's comet lands; nowhere when it shows nothing here.
  std::string HintedPlace(const std::vector<std::string>& candidates) {
    level().interface.ButtonHintReload(0);
    Do("wait 2\nclick obj_int_button_hint_button\nwait 1.1");
    const Object comet = Obj(Name("fx_hint_place_{}", status().room));
    if (!comet) return "";
    const Vec2 at = comet.AbsolutePos();
    for (const std::string& name : candidates) {
      const Vec2 place = Obj(name).AbsolutePos();
      if (std::abs(place.x - at.x) + std::abs(place.y - at.y) < 2) return name;
    }
    return "elsewhere";
  }
  void GiveTheCrossbowsParts() { Give({"duster", "fishingline", "ampoulewithparalyzingsolution"}); }
  void MakeTheCrossbow() {
    GiveTheCrossbowsParts();
    Play({"use_crossbowbutt", "use_duster", "use_fishingline", "use_trigger", "use_crossbowbolt",
          "use_ampoulewithparalyzingsolution", "get_paralyzingcrossbow"});
  }
};

TEST_F(AltarTest, TheFirstVisitOpensTheAltarAndOnlyTheFirstShotIsOffered) {
  Enter();
  Shot("altar");
  EXPECT_TRUE(IsDone("opn_altar"));
  EXPECT_TRUE(OnMap("rm_altar").opened);
  EXPECT_EQ(Caption(), "bbt_altar_open");
  EXPECT_TRUE(CanClick("grm_altar_oldbridge"));
  EXPECT_TRUE(CanClick("obj_altar_use_paralyzingcrossbow1"));
  EXPECT_FALSE(CanClick("obj_altar_ropes"));
  EXPECT_FALSE(CanClick("spr_altar_trigger"));
  // The girl hands nothing over: her talk objects are there, and empty.
  for (const char* talk : {"obj_altar_dialog_girl2", "obj_altar_dialog_girl3"}) {
    EXPECT_TRUE(Obj(talk)) << talk;
    EXPECT_TRUE(Obj(talk).children().empty()) << talk;
  }
  Do("click obj_altar_use_paralyzingcrossbow1\nwait 1");
  Shot("altar_click_monster");
  EXPECT_EQ(Caption(), "bbt_obj_altar_use_paralyzingcrossbow1");
}

TEST_F(AltarTest, TheWholeRiteByPointerWithALoadAfterEachGroup) {
  Enter();
  Play({"get_ancientcrossbow", "get_cosmeticoil"});
  EXPECT_TRUE(Holds("inv_ancientcrossbow") && Holds("inv_cosmeticoil"));
  Play({"use_amuletdove"});
  Shot("altar_drawer_open");
  EXPECT_TRUE(CanClick("spr_altar_trigger"));
  Play({"get_trigger"});
  EXPECT_TRUE(Obj("inv_ancientcrossbow_star_light").alpha() == 1);
  Resume();
  EXPECT_FALSE(Obj("spr_altar_trigger"));
  EXPECT_FALSE(Obj("spr_altar_ancientcrossbow"));
  EXPECT_FALSE(Obj("spr_altar_cosmeticoil"));
  EXPECT_FALSE(Obj("obj_altar_use_amuletdove"));
  EXPECT_TRUE(Holds("inv_trigger") && Holds("inv_cosmeticoil"));

  MakeTheCrossbow();
  EXPECT_TRUE(Holds("inv_paralyzingcrossbow"));
  Play({"use_paralyzingcrossbow1"});
  EXPECT_TRUE(Holds("inv_paralyzingcrossbow"));
  EXPECT_TRUE(CanClick("obj_altar_ropes"));
  EXPECT_EQ(Caption(), "bbt_altar_after_shot_1");
  Shot("altar_monster_down");
  Resume();
  EXPECT_TRUE(CanClick("obj_altar_ropes"));
  // The second shot waits for the girl.
  Apply("inv_paralyzingcrossbow", kShot2);
  EXPECT_FALSE(IsDone("use_paralyzingcrossbow2"));
  EXPECT_EQ(Caption(), "bbt_wrongapply");
  Wait(3);
  Play({"win_onaltar"});
  Wait(1);
  EXPECT_EQ(Obj("spr_altar_girl_free").alpha(), 1);
  EXPECT_EQ(Caption(), "bbt_altar_after_girl");
  Resume();
  EXPECT_FALSE(Obj("obj_altar_ropes"));
  EXPECT_EQ(Obj("spr_altar_girl_free").alpha(), 1);
  EXPECT_EQ(Obj("spr_altar_girl_ropes").alpha(), 0);
  EXPECT_TRUE(CanClick(kShot2));

  Give({"handcuffs"});
  // The handcuffs wait for the second shot.
  Apply("inv_handcuffs", "obj_altar_use_handcuffs");
  EXPECT_FALSE(IsDone("use_handcuffs"));
  Play({"use_paralyzingcrossbow2"});
  EXPECT_FALSE(Holds("inv_paralyzingcrossbow"));
  EXPECT_EQ(Obj("spr_altar_monster_glow").alpha(), 0.8);
  Shot("altar_monster_stiff");
  Resume();
  EXPECT_FALSE(Holds("inv_paralyzingcrossbow"));
  EXPECT_EQ(Obj("spr_altar_monster_glow").alpha(), 0.8);

  Give({"handcuffs"});
  // Before the way home, the rescue is told and the clearing fades; the line goes with it.
  Do("drag inv_handcuffs to obj_altar_use_handcuffs\nwait 1.5");
  EXPECT_EQ(status().room, "rm_altar");
  EXPECT_EQ(Caption(), "bbt_altar_bound");
  Wait(2.2);
  EXPECT_GT(Obj("spr_altar_fade").alpha(), 0);
  Shot("altar_bound_fading");
  Settle();
  EXPECT_EQ(status().room, "rm_outsidestation");
  Wait(0.5);
  EXPECT_EQ(Obj("int_blackbartext_impl").alpha(), 0);
  EXPECT_TRUE(IsDone("use_handcuffs"));
  EXPECT_FALSE(Holds("inv_handcuffs"));
  EXPECT_TRUE(Holds("inv_cosmeticoil"));
  for (const char* room :
       {"rm_lvl4neartown", "rm_lvl4townsquare", "rm_outsidestation", "rm_lvl4policestation"}) {
    EXPECT_TRUE(OnMap(room).opened && !OnMap(room).blocked) << room;
  }
  for (const char* room : {"rm_outsidenightmarehouse", "rm_oldbridge", "rm_altar"}) {
    EXPECT_TRUE(OnMap(room).blocked) << room;
  }
  Resume();
  EXPECT_FALSE(OnMap("rm_lvl4townsquare").blocked);
  EXPECT_TRUE(OnMap("rm_altar").blocked);
}

// Left behind, the oil would be lost with the altar: the handcuffs take it along.
TEST_F(AltarTest, TheHandcuffsTakeTheOilAlong) {
  SkipTo("opn_altar");
  MarkDone({"use_amuletdove", "get_trigger", "get_ancientcrossbow", "use_crossbowbutt",
            "use_duster", "use_fishingline", "use_trigger", "use_crossbowbolt",
            "use_ampoulewithparalyzingsolution", "get_paralyzingcrossbow"});
  StartIn("rm_altar");
  Play({"use_paralyzingcrossbow1", "win_onaltar", "use_paralyzingcrossbow2"});
  Give({"handcuffs"});
  EXPECT_TRUE(Obj("spr_altar_cosmeticoil"));
  Play({"use_handcuffs"});
  EXPECT_TRUE(IsDone("get_cosmeticoil"));
  EXPECT_TRUE(Holds("inv_cosmeticoil"));
  EXPECT_EQ(status().room, "rm_outsidestation");
  // A load keeps it held: the outskirts need it.
  Resume();
  EXPECT_TRUE(IsDone("get_cosmeticoil"));
  EXPECT_TRUE(Holds("inv_cosmeticoil"));
}

// The handcuffs leave the nightmare rooms behind for good: after the second shot, and at each
// return before the handcuffs, the player is warned while anything there can still be lost.
struct LeftBehind {
  std::string name;
  std::string room;    // where it lies; none when everything is found
  std::string object;  // what to click there
  friend void PrintTo(const LeftBehind& left, std::ostream* out) { *out << left.name; }
};

class AltarWarningTest : public AltarTest, public testing::WithParamInterface<LeftBehind> {
 protected:
  // Walks from the house over the bridge to the altar, finding every flower and collectable of
  // the three rooms but the one left behind.
  void FindAllBut(const LeftBehind& left) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> finds = {
        {"", {"spr_bonus_57", "spr_bonus_58"}},
        {"grm_outsidenightmarehouse_oldbridge", {"spr_bonus_59"}},
        {"grm_oldbridge_altar", {"spr_bonus_60", "spr_bonus_61", "spr_bonus_49"}}};
    StartIn("rm_outsidenightmarehouse");
    for (const auto& [gate, objects] : finds) {
      if (!gate.empty()) Do(Name("tap {}", gate));
      for (const std::string& object : objects) {
        if (object == left.object) continue;
        ASSERT_TRUE(CanClick(object)) << object;
        Click(object);
        Settle();
        Wait(6);  // the achievement toasts that the first finds bring cover the left edge
      }
    }
    ASSERT_EQ(status().room, "rm_altar");
  }
};

TEST_P(AltarWarningTest, TheSecondShotWarnsWhileAnythingCanBeLost) {
  const LeftBehind& left = GetParam();
  SkipTo("opn_altar");
  if (left.object == "win_booth") MarkDone({"win_booth"}, false);
  FindAllBut(left);
  Play({"get_ancientcrossbow", "use_amuletdove", "get_trigger"});
  MakeTheCrossbow();
  Play({"use_paralyzingcrossbow1", "win_onaltar"});
  Wait(3);
  Play({"use_paralyzingcrossbow2"});
  Wait(1);
  const bool warns = !left.room.empty();
  EXPECT_EQ(Caption() == "bbt_altar_before_handcuffs", warns) << Caption();
  Wait(4);
  Resume();
  EXPECT_EQ(Caption() == "bbt_altar_before_handcuffs", warns) << Caption();
  // The warning holds nothing up.
  Give({"handcuffs"});
  Play({"use_handcuffs"});
  EXPECT_EQ(status().room, "rm_outsidestation");
}

INSTANTIATE_TEST_SUITE_P(
    Left, AltarWarningTest,
    testing::Values(LeftBehind{"Nothing", "", ""},
                    LeftBehind{"AFlowerByTheHouse", "rm_outsidenightmarehouse", "spr_bonus_58"},
                    LeftBehind{"TheBridgesFlower", "rm_oldbridge", "spr_bonus_59"},
                    LeftBehind{"AFlowerAtTheAltar", "rm_altar", "spr_bonus_49"},
                    LeftBehind{"TheBooth", "rm_outsidenightmarehouse", "win_booth"}),
    [](const auto& info) { return info.param.name; });

// A load after the handcuffs, before the way home, still leads home.
TEST_F(AltarTest, ALoadBetweenTheHandcuffsAndTheWayHomeLeadsHome) {
  SkipTo("tutor_28");
  StartIn("rm_altar");
  EXPECT_EQ(status().room, "rm_outsidestation");
  EXPECT_TRUE(OnMap("rm_altar").blocked);
}

// On a narrow screen everything to take and every way out is within reach.
TEST_F(AltarTest, EverythingIsInReachOnANarrowScreen) {
  screen_size_ = {1024, 768};
  Enter();
  Shot("altar_narrow");
  for (const char* name : {"spr_altar_ancientcrossbow", "spr_altar_cosmeticoil", "spr_bonus_49",
                           "spr_bonus_60", "spr_bonus_61", "grm_altar_oldbridge",
                           "obj_altar_use_paralyzingcrossbow1", "obj_altar_use_amuletdove"}) {
    EXPECT_TRUE(CanClick(name)) << name;
  }
}

// The hint leads through the altar's finds, the shots and the girl, in the story's order.
TEST_F(AltarTest, TheHintLeadsThroughTheRoom) {
  Enter();
  const std::vector<std::pair<std::string, std::string>> steps = {
      {"get_cosmeticoil", "spr_altar_cosmeticoil"},
      {"get_ancientcrossbow", "spr_altar_ancientcrossbow"},
      {"use_amuletdove", "obj_altar_use_amuletdove"},
      {"get_trigger", "spr_altar_trigger"},
      {"use_paralyzingcrossbow1", "obj_altar_use_paralyzingcrossbow1"},
      {"win_onaltar", "obj_altar_ropes"},
      {"use_paralyzingcrossbow2", kShot2},
      {"use_handcuffs", "obj_altar_use_handcuffs"},
  };
  std::vector<std::string> places;
  for (const auto& [event, place] : steps) places.push_back(place);
  for (const auto& [event, place] : steps) {
    SCOPED_TRACE(event);
    if (event == "use_paralyzingcrossbow1") MakeTheCrossbow();
    if (event == "use_handcuffs") Give({"handcuffs"});
    EXPECT_EQ(HintedPlace(places), place);
    Wait(4);
    Play({event});
  }
  EXPECT_EQ(status().room, "rm_outsidestation");
}

}  // namespace
}  // namespace wh
