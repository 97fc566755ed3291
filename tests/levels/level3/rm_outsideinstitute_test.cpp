#include <string>
#include <vector>

#include "game/core/level.h"
#include "game/mechanics/character_buttons.h"
#include "levels/level3/level3_test.h"

namespace wh {
namespace {

constexpr char kRoom[] = "rm_outsideinstitute";

class OutsideInstituteTest : public Level3Test {
 protected:
  OutsideInstituteTest() {
    // The square and the hall under the dome are bare here, without their gate lights.
    for (const char* name :
         {"grm_outsideterminal_evacuationcamp_focus", "grm_outsideterminal_terminal_focus",
          "grm_underdome_outsideinstitute_focus"}) {
      AllowUnknown(name);
    }
    StandIn("rm_outsideterminal", "outsideinstitute");
    StandIn("rm_underdome", "outsideinstitute");
  }
  void StartAt(std::string_view event) {
    SkipTo(event);
    StartIn(kRoom);
  }
  void OpenZone(std::string_view zone) { Do(Name("tap gzz_outsideinstitute_{}", zone)); }
  // Meets the monster and hears Sarah out, by the skip.
  [[maybe_unused]] void MeetTheMonster() {
    Click("obj_outsideinstitute_touch_monster");
    Do("until obj_int_dialog_video_skip\nclick obj_int_dialog_video_skip");
    Until("spr_character_dialog_skip");
    Click("spr_character_dialog_skip");
    Settle();
  }
  const MapRoom& OnMap() { return level().game.map_rooms.at(kRoom); }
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

}  // namespace
}  // namespace wh
