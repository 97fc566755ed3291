#include <string>
#include <vector>

#include "game/core/level.h"
#include "game/core/saved_state.h"
#include "game/interface/inventory/inventory_bar.h"
#include "game/mechanics/character_buttons.h"
#include "levels/level3/level3_test.h"

namespace wh {
namespace {

constexpr char kZozadi[] = "obj_underdome_dialog_zozadi";

class UnderDomeTest : public Level3Test {
 protected:
  UnderDomeTest() { StandIn("rm_outsideinstitute", "underdome"); }

  void StartAt(std::string_view event) {
    SkipTo(event);
    StartIn("rm_underdome");
  }
  int Plays(std::string_view sound) {
    return static_cast<int>(std::ranges::count_if(mixer_.played, [&](const auto& played) {
      return played.id.find(sound) != std::string::npos;
    }));
  }
  // Drops without waiting for what follows, once the bar has brought the item into view.
  void DropOn(const std::string& item, std::string_view target) {
    const auto& bar = *level().Find<InventoryBar>();
    for (int left = 10; left > 0 && !bar.ArrowTowards(item).empty(); --left) {
      Do("tap " + bar.ArrowTowards(item));
    }
    Do(Name("drag {} to {}", item, target));
  }
  void SkipVideo() {
    Do("until obj_int_dialog_video_skip\nclick obj_int_dialog_video_skip\nwait 1.2");
  }
  const std::string& Dialog() { return level().character_buttons.current_dialog; }
  Layout Code() { return state().played().records["win_computers"].state; }
  void Press(int key) {
    Click(Name("spr_computers_button_{}", key));
    Settle();
  }
  std::string Hint(const std::string& event) { return level().game.hint.at(event).use_place; }
  bool Blocked(const std::string& room) { return level().game.map_rooms.at(room).blocked; }
};

TEST_F(UnderDomeTest, TheFirstVisitOpensTheHallOnTheMap) {
  StartAt("opn_underdome");
  Shot("underdome");
  EXPECT_TRUE(IsDone("opn_underdome"));
  EXPECT_EQ(Caption(), "bbt_underdome_open");
  EXPECT_EQ(state().global_task_first, 23);
  EXPECT_TRUE(level().game.map_rooms.at("rm_underdome").opened);
}


// On both screens every way in, the shield, the flower and the collectable are within reach.
class UnderDomeScreenTest : public UnderDomeTest, public testing::WithParamInterface<Vec2> {};

TEST_P(UnderDomeScreenTest, EverythingIsInReach) {
  screen_size_ = GetParam();
  StartAt("use_evidence");
  Shot(Name("underdome_{}", screen_size_.x));
  for (const char* name : {"gzz_underdome_computers", "spr_underdome_policeshield",
                           "grm_underdome_outsideinstitute", "spr_bonus_44", "obj_col_7",
                           "obj_underdome_zozadi_bbt", "obj_underdome_use_evidence"}) {
    EXPECT_TRUE(CanClick(name)) << name;
  }
  Do("tap gzz_underdome_computers");
  Shot(Name("computers_{}", screen_size_.x));
  for (const char* name : {"obj_computers_electrospear", "spr_computers_goldentriangle",
                           "obj_computers_use_pushbutton"}) {
    EXPECT_TRUE(CanClick(name)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, UnderDomeScreenTest,
                         testing::Values(Vec2{1366, 768}, Vec2{1024, 768}));

// The first click plays the meeting, and Zozadi speaks; only the dialog's buttons take clicks.
TEST_F(UnderDomeTest, TheFirstClickPlaysTheMeetingAndZozadiSpeaks) {
  StartAt("clk_underdomefirst");
  EXPECT_FALSE(CanClick("obj_underdome_use_evidence"));
  Click("obj_underdome_clk_underdomefirst");
  EXPECT_TRUE(IsDone("clk_underdomefirst"));
  EXPECT_FALSE(Obj("obj_underdome_clk_underdomefirst_2"));
  SkipVideo();
  EXPECT_EQ(Plays("aud_scare_8_mus"), 1);
  Until("spr_character_dialog_continue");
  EXPECT_EQ(Caption(), "bbt_dlg_zozadi_phrase_1");
  EXPECT_EQ(Dialog(), kZozadi);
  EXPECT_EQ(Obj(kZozadi).alpha(), 1);
  Shot("underdome_dialog_1");

  // A gate clicked in mid-dialog leads nowhere, and the talk goes on.
  for (const char* gate : {"grm_underdome_outsideinstitute", "gzz_underdome_computers"}) {
    EXPECT_FALSE(CanClick(gate)) << gate;
    const Vec2 at = Obj(gate).AbsolutePos();
    Do(Name("click {} {}", at.x, at.y));
  }
  Wait(1);
  EXPECT_EQ(status().room, "rm_underdome");
  EXPECT_EQ(Caption(), "bbt_dlg_zozadi_phrase_1");

  Click("spr_character_dialog_continue");
  Wait(0.6);
  EXPECT_EQ(Caption(), "bbt_dlg_zozadi_phrase_2");
  EXPECT_FALSE(Obj("vid_underdome_dialog_zozadi_lipsync1"));
  // The first line's time does not count after the continue.
  Wait(5.6 - 0.6 - 0.2);
  EXPECT_EQ(Caption(), "bbt_dlg_zozadi_phrase_2");
  Wait(0.6);
  Settle();
  EXPECT_EQ(Caption(), "bbt_underdome_after_dialog_1");
  EXPECT_TRUE(Dialog().empty());
  EXPECT_FALSE(status().locked);
  EXPECT_TRUE(CanClick("obj_underdome_use_evidence"));
  Do("tap gzz_underdome_computers");
  EXPECT_EQ(status().zone, "zz_computers");
}

TEST_F(UnderDomeTest, SkippingZozadiInHisLineDeletesItsLipSync) {
  StartAt("clk_underdomefirst");
  Click("obj_underdome_clk_underdomefirst_2");
  SkipVideo();
  Until("spr_character_dialog_skip");
  EXPECT_TRUE(Obj("vid_underdome_dialog_zozadi_lipsync1").playing());
  Click("spr_character_dialog_skip");
  Settle();
  EXPECT_FALSE(Obj("vid_underdome_dialog_zozadi_lipsync1"));
  EXPECT_EQ(Caption(), "bbt_underdome_after_dialog_1");
  EXPECT_TRUE(Dialog().empty());
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(Obj("anm_underdome_dialog_zozadi_head").alpha(), 1);
  EXPECT_TRUE(CanClick("obj_underdome_use_evidence"));
}

// Picking the shield up first starts the meeting; picking it up afterwards starts nothing.
TEST_F(UnderDomeTest, TheShieldTakenFirstStartsTheMeeting) {
  StartAt("clk_underdomefirst");
  Click("spr_underdome_policeshield");
  EXPECT_TRUE(IsDone("get_policeshield"));
  EXPECT_TRUE(IsDone("clk_underdomefirst"));
  SkipVideo();
  Until("spr_character_dialog_skip");
  EXPECT_TRUE(Holds("inv_policeshield"));
  EXPECT_EQ(Plays("aud_game_take_stuff"), 1);
}

TEST_F(UnderDomeTest, TheShieldTakenLaterIsOnlyTaken) {
  StartAt("use_evidence");
  Click("spr_underdome_policeshield");
  Settle();
  EXPECT_TRUE(Holds("inv_policeshield"));
  EXPECT_FALSE(Obj("spr_underdome_policeshield"));
  EXPECT_FALSE(Obj("gfx_underdome_policeshield"));
  EXPECT_EQ(status().room, "rm_underdome");
  EXPECT_TRUE(Dialog().empty());
}

// Zozadi takes no evidence before he has come, even dropped where he will stand.
TEST_F(UnderDomeTest, TheEvidenceWaitsForZozadi) {
  StartAt("clk_underdomefirst");
  ASSERT_TRUE(Holds("inv_evidence"));
  Apply("inv_evidence", "860 430");
  EXPECT_FALSE(IsDone("use_evidence"));
  EXPECT_TRUE(Holds("inv_evidence"));
  EXPECT_EQ(Caption(), "bbt_wrongapply");
}

}  // namespace
}  // namespace wh
