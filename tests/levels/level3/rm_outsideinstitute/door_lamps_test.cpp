#include <string>

#include "game/core/level.h"
#include "game/core/saved_state.h"
#include "levels/level3/grounds_test.h"
#include "levels/level3/rm_outsideinstitute/door_lamps_rules.h"

namespace wh {
namespace {

using level3::DoorLampsRules;

class DoorLampsTest : public GroundsTest {
 protected:
  // The three passes are in, and the lamps wait behind the open plate.
  void OpenLamps(const Layout& saved = {}) {
    SkipTo("win_institutedoor");
    if (!saved.empty() || saved.list() == nullptr) {
      profile_.played().records["win_institutedoor"].state = saved;
    }
    StartIn("rm_outsideinstitute");
    OpenZone("institutedoor");
  }
  void ChooseLamp(int lamp) {
    Click(Name("obj_institutedoor_lamp_{}", lamp));
    Settle();
  }
  double LitLook(int lamp) { return Obj(Name("spr_institutedoor_lamp_{}_1", lamp)).alpha(); }
  double Chosen(int lamp) { return Obj(Name("spr_institutedoor_line_{}_0", lamp)).alpha(); }
  double Wired(const char* pair) { return Obj(Name("spr_institutedoor_line_{}", pair)).alpha(); }
  Layout Flags() { return Saved("win_institutedoor"); }
  int NoSkipCount() { return state().achiev.at("one_mg_without_skip").count; }
};

// The passes go in any order; the third lifts the plate, and the lamps are live at once.
TEST_F(DoorLampsTest, TheThirdPassLiftsThePlateOnTheLamps) {
  SkipTo("use_lvl3torrespass");
  StartIn("rm_outsideinstitute");
  // A pass dropped on the door's gate only opens the zone.
  DropOn("inv_lvl3charlespass", "gzz_outsideinstitute_institutedoor");
  Settle();
  EXPECT_EQ(status().zone, "zz_institutedoor");
  EXPECT_TRUE(Holds("inv_lvl3charlespass"));
  EXPECT_FALSE(CanClick("obj_institutedoor_lamp_1"));

  Apply("inv_lvl3charlespass", "obj_institutedoor_use_lvl3charlespass");
  EXPECT_TRUE(IsDone("use_lvl3charlespass"));
  EXPECT_EQ(Obj("spr_institutedoor_charlespass_green").alpha(), 1);
  EXPECT_EQ(Obj("spr_outsideinstitute_institutedoor_badge_silver").alpha(), 1);
  EXPECT_TRUE(Obj("anm_institutedoor_panel"));
  // The hint's way: out of the zone, and in again by its gate.
  CloseZone();
  Play({"use_carterpass"});
  EXPECT_TRUE(Obj("anm_institutedoor_panel"));
  EXPECT_FALSE(state().played().records["win_institutedoor"].start);

  DropOn("inv_lvl3torrespass", "obj_institutedoor_use_lvl3torrespass");
  Wait(0.5);
  EXPECT_FALSE(IsDone("use_lvl3torrespass"));
  Settle();
  EXPECT_TRUE(IsDone("use_lvl3torrespass"));
  EXPECT_FALSE(Obj("anm_institutedoor_panel"));
  EXPECT_FALSE(Obj("obj_institutedoor_touch_panel"));
  EXPECT_EQ(Plays("aud_zz_institutedoor_open_plate"), 1);
  EXPECT_TRUE(state().played().records["win_institutedoor"].start);
  EXPECT_TRUE(CanClick("obj_institutedoor_lamp_1"));
  EXPECT_TRUE(CanClick("obj_int_button_reset"));
  EXPECT_EQ(Obj("obj_outsideinstitute_institutedoor_panel").pos().y, 27);
  Shot("institutedoor_lamps");

  // A load keeps the plate lifted and the lamps live.
  Resume();
  OpenZone("institutedoor");
  EXPECT_FALSE(Obj("anm_institutedoor_panel"));
  EXPECT_TRUE(CanClick("obj_institutedoor_lamp_6"));
}

// Lamps are paired by following their wires, from either row first; the fifth pair opens the
// door and the way under the dome.
TEST_F(DoorLampsTest, FivePairsFollowingTheWiresOpenTheDoor) {
  OpenLamps();
  const int credited = NoSkipCount();
  ChooseLamp(8);
  EXPECT_EQ(Chosen(8), 1);
  ChooseLamp(1);
  EXPECT_EQ(Flags(), (Layout{1, 0, 0, 0, 0}));
  EXPECT_EQ(Wired("18"), 1);
  EXPECT_EQ(Chosen(8), 0);
  EXPECT_FALSE(CanClick("obj_institutedoor_lamp_1"));
  EXPECT_FALSE(CanClick("obj_institutedoor_lamp_8"));
  for (const auto& [first, second] : {std::pair{2, 9}, {3, 7}, {4, 10}}) {
    ChooseLamp(first);
    ChooseLamp(second);
  }
  EXPECT_EQ(Flags(), (Layout{1, 1, 1, 1, 0}));
  Shot("institutedoor_four_pairs");
  ChooseLamp(5);
  Click("obj_institutedoor_lamp_6");
  Wait(0.8);
  EXPECT_TRUE(status().locked);
  EXPECT_FALSE(IsDone("win_institutedoor"));
  Settle();
  EXPECT_TRUE(IsDone("win_institutedoor"));
  EXPECT_EQ(Plays("aud_zz_institutedoor_open_door"), 1);
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_outsideinstitute_institutedoor"));
  EXPECT_FALSE(Obj("spr_outsideinstitute_institutedoor_closed_door"));
  EXPECT_EQ(Obj("spr_outsideinstitute_institutedoor_open_door").alpha(), 1);
  EXPECT_TRUE(OnMap().tasks_done);
  EXPECT_EQ(state().noskipgames.count("win_institutedoor"), 1u);
  EXPECT_EQ(NoSkipCount(), credited + 1);
  Shot("outsideinstitute_door_open");
  Do("tap grm_outsideinstitute_underdome");
  EXPECT_EQ(status().room, "rm_underdome");

  Resume();
  Do("tap grm_underdome_outsideinstitute");
  EXPECT_TRUE(CanClick("grm_outsideinstitute_underdome"));
  EXPECT_FALSE(Obj("gzz_outsideinstitute_institutedoor"));
  EXPECT_TRUE(OnMap().tasks_done);
}

// A wrong pair blinks and goes dark; a lamp of the same row moves the choice; a click on the
// chosen lamp lets it go.
TEST_F(DoorLampsTest, WrongPairsAndChangedMindsLightNothing) {
  OpenLamps();
  ChooseLamp(1);
  Click("obj_institutedoor_lamp_9");
  Wait(0.9);
  EXPECT_TRUE(status().locked);
  EXPECT_EQ(Plays("aud_mmg_zz_institutedoor_wrong"), 0);
  Settle();
  EXPECT_EQ(Plays("aud_mmg_zz_institutedoor_wrong"), 1);
  EXPECT_EQ(LitLook(1) + LitLook(9) + Chosen(1) + Chosen(9), 0);
  EXPECT_EQ(Flags(), (Layout{0, 0, 0, 0, 0}));

  ChooseLamp(2);
  ChooseLamp(3);
  EXPECT_EQ(Chosen(2), 0);
  EXPECT_EQ(Chosen(3), 1);
  EXPECT_EQ(Plays("aud_mmg_zz_institutedoor_wrong"), 1);
  Click("obj_institutedoor_lamp_3");
  Wait(0.2);
  EXPECT_TRUE(status().locked);
  Wait(0.2);
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(Chosen(3), 0);
  // The second row chosen first only waits.
  ChooseLamp(7);
  EXPECT_EQ(Chosen(7), 1);
  ChooseLamp(3);
  EXPECT_EQ(Flags(), (Layout{0, 0, 1, 0, 0}));
}

// The reset darkens the lit pairs, or only lets a choice go; the skip lights the rest.
TEST_F(DoorLampsTest, ResetAndSkip) {
  OpenLamps();
  PressReset();
  EXPECT_FALSE(status().locked);
  ChooseLamp(4);
  PressReset();
  EXPECT_EQ(Chosen(4), 0);
  EXPECT_EQ(Flags(), (Layout{0, 0, 0, 0, 0}));

  ChooseLamp(1);
  ChooseLamp(8);
  ChooseLamp(3);
  PressReset();
  EXPECT_EQ(Flags(), (Layout{0, 0, 0, 0, 0}));
  EXPECT_EQ(Wired("18") + LitLook(1) + LitLook(8) + Chosen(3), 0);
  EXPECT_TRUE(CanClick("obj_institutedoor_lamp_8"));

  ChooseLamp(5);
  ChooseLamp(6);
  ChooseLamp(3);
  const int credited = NoSkipCount();
  Do("wait 125\nclick int_button_skip\nsettle\nclick dialog_common_button_left");
  // The chosen lamp 3 is already lit: only its choice goes, while its partner lights up.
  for (int step = 0; step < 40 && Wired("37") == 0; ++step) Wait(0.02);
  Wait(0.1);
  EXPECT_GT(Wired("37"), 0);
  EXPECT_LT(Wired("37"), 1);
  EXPECT_EQ(LitLook(3), 1);
  EXPECT_LT(Chosen(3), 1);
  EXPECT_LT(LitLook(7), 1);
  Settle();
  EXPECT_EQ(LitLook(3) + LitLook(7) + Wired("37"), 3);
  EXPECT_EQ(Chosen(3), 0);
  EXPECT_TRUE(IsDone("win_institutedoor"));
  EXPECT_EQ(state().played().records["win_institutedoor"].skip, true);
  EXPECT_EQ(state().noskipgames.count("win_institutedoor"), 0u);
  EXPECT_EQ(NoSkipCount(), credited);
  EXPECT_TRUE(CanClick("grm_outsideinstitute_underdome"));
}

// The lit pairs are saved at once and come back; a layout that makes no sense is the start.
TEST_F(DoorLampsTest, TheSavedPairsComeBackAndNonsenseStartsAfresh) {
  OpenLamps(Layout{0, 1, 0, 1, 0});
  EXPECT_EQ(Wired("29"), 1);
  EXPECT_EQ(Wired("410"), 1);
  EXPECT_FALSE(CanClick("obj_institutedoor_lamp_9"));
  EXPECT_TRUE(CanClick("obj_institutedoor_lamp_1"));
  ChooseLamp(5);
  CloseZone();
  Resume();
  OpenZone("institutedoor");
  // The choice is not kept over a load.
  EXPECT_EQ(Chosen(5), 0);
  EXPECT_EQ(Flags(), (Layout{0, 1, 0, 1, 0}));

  profile_.played().records["win_institutedoor"].state = Layout{0, 7, 1};
  StartOverIn("rm_outsideinstitute");
  OpenZone("institutedoor");
  EXPECT_EQ(Flags(), (Layout{0, 0, 0, 0, 0}));
  EXPECT_EQ(Wired("29"), 0);
}

TEST_F(DoorLampsTest, FiveSavedPairsOpenTheDoorAsTheZoneOpens) {
  OpenLamps(Layout{1, 1, 1, 1, 1});
  Settle();
  EXPECT_TRUE(IsDone("win_institutedoor"));
  EXPECT_EQ(status().zone, "");
}

}  // namespace
}  // namespace wh
