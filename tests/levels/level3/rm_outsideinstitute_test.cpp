#include <string>
#include <vector>

#include "game/core/level.h"
#include "game/mechanics/character_buttons.h"
#include "levels/level3/grounds_test.h"

namespace wh {
namespace {

constexpr char kRoom[] = "rm_outsideinstitute";

class OutsideInstituteTest : public GroundsTest {
 protected:
  // Meets the monster and hears Sarah out, by the skip.
  [[maybe_unused]] void MeetTheMonster() {
    Click("obj_outsideinstitute_touch_monster");
    Do("until obj_int_dialog_video_skip\nclick obj_int_dialog_video_skip");
    Until("spr_character_dialog_skip");
    Click("spr_character_dialog_skip");
    Settle();
  }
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
  Apply("inv_superglue", "obj_fireengine_use_superglue");
  EXPECT_TRUE(CanClick("obj_fireengine_use_paintbrush"));

  DropOn("inv_paintbrush", "obj_fireengine_use_paintbrush");
  // The fuse piece flies in before the hose is mended.
  EXPECT_TRUE(IsDone("get_safefuse1"));
  EXPECT_TRUE(status().locked);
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
  EXPECT_TRUE(CanClick("gzz_outsideinstitute_institutedoor"));
  Shot("outsideinstitute_fallen");

  Resume();
  EXPECT_FALSE(Obj("anm_outsideinstitute_monster"));
  EXPECT_EQ(Obj("anm_outsideinstitute_monster_2").alpha(), 1);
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

}  // namespace
}  // namespace wh
