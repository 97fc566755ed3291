#include <string>
#include <vector>

#include "game/core/level.h"
#include "game/core/saved_state.h"
#include "game/interface/inventory/inventory_bar.h"
#include "game/mechanics/texts.h"
#include "levels/level3/tent_test.h"

namespace wh {
namespace {

class InsideTentTest : public TentTest {
 protected:
  // Drops without waiting for what follows, once the bar has brought the item into view.
  void DropOn(const std::string& item, std::string_view target) {
    const auto& bar = *level().Find<InventoryBar>();
    for (int left = 10; left > 0 && !bar.ArrowTowards(item).empty(); --left) {
      Do("tap " + bar.ArrowTowards(item));
    }
    Do(Name("drag {} to {}", item, target));
  }
  const MapRoom& TentOnMap() { return level().game.map_rooms.at("rm_insidetent"); }
};

TEST_F(InsideTentTest, TheFirstVisitOpensTheTentOnTheMapAndTheWayLeadsBack) {
  StartAt("opn_insidetent");
  Shot("insidetent");
  EXPECT_TRUE(IsDone("opn_insidetent"));
  EXPECT_EQ(Caption(), "bbt_insidetent_open");
  EXPECT_EQ(state().global_task_first, 17);
  EXPECT_TRUE(TentOnMap().opened);

  Do("tap grm_insidetent_evacuationcamp");
  EXPECT_EQ(status().room, "rm_evacuationcamp");
  GoToPlaceOf("get_mug");
  EXPECT_EQ(status().room, "rm_insidetent");
}

// On a narrow screen every way in, the flowers and the collectable are within reach.
TEST_F(InsideTentTest, EverythingIsInReachOnANarrowScreen) {
  screen_size_ = {1024, 768};
  StartAt("get_mug");
  Shot("insidetent_narrow");
  for (const char* name :
       {"gzz_insidetent_stand", "gzz_insidetent_lvl3safe", "gzz_insidetent_contactpoint",
        "obj_insidetent_use_lvl3lamp", "grm_insidetent_evacuationcamp", "spr_bonus_33",
        "spr_bonus_34", "spr_bonus_35", "obj_col_8"}) {
    EXPECT_TRUE(CanClick(name)) << name;
  }
}

// What the room draws of a close-up's things is its gate's to the very edges: a click on any part
// of it opens the close-up where the thing is taken.
TEST_F(InsideTentTest, TheCloseUpsThingsInTheRoomLieWhollyOnTheirGates) {
  StartAt("get_mug");
  for (const auto& [thing, gate] :
       {std::pair{"spr_insidetent_lvl3wire", "gzz_insidetent_stand"},
        std::pair{"spr_insidetent_camera", "gzz_insidetent_contactpoint"},
        std::pair{"spr_insidetent_cup", "gzz_insidetent_contactpoint"}}) {
    for (const Vec2 point : PointsOn(thing, 0.9)) {
      EXPECT_EQ(GateAt(point), gate) << thing << " " << point.x << " " << point.y;
    }
  }
}

TEST_F(InsideTentTest, TheCollectableMorphsUntilItIsFound) {
  StartAt("get_mug");
  const Object first = Obj("spr_col_8_1");
  const Object second = Obj("spr_col_8_2");
  // From the moment the second shows, it stays five seconds, and the first comes back.
  for (double waited = 0; second.alpha() < 1 && waited < 11; waited += 0.05) Wait(0.05);
  EXPECT_EQ(first.alpha(), 0);
  Wait(4.6);
  EXPECT_EQ(second.alpha(), 1);
  Wait(0.5);
  EXPECT_EQ(first.alpha(), 1);
  EXPECT_EQ(second.alpha(), 0);
  Do("tap obj_col_8");
  Do("tap grm_insidetent_evacuationcamp");
  GoToPlaceOf("get_mug");
  EXPECT_FALSE(Obj("obj_col_8"));
}

// The lamp lights the desk and its scene's gate; with the scene's sparkles the gate fades in
// before input comes back.
class LampTest : public InsideTentTest {
 protected:
  void LightTheDesk(GameMode mode, double lasts) {
    profile_.gamemode = mode;
    StartAt("use_lvl3lamp");
    Give({"lvl3lamp"});
    EXPECT_FALSE(CanClick("gho_insidetent_ondesk"));
    DropOn("inv_lvl3lamp", "obj_insidetent_use_lvl3lamp");
    Wait(lasts - 0.1);
    EXPECT_TRUE(status().locked);
    Wait(0.2);
    EXPECT_FALSE(status().locked);
    EXPECT_TRUE(IsDone("use_lvl3lamp"));
    EXPECT_FALSE(Holds("inv_lvl3lamp"));
    EXPECT_FALSE(Obj("spr_insidetent_ondesk"));
    EXPECT_EQ(Obj("spr_insidetent_lamp").alpha(), 1);
    Shot("insidetent_lit");
    Do("tap gho_insidetent_ondesk");
    EXPECT_EQ(status().room, "ho_ondesk");
  }
};

TEST_F(LampTest, WithTheScenesSparklesTheGateFadesInFirst) { LightTheDesk(GameMode::kCasual, 0.8); }
TEST_F(LampTest, WithoutThemTheLampAloneTakesItsTime) { LightTheDesk(GameMode::kAdvanced, 0.3); }

TEST_F(InsideTentTest, TheContactPointCracklesOnlyAtItsFirstOpening) {
  StartAt("opn_contactpoint");
  Click("gzz_insidetent_contactpoint");
  Wait(2.5);
  EXPECT_TRUE(status().locked);
  // The mug cannot be taken while the station wakes, and does not glint.
  EXPECT_FALSE(Obj("gfx_contactpoint_mug").visible());
  Settle();
  EXPECT_FALSE(status().locked);
  EXPECT_TRUE(IsDone("opn_contactpoint"));
  EXPECT_EQ(Caption(), "bbt_contactpoint_open");
  EXPECT_TRUE(Obj("gfx_contactpoint_mug").visible());
  Shot("contactpoint");
  EXPECT_EQ(Plays("aud_scare_5_mus"), 1);
  EXPECT_EQ(Plays("aud_zz_contactpoint_first_appear"), 1);

  CloseZone();
  mixer_.played.clear();
  OpenZone("contactpoint");
  EXPECT_EQ(Plays("aud_scare_5_mus") + Plays("aud_zz_contactpoint_first_appear"), 0);
}

// The radio and the wire go on in either order; the first says what the station still wants, the
// second brings the call, and the use that completed the pair is done only when the station has let
// go of the adjuster.
class CallTest : public InsideTentTest {
 protected:
  void Wire(const std::string& first, const std::string& second) {
    StartAt("use_lvl3radio");
    Give({"lvl3radio"});
    // The room's station glows as its close-up does, its adjuster still under the cap.
    EXPECT_GT(Obj("spr_insidetent_station_light").alpha(), 0);
    EXPECT_EQ(Obj("spr_insidetent_adjuster").alpha(), 0);
    OpenZone("contactpoint");
    Apply("inv_" + first, "obj_contactpoint_use_" + first);
    EXPECT_TRUE(IsDone("use_" + first));
    EXPECT_FALSE(status().locked);
    // The first says what the station still wants.
    EXPECT_EQ(Caption(), first == "lvl3radio" ? "bbt_contactpoint_wants_wire"
                                              : "bbt_contactpoint_wants_radio");
    EXPECT_FALSE(CanClick("spr_contactpoint_adjuster"));

    DropOn("inv_" + second, "obj_contactpoint_use_" + second);
    Wait(2);
    EXPECT_EQ(Caption(), "bbt_dlg_contactpoint_phrase_1");
    // A click anywhere cuts the line short.
    Click("obj_contactpoint_game_continue");
    Wait(0.6);
    EXPECT_EQ(Caption(), "bbt_dlg_contactpoint_answer_1");
    EXPECT_FALSE(IsDone("use_" + second));
    // Without clicks the other lines take their own times.
    Wait(5.2 + 3.1 + 4.2 + 7.1 + 2 + 2.1 - 0.6 - 0.3);
    EXPECT_TRUE(Obj("obj_contactpoint_game_continue"));
    Wait(0.4);
    EXPECT_FALSE(Obj("obj_contactpoint_game_continue"));
    EXPECT_EQ(Plays("aud_zozadi_talks_2_mus"), 1);
    EXPECT_TRUE(status().locked);
    Settle();
    EXPECT_TRUE(IsDone("use_" + second));
    EXPECT_EQ(Caption(), "bbt_contactpoint_after_dg");
    EXPECT_EQ(Plays("aud_zz_contactpoint_drop_cap"), 1);
    for (int wire = 1; wire <= 5; ++wire) {
      EXPECT_EQ(Obj(Name("spr_contactpoint_wire_{}", wire)).alpha(), 1);
    }
    Shot("contactpoint_after_call");
    // Dark after the call in the room as in the close-up, with the adjuster bared.
    EXPECT_EQ(Obj("spr_insidetent_station_light").alpha(), 0);
    EXPECT_EQ(Obj("spr_insidetent_adjuster").alpha(), 1);
    Play({"get_adjuster"});
    EXPECT_TRUE(Holds("inv_adjuster"));
    EXPECT_FALSE(Obj("spr_insidetent_adjuster"));
  }
};

TEST_F(CallTest, TheRadioFirstThenTheWire) { Wire("lvl3radio", "lvl3wire"); }
TEST_F(CallTest, TheWireFirstThenTheRadio) { Wire("lvl3wire", "lvl3radio"); }

// A load in the middle of the call gives the item back, and the call can be had again.
TEST_F(InsideTentTest, TheCallCutShortByALoadIsPlayedAgain) {
  SkipTo("use_lvl3wire");
  StartIn("rm_insidetent");
  OpenZone("contactpoint");
  DropOn("inv_lvl3wire", "obj_contactpoint_use_lvl3wire");
  Wait(6);
  Resume();
  EXPECT_FALSE(IsDone("use_lvl3wire"));
  EXPECT_TRUE(Holds("inv_lvl3wire"));
  Play({"use_lvl3wire"});
  EXPECT_TRUE(CanClick("spr_contactpoint_adjuster"));
  Resume();
  OpenZone("contactpoint");
  EXPECT_TRUE(CanClick("spr_contactpoint_adjuster"));
  EXPECT_EQ(Obj("spr_contactpoint_radio_1").alpha(), 1);
}

// Skipped or watched, the film leaves the camera open on the army sign and the evidence, which
// one click takes together.
class FilmTest : public InsideTentTest {
 protected:
  void Watch(bool skip) {
    StartAt("use_vhstape");
    Give({"vhstape"});
    OpenZone("contactpoint");
    DropOn("inv_vhstape", "obj_contactpoint_use_vhstape");
    Wait(2.2);
    EXPECT_TRUE(IsDone("use_vhstape"));
    if (skip) Do("until obj_int_dialog_video_skip\nclick obj_int_dialog_video_skip");
    Settle();
    EXPECT_EQ(Caption(), "bbt_insidetent_after_vid_groundhogday");
    EXPECT_TRUE(Heard("aud_rm_insidetent_env"));
    EXPECT_EQ(Obj("obj_contactpoint_layer_1").scale().x, 1);
    Shot("contactpoint_camera_open");
    mixer_.played.clear();
    Play({"get_armysign"});
    EXPECT_TRUE(IsDone("get_evidence"));
    EXPECT_TRUE(Holds("inv_armysign") && Holds("inv_evidence"));
    EXPECT_EQ(Plays("aud_game_take_stuff"), 1);
    EXPECT_EQ(status().zone, "");
    EXPECT_FALSE(Obj("gzz_insidetent_contactpoint"));
    // The camera stays on the table, as the close-up left it.
    EXPECT_EQ(Obj("spr_insidetent_camera").alpha(), 1);
  }
};

TEST_F(FilmTest, Skipped) { Watch(true); }
TEST_F(FilmTest, Watched) { Watch(false); }

// A load during the film finds the tape used, and the camera open.
TEST_F(InsideTentTest, ALoadDuringTheFilmLeavesTheCameraOpen) {
  StartAt("use_vhstape");
  Give({"vhstape"});
  OpenZone("contactpoint");
  DropOn("inv_vhstape", "obj_contactpoint_use_vhstape");
  Wait(3);
  Resume();
  EXPECT_FALSE(Holds("inv_vhstape"));
  Play({"get_evidence"});
  EXPECT_TRUE(Holds("inv_armysign") && Holds("inv_evidence"));
  Resume();
  EXPECT_EQ(Obj("spr_insidetent_camera").alpha(), 1);
}

// The mug left on the table keeps the contact point's gate until it is taken.
TEST_F(InsideTentTest, AThingLeftAtTheContactPointKeepsItsGate) {
  SkipTo("get_evidence");
  MarkDone({"get_mug"}, false);
  StartIn("rm_insidetent");
  Play({"get_armysign"});
  EXPECT_EQ(status().zone, "");
  EXPECT_TRUE(CanClick("gzz_insidetent_contactpoint"));
  Play({"get_mug"});
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_insidetent_contactpoint"));
}

// The amulet opens the upper drawer and its note; the bent wire the lower, whose decoder leaves
// the stand dark.
TEST_F(InsideTentTest, TheStandsDrawersOpenWithTheAmuletAndTheBentWire) {
  StartAt("use_amuletvelin");
  Give({"amuletvelin", "bentwire"});
  OpenZone("stand");
  EXPECT_FALSE(CanClick("obj_stand_note_small"));
  Apply("inv_amuletvelin", "obj_stand_use_amuletvelin");
  EXPECT_TRUE(IsDone("use_amuletvelin"));
  EXPECT_EQ(Obj("spr_insidetent_stand_box_1").alpha(), 1);
  Shot("stand_open");

  Do("tap obj_stand_note_small");
  EXPECT_EQ(level().texts.GetCurrentNote(), "obj_stand_note");
  mixer_.played.clear();
  CloseZone();
  EXPECT_EQ(level().texts.GetCurrentNote(), "");
  EXPECT_EQ(Obj("obj_stand_note").alpha(), 0);

  OpenZone("stand");
  Play({"get_sedative", "get_ironkey"});
  // The sedative goes into the lunch box, which is not found yet.
  EXPECT_EQ(Obj("inv_lunchbox_star_light").alpha(), 1);

  Play({"use_bentwire"});
  EXPECT_EQ(TentOnMap().tasks_left, 3);
  Play({"get_machinedecoder"});
  EXPECT_EQ(status().zone, "");
  EXPECT_EQ(TentOnMap().tasks_left, 2);
  const Object gate = Obj("gzz_insidetent_stand");
  EXPECT_TRUE(gate);
  EXPECT_FALSE(CanClick("gzz_insidetent_stand"));
  EXPECT_EQ(gate.alpha(), 0);
}

// A touch of the lower drawer, before the wire is found, shakes it and points to the bent wire.
TEST_F(InsideTentTest, TheLowerDrawerSaysItWantsTheBentWire) {
  StartAt("use_amuletvelin");
  OpenZone("stand");
  mixer_.played.clear();
  Click("obj_stand_use_bentwire");
  EXPECT_EQ(Caption(), "bbt_obj_stand_use_bentwire");
  EXPECT_TRUE(Heard("aud_xx_zz_stand_drawer_2"));
  EXPECT_FALSE(IsDone("use_bentwire"));
  Shot("stand_lower_drawer");
}

// A thing left in the stand keeps its gate, so the decoder does not cut the way to it.
TEST_F(InsideTentTest, AThingLeftInTheStandKeepsItsGate) {
  SkipTo("get_machinedecoder");
  MarkDone({"get_ironkey"}, false);
  StartIn("rm_insidetent");
  Play({"get_machinedecoder"});
  EXPECT_EQ(status().zone, "");
  Play({"get_ironkey"});
  EXPECT_TRUE(Holds("inv_ironkey"));
  EXPECT_FALSE(CanClick("gzz_insidetent_stand"));
}

// The old lamp stands on the safe, to be had while the safe is shut.
TEST_F(InsideTentTest, TheOldLampIsTakenWhileTheSafeIsShut) {
  StartAt("get_oldlamp");
  OpenZone("lvl3safe");
  Shot("safe_shut");
  EXPECT_FALSE(CanClick("spr_lvl3safe_cardkey"));
  Play({"get_oldlamp"});
  EXPECT_TRUE(Holds("inv_oldlamp"));
  EXPECT_FALSE(Obj("spr_insidetent_old_lamp"));
}

// The card key hands the way on from the safe to the box inside it.
TEST_F(InsideTentTest, TheCardKeyGivesTheSafesGateToTheBox) {
  StartAt("get_cardkey");
  EXPECT_FALSE(CanClick("gzz_insidetent_lvl3safe2"));
  OpenZone("lvl3safe");
  Shot("safe_open");
  Play({"get_cardkey"});
  EXPECT_EQ(state().global_task_first, 18);
  EXPECT_EQ(status().zone, "zz_lvl3safe");
  CloseZone();
  EXPECT_FALSE(Obj("gzz_insidetent_lvl3safe"));
  EXPECT_TRUE(CanClick("gzz_insidetent_lvl3safe2"));
}

// The four parts go on the box from either safe gate; with three the box will not take them.
TEST_F(InsideTentTest, ThePuzzlePartsOpenTheRightZoneAndNeedAllFour) {
  SkipTo("use_puzzlepart");
  MarkDone({"get_cardkey", "get_puzzlepart4"}, false);
  StartIn("rm_insidetent");
  GiveParts("puzzlepart");
  Apply("inv_puzzlepart", "gzz_insidetent_lvl3safe");
  EXPECT_EQ(status().zone, "zz_lvl3safe");

  Play({"get_cardkey"});
  CloseZone();
  Apply("inv_puzzlepart", "gzz_insidetent_lvl3safe2");
  EXPECT_EQ(status().zone, "zz_lvl3safe2");
  Apply("inv_puzzlepart", "obj_lvl3safe2_use_puzzlepart");
  EXPECT_EQ(Caption(), "bbt_obj_lvl3safe_use_puzzlepart") << "the lid's own line";
  EXPECT_TRUE(Holds("inv_puzzlepart"));
  EXPECT_FALSE(IsDone("use_puzzlepart"));

  // The terminal gives the last one.
  state().played().records["get_puzzlepart4"].done = true;
  GiveParts("puzzlepart");
  Apply("inv_puzzlepart", "obj_lvl3safe2_use_puzzlepart");
  EXPECT_TRUE(IsDone("use_puzzlepart"));
  EXPECT_FALSE(Holds("inv_puzzlepart"));
  EXPECT_EQ(Obj("obj_lvl3safe2_game").alpha(), 1);
  EXPECT_TRUE(state().played().records["win_lvl3safe2"].start);
}

// The key and the lab sign come in either order; the gate goes with the second.
class BoxTest : public InsideTentTest {
 protected:
  void Empty(const std::string& first, const std::string& second) {
    StartAt("get_zorvelinkey");
    OpenZone("lvl3safe2");
    Shot("box_open");
    Play({first});
    EXPECT_EQ(status().zone, "zz_lvl3safe2");
    EXPECT_TRUE(Obj("gzz_insidetent_lvl3safe2"));
    Resume();
    EXPECT_TRUE(Obj("gzz_insidetent_lvl3safe2"));
    Play({second});
    EXPECT_EQ(status().zone, "");
    EXPECT_FALSE(Obj("gzz_insidetent_lvl3safe2"));
    EXPECT_TRUE(Holds("inv_zorvelinkey") && Holds("inv_labsign2"));
    Resume();
    EXPECT_FALSE(Obj("gzz_insidetent_lvl3safe2"));
  }
};

TEST_F(BoxTest, TheKeyFirst) { Empty("get_zorvelinkey", "get_labsign2"); }
TEST_F(BoxTest, TheLabSignFirst) { Empty("get_labsign2", "get_zorvelinkey"); }

// The decoder, the key and the lab sign are the tent's three tasks on the map.
TEST_F(InsideTentTest, TheThreeTasksDoneClearTheTentOnTheMap) {
  SkipTo("get_zorvelinkey");
  MarkDone({"get_machinedecoder"}, false);
  StartIn("rm_insidetent");
  EXPECT_EQ(TentOnMap().tasks_left, 3);
  Play({"get_machinedecoder", "get_zorvelinkey", "get_labsign2"});
  EXPECT_EQ(TentOnMap().tasks_left, 0);
  EXPECT_TRUE(TentOnMap().tasks_done);
}

}  // namespace
}  // namespace wh
