#include <algorithm>
#include <string>
#include <vector>

#include "game/core/level.h"
#include "game/mechanics/character_buttons.h"
#include "game/mechanics/hint_rules.h"
#include "levels/level3/grounds_test.h"

namespace wh {
namespace {

constexpr char kRoom[] = "rm_outsideinstitute";

class OutsideInstituteTest : public GroundsTest {
 protected:
  std::string Remark() { return Caption(); }
};

TEST_F(OutsideInstituteTest, TheFirstVisitSetsTheObjectiveAndTheMonsterWaits) {
  StartAt("opn_outsideinstitute");
  Shot("outsideinstitute_first");
  EXPECT_TRUE(IsDone("opn_outsideinstitute"));
  EXPECT_TRUE(OnMap().opened);
  EXPECT_EQ(state().global_task_first, 22);
  EXPECT_EQ(Remark(), "bbt_outsideinstitute_open");
  EXPECT_TRUE(Heard("aud_scare_6_mus"));
  EXPECT_FALSE(status().locked);
  // The zones take no click before the monster is met.
  EXPECT_FALSE(CanClick("gzz_outsideinstitute_fireengine"));
  EXPECT_TRUE(CanClick("obj_outsideinstitute_clk_outsideinstitutefirst"));
  EXPECT_TRUE(CanClick("grm_outsideinstitute_outsideterminal"));
}

// Sarah speaks her four lines; the grounds under her take no click meanwhile, and her end opens
// the zones to clicks.
TEST_F(OutsideInstituteTest, SarahSpeaksAndTheGroundsWaitForHer) {
  StartAt("clk_outsideinstitutefirst");
  // A click anywhere in the grounds meets the monster.
  Click("900 370");
  EXPECT_TRUE(IsDone("clk_outsideinstitutefirst"));
  EXPECT_FALSE(Obj("obj_outsideinstitute_clk_outsideinstitutefirst"));
  Do("until obj_int_dialog_video_skip");
  EXPECT_TRUE(Heard("aud_vid_monstersarah_mus"));
  Do("click obj_int_dialog_video_skip");
  Until("spr_character_dialog_continue");
  Shot("outsideinstitute_sarah");
  EXPECT_EQ(Remark(), "bbt_dlg_sarah_phrase_1");
  EXPECT_TRUE(Heard("aud_scare_7_mus"));
  EXPECT_EQ(level().character_buttons.current_dialog, "obj_outsideinstitute_dialog_sarah");

  // Neither a gate nor the bar answers in mid-talk.
  for (const char* gate : {"gzz_outsideinstitute_fireengine",
                           "grm_outsideinstitute_outsideterminal", "int_button_map"}) {
    EXPECT_FALSE(CanClick(gate)) << gate;
  }
  Click("100 470");
  Click("512 640");
  Settle();
  EXPECT_EQ(status().room, kRoom);
  EXPECT_EQ(status().zone, "");
  EXPECT_EQ(Remark(), "bbt_dlg_sarah_phrase_1");

  Wait(12.6);
  EXPECT_EQ(Remark(), "bbt_dlg_sarah_phrase_2");
  Click("spr_character_dialog_continue");
  Wait(0.3);
  EXPECT_EQ(Remark(), "bbt_dlg_sarah_phrase_3");
  Wait(8.8);
  EXPECT_EQ(Remark(), "bbt_dlg_sarah_phrase_4");
  Click("spr_character_dialog_continue");
  // She fades for 0.6 s, and the grounds are not locked meanwhile.
  Wait(0.3);
  EXPECT_FALSE(status().locked);
  EXPECT_FALSE(CanClick("gzz_outsideinstitute_fireengine"));
  Wait(0.4);
  EXPECT_EQ(Remark(), "bbt_outsideinstitute_after_vid_monstersarah");
  EXPECT_TRUE(level().character_buttons.current_dialog.empty());
  EXPECT_FALSE(Obj("obj_outsideinstitute_dialog_sarah"));
  EXPECT_TRUE(CanClick("int_button_map"));
  OpenZone("fireengine");
  EXPECT_EQ(status().zone, "zz_fireengine");
  Shot("outsideinstitute_fireengine");
  CloseZone();
  for (const char* zone : {"switchboard", "undertent"}) {
    OpenZone(zone);
    EXPECT_EQ(status().zone, Name("zz_{}", zone));
    Shot(Name("outsideinstitute_{}", zone));
    CloseZone();
  }

  // The monster only growls now, and Sarah does not speak again after a load.
  Click("obj_outsideinstitute_touch_monster");
  EXPECT_TRUE(Heard("aud_rm_outsideinstitute_xx_monster"));
  EXPECT_TRUE(status().locked);
  Settle();
  EXPECT_EQ(Remark(), "bbt_obj_outsideinstitute_touch_monster");
  Resume();
  EXPECT_FALSE(Obj("obj_outsideinstitute_dialog_sarah"));
  EXPECT_NE(Remark(), "bbt_outsideinstitute_open");
  OpenZone("undertent");
  EXPECT_EQ(status().zone, "zz_undertent");
}

TEST_F(OutsideInstituteTest, SarahSkippedInHerFirstLineEndsAsHeardOut) {
  StartAt("clk_outsideinstitutefirst");
  Click("obj_outsideinstitute_touch_monster");
  Do("until obj_int_dialog_video_skip\nclick obj_int_dialog_video_skip");
  Until("spr_character_dialog_skip");
  EXPECT_TRUE(Obj("vid_outsideinstitute_dialog_sarah_lipsync1").playing());
  Click("spr_character_dialog_skip");
  EXPECT_TRUE(Heard("aud_menu_clk"));
  EXPECT_FALSE(Obj("vid_outsideinstitute_dialog_sarah_lipsync1"));
  Settle();
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(Remark(), "bbt_outsideinstitute_after_vid_monstersarah");
  EXPECT_TRUE(level().character_buttons.current_dialog.empty());
  OpenZone("switchboard");
  EXPECT_EQ(status().zone, "zz_switchboard");
}

// A load in the middle of Sarah's talk counts it as heard: she is gone and the zones open.
TEST_F(OutsideInstituteTest, ALoadInMidTalkLeavesTheGroundsOpen) {
  StartAt("clk_outsideinstitutefirst");
  Click("obj_outsideinstitute_touch_monster");
  Do("until obj_int_dialog_video_skip\nclick obj_int_dialog_video_skip");
  Until("spr_character_dialog_continue");
  profile_ = state();
  StartOverIn(kRoom);
  EXPECT_TRUE(IsDone("clk_outsideinstitutefirst"));
  EXPECT_FALSE(Obj("obj_outsideinstitute_dialog_sarah"));
  EXPECT_FALSE(Obj("obj_outsideinstitute_clk_outsideinstitutefirst"));
  EXPECT_TRUE(level().character_buttons.current_dialog.empty());
  EXPECT_TRUE(CanClick("int_button_map"));
  OpenZone("fireengine");
  EXPECT_EQ(status().zone, "zz_fireengine");
}

// On a narrow screen every way in, the flowers and the collectable are within reach.
TEST_F(OutsideInstituteTest, EverythingIsInReachOnANarrowScreen) {
  screen_size_ = {1024, 768};
  StartAt("get_scissorsforrubber");
  Shot("outsideinstitute_narrow");
  for (const char* name :
       {"gzz_outsideinstitute_fireengine", "gzz_outsideinstitute_switchboard",
        "gzz_outsideinstitute_undertent", "grm_outsideinstitute_outsideterminal", "spr_bonus_42",
        "spr_bonus_43", "obj_col_9", "obj_outsideinstitute_touch_monster"}) {
    EXPECT_TRUE(CanClick(name)) << name;
  }
  Do("tap grm_outsideinstitute_outsideterminal");
  EXPECT_EQ(status().room, "rm_outsideterminal");
}

// Nothing that can be taken lies on the switchboard, whose door shuts and opens: the keepsake and
// the flowers are in reach with the door shut and once it is open, and the keepsake is taken by a
// tap then. The shut door bears only a dark plate, not a gilded figure that reads as a keepsake.
TEST_F(OutsideInstituteTest, TheKeepsakeAndTheFlowersStayInReachAsTheSwitchboardOpens) {
  screen_size_ = {1024, 768};
  StartAt("use_lightning");
  Shot("outsideinstitute_switchboard_shut");
  const std::vector<std::string> takeable = {"spr_bonus_42", "spr_bonus_43", "obj_col_9"};
  for (const std::string& name : takeable) EXPECT_TRUE(CanClick(name)) << name;

  Give({"lightning"});
  OpenZone("switchboard");
  Apply("inv_lightning", "obj_switchboard_use_lightning");
  ASSERT_TRUE(IsDone("use_lightning"));
  CloseZone();
  Shot("outsideinstitute_switchboard_opened");
  for (const std::string& name : takeable) EXPECT_TRUE(CanClick(name)) << name;
  const int found = state().collect_found[kRoom];
  Do("tap obj_col_9");
  Settle();
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(CanClick("obj_col_9"));
  EXPECT_EQ(state().collect_found[kRoom], found + 1);
}

// The patch, the glue and the brush, in that order: each enables the next, and the third takes
// the fuse piece still lying there, closes the zone and lets the water run.
TEST_F(OutsideInstituteTest, TheHoseIsMendedInThreeStepsAndTheWaterRuns) {
  SkipTo("use_rubberpiece");
  MarkDone({"get_safefuse1"}, false);
  StartIn(kRoom);
  Give({"rubberpiece", "superglue", "paintbrush"});
  OpenZone("fireengine");
  EXPECT_FALSE(CanClick("obj_fireengine_use_superglue"));
  // The glue on the bare tear is a wrong use.
  DropOn("inv_superglue", "obj_fireengine_use_rubberpiece");
  Settle();
  EXPECT_FALSE(IsDone("use_superglue"));
  EXPECT_TRUE(Holds("inv_superglue"));

  Apply("inv_rubberpiece", "obj_fireengine_use_rubberpiece");
  EXPECT_TRUE(IsDone("use_rubberpiece"));
  EXPECT_TRUE(CanClick("obj_fireengine_use_superglue"));
  EXPECT_FALSE(CanClick("obj_fireengine_use_paintbrush"));
  EXPECT_EQ(status().zone, "zz_fireengine");
  // The laid patch does not pass for a repair: the hose says that it needs glue.
  Wait(1);
  EXPECT_EQ(Caption(), "bbt_obj_fireengine_use_superglue");
  Shot("fireengine_patched");
  Apply("inv_superglue", "obj_fireengine_use_superglue");
  EXPECT_TRUE(CanClick("obj_fireengine_use_paintbrush"));
  Wait(1);
  EXPECT_EQ(Caption(), "bbt_obj_fireengine_use_paintbrush");
  // The glue lies unspread on the patch, and the hose asks for it to be spread, not for glue.
  EXPECT_EQ(Obj("anm_fireengine_glue_blob").alpha(), 1);
  EXPECT_EQ(Obj("anm_fireengine_glue_item").alpha(), 0);
  Shot("fireengine_glued");
  Click("obj_fireengine_use_paintbrush");
  Settle();
  EXPECT_EQ(Caption(), "bbt_obj_fireengine_use_paintbrush");
  EXPECT_FALSE(IsDone("use_paintbrush"));

  DropOn("inv_paintbrush", "obj_fireengine_use_paintbrush");
  // The fuse piece flies in before the hose is mended.
  EXPECT_TRUE(IsDone("get_safefuse1"));
  EXPECT_TRUE(status().locked);
  // As the hose swells with the water, the patch lies glued over the tear.
  Wait(0.8);
  ASSERT_EQ(status().zone, "zz_fireengine");
  EXPECT_FALSE(Obj("anm_fireengine_rubber_item"));
  EXPECT_EQ(Obj("spr_fireengine_patch_glued").alpha(), 1) << "the tear shows bare";
  Settle();
  EXPECT_TRUE(Holds("inv_safefuse"));
  EXPECT_TRUE(IsDone("use_gluerubberbrush"));
  EXPECT_FALSE(IsDone("use_gluerubberbrushfuseelecric"));
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(status().locked);
  EXPECT_FALSE(Obj("gzz_outsideinstitute_fireengine"));
  EXPECT_EQ(Plays("aud_rm_outsideinstitute_anim_water"), 1);
  EXPECT_EQ(Obj("anm_outsideinstitute_waterpool_2").alpha(), 1);
  EXPECT_EQ(Obj("anm_outsideinstitute_water").alpha(), 1);
  EXPECT_EQ(Obj("spr_outsideinstitute_fireengine_patch_on").alpha(), 1);
  EXPECT_EQ(Obj("spr_outsideinstitute_fireengine_glue").alpha(), 1);
  EXPECT_FALSE(Obj("spr_outsideinstitute_fireengine_patch"));
  // The monster still stands: the switchboard is not wired yet.
  EXPECT_TRUE(Obj("anm_outsideinstitute_monster"));
  Shot("outsideinstitute_water");

  Resume();
  EXPECT_FALSE(Obj("gzz_outsideinstitute_fireengine"));
  EXPECT_EQ(Obj("anm_outsideinstitute_waterpool_2").alpha(), 1);
  EXPECT_EQ(Obj("spr_outsideinstitute_fireengine_patch_on").alpha(), 1);
  EXPECT_FALSE(Obj("spr_outsideinstitute_fireengine_patch"));
  EXPECT_TRUE(Holds("inv_safefuse"));
}

// The glue and the brush are in the bar long before the patch, but their places open only in
// turn: the hint waits for the patch, then offers the glue, then the brush.
TEST_F(OutsideInstituteTest, TheHintMendsTheHoseInTurn) {
  StartAt("use_rubberpiece");
  const struct {
    const char* why;
    std::vector<std::string> done;
    std::vector<std::string> undone;
    const char* expected;
  } cases[] = {
      {"no patch yet", {}, {"get_rubberpiece"}, ""},
      {"the patch first", {}, {}, "use_rubberpiece"},
      {"the glue on the patch", {"use_rubberpiece"}, {}, "use_superglue"},
      {"the brush last", {"use_rubberpiece", "use_superglue"}, {}, "use_paintbrush"},
  };
  for (const auto& [why, done, undone, expected] : cases) {
    const auto among = [](const std::vector<std::string>& events, std::string_view event) {
      return std::ranges::find(events, event) != events.end();
    };
    const wh::IsDone is_done = [&](std::string_view event) {
      return among(done, event) || (!among(undone, event) && IsDone(std::string(event)));
    };
    EXPECT_EQ(FindHintEvent(level().game, is_done, "zz_fireengine"), expected) << why;
  }
}

// Inside the fire engine, with the patch laid, the hint lands on the patch and lights the glue
// in the bar.
TEST_F(OutsideInstituteTest, TheHintInTheFireEngineLightsTheGlue) {
  SkipTo("use_superglue");
  StartIn(kRoom);
  Give({"superglue", "paintbrush"});
  OpenZone("fireengine");
  level().interface.ButtonHintReload(0);
  Do("wait 2\nclick obj_int_button_hint_button\nwait 1.1");
  const Object comet = Obj("fx_hint_place_zz_fireengine");
  ASSERT_TRUE(comet);
  EXPECT_EQ(comet.AbsolutePos(), Obj("obj_fireengine_use_superglue").AbsolutePos());
  EXPECT_TRUE(Obj("pfx_hint_inv_superglue"));
  EXPECT_FALSE(Obj("pfx_hint_inv_paintbrush"));
}

// With the switchboard wired already, the mended hose brings the monster down: the video, then
// Carter's pass and the way to the door.
TEST_F(OutsideInstituteTest, TheLastRepairBringsTheMonsterDown) {
  SkipTo("use_paintbrush");
  MarkDone({"win_switchboard", "use_fuseelecric"});
  StartIn(kRoom);
  Give({"paintbrush"});
  OpenZone("fireengine");
  mixer_.played.clear();
  DropOn("inv_paintbrush", "obj_fireengine_use_paintbrush");
  Do("until obj_int_dialog_video_skip");
  EXPECT_TRUE(IsDone("use_gluerubberbrushfuseelecric"));
  EXPECT_TRUE(IsDone("get_carterpass"));
  EXPECT_TRUE(Heard("aud_vid_fallendown_mus"));
  // The fuse piece was taken before: nothing more is given.
  EXPECT_EQ(Plays("aud_game_take_stuff"), 0);
  Do("click obj_int_dialog_video_skip");
  Settle();
  EXPECT_FALSE(status().locked);
  EXPECT_TRUE(Holds("inv_carterpass"));
  EXPECT_EQ(Caption(), "bbt_outsideinstitute_after_vid_fallendown");
  EXPECT_FALSE(Obj("anm_outsideinstitute_monster"));
  EXPECT_FALSE(Obj("obj_outsideinstitute_touch_monster"));
  EXPECT_EQ(Obj("anm_outsideinstitute_monster_2").alpha(), 1);
  EXPECT_EQ(Obj("anm_outsideinstitute_water").alpha(), 0) << "the hose sprays on for good";
  EXPECT_TRUE(CanClick("gzz_outsideinstitute_institutedoor"));
  Shot("outsideinstitute_fallen");

  Resume();
  EXPECT_FALSE(Obj("anm_outsideinstitute_monster"));
  EXPECT_EQ(Obj("anm_outsideinstitute_monster_2").alpha(), 1);
  EXPECT_EQ(Obj("anm_outsideinstitute_water").alpha(), 0) << "the hose sprays on after a load";
  EXPECT_TRUE(Holds("inv_carterpass"));
  OpenZone("institutedoor");
  EXPECT_EQ(status().zone, "zz_institutedoor");
  Shot("outsideinstitute_institutedoor");
}

// A load between the repairs and the video: the next entry plays it.
TEST_F(OutsideInstituteTest, AFallCutShortByALoadPlaysOnTheNextEntry) {
  SkipTo("use_gluerubberbrushfuseelecric");
  StartIn("rm_outsideterminal");
  Click("grm_outsideterminal_outsideinstitute");
  Wait(1.2);
  EXPECT_EQ(status().room, kRoom);
  EXPECT_TRUE(status().busy);
  EXPECT_TRUE(IsDone("use_gluerubberbrushfuseelecric"));
  Settle();
  EXPECT_TRUE(Heard("aud_vid_fallendown_mus"));
  EXPECT_FALSE(status().locked);
  EXPECT_TRUE(Holds("inv_carterpass"));
  EXPECT_TRUE(CanClick("gzz_outsideinstitute_institutedoor"));
}

// The grounds played before the monster was met: the fall leaves the first click to the whole
// grounds, whose hint leads there, and Sarah's end gives the door's gate its click.
TEST_F(OutsideInstituteTest, TheMonsterMetOnlyAfterItFellStillOpensTheZones) {
  SkipTo("use_lvl3torrespass");
  MarkDone({"clk_outsideinstitutefirst"}, false);
  StartIn(kRoom);
  EXPECT_FALSE(Obj("obj_outsideinstitute_touch_monster"));
  EXPECT_EQ(level().game.hint.at("clk_outsideinstitutefirst").use_place,
            "obj_outsideinstitute_clk_outsideinstitutefirst");
  // A pass dropped on the door still opens it.
  DropOn("inv_lvl3torrespass", "gzz_outsideinstitute_institutedoor");
  Settle();
  EXPECT_EQ(status().zone, "zz_institutedoor");
  CloseZone();
  Play({"clk_outsideinstitutefirst"});
  Until("spr_character_dialog_skip");
  Click("spr_character_dialog_skip");
  Settle();
  OpenZone("institutedoor");
  EXPECT_EQ(status().zone, "zz_institutedoor");
}

// The scissors shut the door on the way out; the lightning opens it, the screwdriver the panel,
// and the fuse, the meter and the gloves in any order bring up the wires.
TEST_F(OutsideInstituteTest, TheSwitchboardTakesItsPartsInTurn) {
  SkipTo("get_scissorsforrubber");
  StartIn(kRoom);
  OpenZone("switchboard");
  Shot("switchboard_open");
  Play({"get_scissorsforrubber"});
  EXPECT_TRUE(Holds("inv_scissorsforrubber"));
  EXPECT_EQ(Caption(), "bbt_switchboard_after_anim_wind");
  EXPECT_EQ(Obj("spr_outsideinstitute_switchboard_closed").alpha(), 1);
  EXPECT_FALSE(Obj("spr_outsideinstitute_switchboard_scissors"));
  // The shut door answers with what it waits for.
  Click("obj_switchboard_use_lightning");
  Settle();
  EXPECT_EQ(Caption(), "bbt_obj_switchboard_use_lightning");

  Give({"lightning", "lvl3screwdriver", "electricmeter", "rubbergloves"});
  // The meter before the screwdriver is a wrong use.
  Apply("inv_lightning", "obj_switchboard_use_lightning");
  EXPECT_TRUE(IsDone("use_lightning"));
  EXPECT_FALSE(CanClick("obj_switchboard_use_electricmeter"));
  Apply("inv_rubbergloves", "obj_switchboard_use_rubbergloves");
  EXPECT_FALSE(IsDone("use_lvl3glovesscrew"));
  Apply("inv_lvl3screwdriver", "obj_switchboard_use_lvl3screwdriver");
  EXPECT_TRUE(IsDone("use_lvl3glovesscrew"));
  EXPECT_FALSE(Obj("anm_switchboard_panel_screw"));
  Apply("inv_electricmeter", "obj_switchboard_use_electricmeter");
  EXPECT_EQ(Obj("spr_outsideinstitute_switchboard_electricmeter").alpha(), 1);
  EXPECT_EQ(Obj("obj_switchboard_game").alpha(), 0);
  Shot("switchboard_panel_off");

  Resume();
  OpenZone("switchboard");
  EXPECT_FALSE(Obj("anm_switchboard_panel_screw"));
  EXPECT_TRUE(CanClick("obj_switchboard_use_safefuse"));
  EXPECT_FALSE(Obj("obj_switchboard_use_electricmeter"));
  EXPECT_EQ(Obj("spr_outsideinstitute_switchboard_rubbergloves").alpha(), 1);
}

// What goes behind the shut door, or behind the panel before its screws are out, says what is in
// the way, rather than that it does not work there.
TEST_F(OutsideInstituteTest, PartsHeldToTheShutSwitchboardSayWhatStandsInTheWay) {
  SkipTo("use_lightning");
  StartIn(kRoom);
  OpenZone("switchboard");
  Give({"rubbergloves", "lvl3screwdriver", "electricmeter"});
  const auto door = Obj("obj_switchboard_use_lightning").AbsolutePos();
  for (const char* item : {"inv_rubbergloves", "inv_lvl3screwdriver", "inv_electricmeter"}) {
    Drag(item, Name("{} {}", door.x, door.y));
    Settle();
    EXPECT_EQ(Caption(), "bbt_obj_switchboard_use_lightning") << item;
    EXPECT_TRUE(Holds(item)) << item;
  }
  // Behind the opened door the panel covers the meter's place, and the meter held there hears
  // that the panel is screwed on.
  Give({"lightning"});
  Play({"use_lightning"});
  const auto meter = Obj("obj_switchboard_use_electricmeter").AbsolutePos();
  Drag("inv_electricmeter", Name("{} {}", meter.x, meter.y));
  Settle();
  Wait(0.5);
  EXPECT_EQ(Caption(), "bbt_obj_switchboard_use_lvl3screwdriver");
  EXPECT_TRUE(Holds("inv_electricmeter"));
}

// Behind the open door, the meter or the fuse held to the wires or to the door beside them is
// told where it goes, rather than that it does not work there.
TEST_F(OutsideInstituteTest, TheMeterAndTheFuseHeldBesideTheirPlacesAreToldWhereTheyGo) {
  SkipTo("use_safefuse");
  StartIn(kRoom);
  OpenZone("switchboard");
  Give({"electricmeter"});
  MarkDone({"use_electricmeter"}, false);
  for (const char* item : {"safefuse", "electricmeter"}) {
    for (const char* beside : {"obj_switchboard_wires_look", "obj_switchboard_door_leaf"}) {
      SCOPED_TRACE(Name("{} on {}", item, beside));
      level().interface.BBTHide();
      Wait(1);
      const auto at = Obj(beside).AbsolutePos();
      Drag(Name("inv_{}", item), Name("{} {}", at.x, at.y));
      Settle();
      Wait(0.5);
      EXPECT_EQ(Caption(), Name("bbt_obj_switchboard_use_{}", item));
      EXPECT_TRUE(Holds(Name("inv_{}", item)));
    }
  }
}

TEST_F(OutsideInstituteTest, TheLastOfTheFuseTheMeterAndTheGlovesBringsUpTheWires) {
  SkipTo("use_safefuse");
  StartIn(kRoom);
  OpenZone("switchboard");
  Give({"electricmeter"});
  MarkDone({"use_electricmeter"}, false);
  ASSERT_TRUE(Holds("inv_safefuse"));
  Apply("inv_safefuse", "obj_switchboard_use_safefuse");
  EXPECT_TRUE(IsDone("use_safefuse"));
  EXPECT_FALSE(Holds("inv_safefuse"));
  EXPECT_EQ(Obj("obj_switchboard_game").alpha(), 0);
  Apply("inv_electricmeter", "obj_switchboard_use_electricmeter");
  EXPECT_TRUE(IsDone("use_electricmeter"));
  EXPECT_EQ(Obj("obj_switchboard_game").alpha(), 1);
  EXPECT_TRUE(Obj("obj_switchboard_game").input());
  EXPECT_EQ(Obj("spr_outsideinstitute_switchboard_mmg_start").alpha(), 1);
  EXPECT_FALSE(Obj("obj_switchboard_gloves"));

  Resume();
  OpenZone("switchboard");
  EXPECT_EQ(Obj("anm_switchboard_fuse").alpha(), 1);
  EXPECT_EQ(Obj("obj_switchboard_game").alpha(), 1);
  EXPECT_FALSE(Obj("obj_switchboard_use_safefuse"));
}

// What waits for an item says which, with input locked until its shake has played; the broken
// meter speaks of the fuse.
TEST_F(OutsideInstituteTest, ThingsThatWaitSayWhatTheyWaitFor) {
  SkipTo("use_safefuse");
  MarkDone({"use_rubbergloves", "use_superglue"}, false);
  StartIn(kRoom);
  struct Case {
    const char* zone;
    const char* area;
    const char* remark;
  };
  for (const Case& c :
       {Case{"switchboard", "obj_switchboard_use_safefuse", "obj_switchboard_use_safefuse"},
        Case{"switchboard", "obj_switchboard_use_electricmeter", "obj_switchboard_use_safefuse"},
        Case{"switchboard", "obj_switchboard_use_rubbergloves", "obj_switchboard_use_rubbergloves"},
        Case{"fireengine", "obj_fireengine_use_superglue", "obj_fireengine_use_superglue"}}) {
    OpenZone(c.zone);
    Click(c.area);
    EXPECT_TRUE(status().locked) << c.area;
    Settle();
    EXPECT_FALSE(status().locked) << c.area;
    EXPECT_EQ(Caption(), Name("bbt_{}", c.remark)) << c.area;
    CloseZone();
  }
}

TEST_F(OutsideInstituteTest, HalfAFuseIsNoFuse) {
  SkipTo("use_safefuse");
  MarkDone({"get_safefuse2"}, false);
  StartIn(kRoom);
  OpenZone("switchboard");
  ASSERT_TRUE(Holds("inv_safefuse"));
  DropOn("inv_safefuse", "obj_switchboard_use_safefuse");
  Settle();
  EXPECT_FALSE(IsDone("use_safefuse"));
  EXPECT_TRUE(Holds("inv_safefuse"));
  EXPECT_TRUE(CanClick("obj_switchboard_use_safefuse"));
}

// The cloth comes off; the three signs in any order open the boxes on the search, and the
// handle makes the screwdriver, which is taken at once.
TEST_F(OutsideInstituteTest, UnderTheTentTheSignsOpenTheBoxesAndTheHandleGivesTheScrewdriver) {
  SkipTo("clk_removetent");
  StartIn(kRoom);
  OpenZone("undertent");
  Shot("undertent_closed");
  // The blade on the shelf shows only once the cloth is off, when it can be handled.
  EXPECT_EQ(Obj("obj_undertent_screwdriver_look").alpha(), 0);
  Play({"clk_removetent"});
  EXPECT_FALSE(Obj("spr_outsideinstitute_undertent_closed"));
  EXPECT_EQ(Obj("obj_undertent_screwdriver_look").alpha(), 1);
  // The grounds show the boxes' things only once the close-up has opened the boxes.
  constexpr char kThingsInTheGrounds[] = "spr_outsideinstitute_undertent_mho_object";
  EXPECT_EQ(Obj(kThingsInTheGrounds).alpha(), 0);
  Shot("undertent_boxes");
  Click("obj_undertent_use_screwdriverhandle");
  Settle();
  EXPECT_EQ(Caption(), "bbt_obj_undertent_use_screwdriverhandle");
  Click("obj_undertent_touch_labsign2");
  Settle();
  EXPECT_EQ(Caption(), "bbt_obj_undertent_use_labsign");

  Give({"screwdriverhandle", "labsign1", "labsign2", "labsign3"});
  Apply("inv_labsign3", "obj_undertent_use_labsign3");
  EXPECT_FALSE(Obj("obj_undertent_touch_labsign3"));
  Apply("inv_labsign1", "obj_undertent_use_labsign1");
  EXPECT_FALSE(Obj("obj_undertent_touch_labsign1_2"));
  EXPECT_EQ(Obj("obj_undertent_miniho").alpha(), 0);
  mixer_.played.clear();
  DropOn("inv_labsign2", "obj_undertent_use_labsign2");
  Wait(1.2);
  EXPECT_FALSE(IsDone("use_labsign2"));
  Settle();
  EXPECT_TRUE(IsDone("use_labsign2"));
  EXPECT_EQ(Plays("aud_zz_undertent_open_all_boxes"), 1);
  EXPECT_EQ(Obj("obj_undertent_miniho").alpha(), 1);
  EXPECT_EQ(Obj("obj_undertent_miniho_silhoettes").pos().y, 203);
  EXPECT_FALSE(Obj("obj_undertent_boxes_overlap"));
  EXPECT_EQ(Obj(kThingsInTheGrounds).alpha(), 1);
  EXPECT_EQ(Obj("anm_undertent_screwdriver").parent(), "obj_undertent_miniho");
  Shot("undertent_search");

  Apply("inv_screwdriverhandle", "obj_undertent_use_screwdriverhandle");
  EXPECT_TRUE(IsDone("get_lvl3screwdriver"));
  EXPECT_TRUE(Holds("inv_lvl3screwdriver"));
  EXPECT_FALSE(Obj("spr_outsideinstitute_undertent_screwdriverpart"));
  // The reagent is still to be found: the zone stays open, and so does its gate.
  EXPECT_EQ(status().zone, "zz_undertent");
  CloseZone();
  EXPECT_TRUE(CanClick("gzz_outsideinstitute_undertent"));

  Resume();
  OpenZone("undertent");
  EXPECT_EQ(Obj("obj_undertent_miniho").alpha(), 1);
  EXPECT_FALSE(Obj("obj_undertent_boxes_overlap"));
  EXPECT_EQ(Obj(kThingsInTheGrounds).alpha(), 1);
  EXPECT_TRUE(Holds("inv_lvl3screwdriver"));
}

// A load between the search's win and the reagent's click: the reagent is in the bar, the panel
// gone, and the handle's place takes the handle.
TEST_F(OutsideInstituteTest, AReagentWonBeforeALoadIsHeldAfterIt) {
  SkipTo("use_screwdriverhandle");
  MarkDone(
      {"use_labsign1", "use_labsign2", "use_labsign3", "win_undertent", "get_explosivereagent"});
  StartIn(kRoom);
  EXPECT_TRUE(Holds("inv_explosivereagent"));
  OpenZone("undertent");
  EXPECT_FALSE(Obj("obj_undertent_miniho"));
  EXPECT_EQ(Obj("anm_undertent_screwdriver").parent(), "obj_undertent_inside");
  EXPECT_EQ(Obj("obj_undertent_screwdriver_look").alpha(), 1);
  EXPECT_EQ(level().game.hint.at("use_screwdriverhandle").use_place,
            "obj_undertent_use_screwdriverhandle");
  Give({"screwdriverhandle"});
  Apply("inv_screwdriverhandle", "obj_undertent_use_screwdriverhandle");
  // The second of the two takes empties the zone.
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_outsideinstitute_undertent"));
}

}  // namespace
}  // namespace wh
