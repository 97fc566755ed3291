#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/services/cursors.h"
#include "game/core/level.h"
#include "game/core/saved_state.h"
#include "game/interface/inventory/inventory_bar.h"
#include "game/mechanics/character_buttons.h"
#include "game/mechanics/cursor_kinds.h"
#include "levels/level3/level3_test.h"

namespace wh {
namespace {

constexpr char kZozadi[] = "obj_underdome_dialog_zozadi";

class UnderDomeTest : public Level3Test {
 protected:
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
  for (const char* name :
       {"gzz_underdome_computers", "spr_underdome_policeshield", "grm_underdome_outsideinstitute",
        "spr_bonus_44", "obj_col_7", "obj_underdome_zozadi_bbt", "obj_underdome_use_evidence"}) {
    EXPECT_TRUE(CanClick(name)) << name;
  }
  Do("tap gzz_underdome_computers");
  Shot(Name("computers_{}", screen_size_.x));
  for (const char* name : {"obj_computers_electrospear", "spr_computers_goldentriangle",
                           "obj_computers_use_pushbutton"}) {
    EXPECT_TRUE(CanClick(name)) << name;
  }
}

TEST_P(UnderDomeScreenTest, TheTalkKeepsItsButtonsInReach) {
  screen_size_ = GetParam();
  StartAt("clk_underdomefirst");
  Click("obj_underdome_clk_underdomefirst_2");
  SkipVideo();
  Until("spr_character_dialog_continue");
  Shot(Name("underdome_dialog_1_{}", screen_size_.x));
  EXPECT_TRUE(CanClick("spr_character_dialog_skip"));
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
  Wait(7);
  Shot("vid_meeting");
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

// In the first talk Zozadi's lip-sync plays over his head; in the second it takes the head's place.
TEST_F(UnderDomeTest, OnlyTheSecondTalkHidesZozadisHeadUnderHisLipSync) {
  StartAt("clk_underdomefirst");
  Click("obj_underdome_clk_underdomefirst_2");
  SkipVideo();
  Until("spr_character_dialog_continue");
  EXPECT_TRUE(Obj("vid_underdome_dialog_zozadi_lipsync1").playing());
  EXPECT_EQ(Obj("anm_underdome_dialog_zozadi_head").alpha(), 1);
  Click("spr_character_dialog_skip");
  Settle();

  DropOn("inv_evidence", "obj_underdome_use_evidence");
  Until("spr_character_dialog_continue");
  EXPECT_TRUE(Obj("vid_underdome_dialog_zozadi_lipsync2").playing());
  EXPECT_EQ(Obj("anm_underdome_dialog_zozadi_head").alpha(), 0);
  Click("spr_character_dialog_continue");
  Wait(0.6);
  EXPECT_EQ(Obj("anm_underdome_dialog_zozadi_head").alpha(), 1);
  Click("spr_character_dialog_continue");
  Wait(0.6);
  EXPECT_TRUE(Obj("vid_underdome_dialog_zozadi_lipsync3").playing());
  EXPECT_EQ(Obj("anm_underdome_dialog_zozadi_head").alpha(), 0);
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

// The evidence makes Zozadi talk again; then he holds out the code number, and no item can be used
// in the hall until it is taken.
TEST_F(UnderDomeTest, TheEvidenceMakesZozadiHoldOutTheCode) {
  StartAt("use_evidence");
  Give({"pushbutton"});
  DropOn("inv_evidence", "obj_underdome_use_evidence");
  Wait(0.2);
  EXPECT_TRUE(status().locked);
  EXPECT_FALSE(Holds("inv_evidence"));
  Until("spr_character_dialog_continue");
  EXPECT_TRUE(IsDone("use_evidence"));
  EXPECT_EQ(Caption(), "bbt_dlg_zozadi_phrase_3");
  EXPECT_TRUE(Obj("vid_underdome_dialog_zozadi_lipsync2").playing());
  EXPECT_EQ(Obj("vid_underdome_dialog_zozadi_lipsync2").parent(),
            "obj_underdome_dialog_zozadi_head");
  EXPECT_FALSE(CanClick("grm_underdome_outsideinstitute"));
  Shot("underdome_dialog_2");
  Click("spr_character_dialog_continue");
  Wait(0.6);
  EXPECT_EQ(Caption(), "bbt_dlg_zozadi_phrase_4");
  EXPECT_FALSE(Obj("vid_underdome_dialog_zozadi_lipsync2"));
  Click("spr_character_dialog_continue");
  Wait(0.6);
  EXPECT_EQ(Caption(), "bbt_dlg_zozadi_phrase_5");
  Click("spr_character_dialog_continue");
  Wait(1.5);
  Settle();
  EXPECT_EQ(Caption(), "bbt_underdome_after_dialog_2");
  EXPECT_EQ(Plays("aud_dlg_take_paper_zozadi"), 1);
  EXPECT_EQ(Dialog(), kZozadi);
  EXPECT_FALSE(Obj("anm_underdome_dialog_zozadi_body"));
  EXPECT_TRUE(CanClick("spr_underdome_codenumber"));
  Shot("underdome_code_held");

  Apply("inv_pushbutton", "gzz_underdome_computers");
  EXPECT_EQ(status().zone, "");
  EXPECT_EQ(Plays("aud_game_use_stuff_wrong"), 1);
  // Coming back does not lift the refusal.
  Do("tap grm_underdome_outsideinstitute\ntap grm_outsideinstitute_underdome");
  EXPECT_EQ(Dialog(), kZozadi);
  Apply("inv_pushbutton", "gzz_underdome_computers");
  EXPECT_EQ(status().zone, "");

  Click("spr_underdome_codenumber");
  Wait(0.3);
  EXPECT_TRUE(status().locked);
  EXPECT_TRUE(Dialog().empty());
  Settle();
  EXPECT_TRUE(IsDone("get_codenumber"));
  EXPECT_TRUE(Holds("inv_codenumber"));
  EXPECT_FALSE(Obj(kZozadi));
  Apply("inv_pushbutton", "gzz_underdome_computers");
  EXPECT_EQ(status().zone, "zz_computers");
}

// Zozadi holding out the code number keeps the items back in the hall alone. A player who skips
// his talk and walks off to the computers and on to the terminal can go on there as the hints
// lead, and takes the code from him on coming back.
TEST_F(UnderDomeTest, ZozadiHoldingOutTheCodeKeepsItemsBackInTheHallAlone) {
  StartAt("use_evidence");
  Give({"pushbutton"});
  DropOn("inv_evidence", "obj_underdome_use_evidence");
  Until("spr_character_dialog_skip");
  Click("spr_character_dialog_skip");
  Settle();
  ASSERT_EQ(Dialog(), kZozadi);
  Play({"get_goldentriangle", "use_pushbutton", "use_goldentriangle"});
  EXPECT_TRUE(IsDone("get_electrospear"));
  EXPECT_EQ(Dialog(), kZozadi);
  Play({"get_codenumber"});
  EXPECT_TRUE(Dialog().empty());
}

// A skip ends the talk as its end does: the paper comes out, and Zozadi holds it out, also after a
// load.
TEST_F(UnderDomeTest, TheSecondTalkSkippedStillHandsOverTheCode) {
  StartAt("use_evidence");
  DropOn("inv_evidence", "obj_underdome_use_evidence");
  Until("spr_character_dialog_skip");
  Click("spr_character_dialog_skip");
  Wait(0.1);
  EXPECT_TRUE(status().locked);
  EXPECT_FALSE(Obj("vid_underdome_dialog_zozadi_lipsync2"));
  Settle();
  EXPECT_EQ(Caption(), "bbt_underdome_after_dialog_2");
  EXPECT_EQ(Plays("aud_dlg_take_paper_zozadi"), 1);
  EXPECT_EQ(Dialog(), kZozadi);
  EXPECT_FALSE(status().locked);
  EXPECT_TRUE(CanClick("spr_underdome_codenumber"));

  MarkDone({"use_evidence"});
  StartOverIn("rm_underdome");
  EXPECT_EQ(Dialog(), kZozadi);
  EXPECT_FALSE(Obj("vid_underdome_dialog_zozadi_lipsync3"));
  EXPECT_EQ(Obj("anm_underdome_dialog_zozadi_body_2").alpha(), 1);
  Play({"get_codenumber"});
  EXPECT_TRUE(Dialog().empty());
  EXPECT_FALSE(Obj(kZozadi));
}

// A load after the meeting's start shows the hall as the first talk leaves it, without the video.
TEST_F(UnderDomeTest, ALoadInTheMeetingComesBackAfterTheTalk) {
  StartAt("clk_underdomefirst");
  Click("obj_underdome_clk_underdomefirst");
  Wait(1);
  MarkDone({"clk_underdomefirst"});
  StartOverIn("rm_underdome");
  EXPECT_FALSE(CanClick("obj_int_dialog_video_skip"));
  EXPECT_TRUE(Dialog().empty());
  EXPECT_EQ(Obj(kZozadi).alpha(), 1);
  EXPECT_FALSE(Obj("vid_underdome_dialog_zozadi_lipsync1"));
  EXPECT_TRUE(CanClick("obj_underdome_use_evidence"));
  Do("tap gzz_underdome_computers");
  EXPECT_EQ(status().zone, "zz_computers");
}

// A load in the middle of the second talk, or of the helmet's video, comes back after it: Zozadi
// holds out the code, or the monster is in the hall, and neither the talk nor the video plays
// again.
TEST_F(UnderDomeTest, ALoadInTheSecondTalkComesBackAfterIt) {
  StartAt("use_evidence");
  DropOn("inv_evidence", "obj_underdome_use_evidence");
  Until("spr_character_dialog_continue");
  Resume();
  EXPECT_EQ(status().room, "rm_underdome");
  EXPECT_FALSE(CanClick("spr_character_dialog_continue"));
  EXPECT_EQ(Dialog(), kZozadi);
  EXPECT_FALSE(Obj("vid_underdome_dialog_zozadi_lipsync2"));
  EXPECT_FALSE(Obj("anm_underdome_dialog_zozadi_body"));
  EXPECT_EQ(Obj("anm_underdome_dialog_zozadi_body_2").alpha(), 1);
  EXPECT_FALSE(status().locked);
  Play({"get_codenumber"});
  EXPECT_TRUE(Dialog().empty());
  EXPECT_TRUE(Holds("inv_codenumber"));
}

// The evidence counts as shown once Zozadi has taken it: a game closed while he takes the camera
// gives the evidence back, and showing it again makes him talk.
TEST_F(UnderDomeTest, AGameClosedAsZozadiTakesTheEvidenceShowsItAgain) {
  StartAt("use_evidence");
  DropOn("inv_evidence", "obj_underdome_use_evidence");
  Wait(0.3);
  ASSERT_TRUE(Obj("anm_underdome_dialog_zozadi_body").playing());
  EXPECT_FALSE(IsDone("use_evidence"));
  Resume();
  EXPECT_FALSE(IsDone("use_evidence"));
  EXPECT_TRUE(Dialog().empty());
  EXPECT_TRUE(Holds("inv_evidence"));
  DropOn("inv_evidence", "obj_underdome_use_evidence");
  Until("spr_character_dialog_continue");
  EXPECT_TRUE(IsDone("use_evidence"));
  EXPECT_EQ(Caption(), "bbt_dlg_zozadi_phrase_3");
}

TEST_F(UnderDomeTest, ALoadInTheHelmetsVideoComesBackAfterIt) {
  StartAt("clk_takeoffhelmet");
  Click("obj_underdome_clk_takeoffhelmet");
  Wait(1);
  Resume();
  EXPECT_EQ(status().room, "rm_underdome");
  EXPECT_FALSE(CanClick("obj_int_dialog_video_skip"));
  EXPECT_FALSE(Obj("obj_underdome_clk_takeoffhelmet"));
  EXPECT_EQ(Obj("anm_underdome_monster").alpha(), 1);
  EXPECT_TRUE(CanClick("obj_underdome_use_electrospear"));
  EXPECT_TRUE(CanClick("obj_underdome_use_policeshield"));
  Do("tap grm_underdome_outsideinstitute");
  EXPECT_FALSE(Obj("anm_outsideinstitute_monster_2"));
}

// The spear that leans by the computers is taken in their close-up: a click anywhere on what the
// hall draws of it opens that close-up.
TEST_F(UnderDomeTest, TheSpearByTheComputersLiesWhollyOnTheirGate) {
  StartAt("get_electrospear");
  const Vec2 at = Obj("spr_underdome_electrospear").AbsolutePos();
  const double reach = Obj("spr_underdome_electrospear").DrawnSize().x / 2 - 4;
  // Turned upright as it leans: its head at the top, its butt at the foot.
  for (const Vec2 along :
       {Vec2{-14, -0.8}, Vec2{14, -0.8}, Vec2{0, -0.9}, Vec2{0, 0}, Vec2{0, 0.9}}) {
    const Vec2 point = at + Vec2{along.x, along.y * reach};
    std::string hit = engine().pointer().ObjectAt(point);
    while (!hit.empty() && hit != "gzz_underdome_computers") hit = Obj(hit).parent();
    EXPECT_EQ(hit, "gzz_underdome_computers") << point.x << " " << point.y;
  }
}

// The push button, put in while the spear still leans there, takes the spear first.
TEST_F(UnderDomeTest, ThePushButtonTakesTheSpearAndLightsTheScreen) {
  SkipTo("use_pushbutton");
  MarkDone({"get_electrospear"}, false);
  StartIn("rm_underdome");
  EXPECT_TRUE(Obj("spr_underdome_electrospear"));
  Give({"pushbutton"});
  // On the gate it only opens the zone.
  Apply("inv_pushbutton", "gzz_underdome_computers");
  EXPECT_EQ(status().zone, "zz_computers");
  EXPECT_TRUE(Holds("inv_pushbutton"));
  Apply("inv_codenumber", "obj_computers_use_pushbutton");
  EXPECT_EQ(Caption(), "bbt_obj_computers_use_pushbutton") << "the socket's own line";
  EXPECT_FALSE(CanClick("obj_computers_use_codenumber"));
  // Before the button is in, the slot takes no paper and the keypad is dead.
  const Vec2 slot = Obj("obj_computers_use_codenumber").AbsolutePos();
  Apply("inv_codenumber", Name("{} {}", slot.x, slot.y));
  EXPECT_FALSE(IsDone("use_codenumber"));
  EXPECT_TRUE(Holds("inv_codenumber"));
  EXPECT_EQ(Plays("aud_game_use_stuff_wrong"), 2);
  EXPECT_FALSE(CanClick("spr_computers_button_3"));
  const Vec2 key = Obj("spr_computers_button_3").AbsolutePos();
  // Past the hold of the wrong-use text, which no remark replaces.
  Wait(1);
  Do(Name("click {} {}\nsettle", key.x, key.y));
  Wait(1);
  EXPECT_EQ(Code(), (Layout{-1, -1, -1, -1, -1}));
  EXPECT_EQ(Plays("aud_mmg_zz_computers_click"), 0);
  // Yet the click is answered: the keys wait for the password.
  EXPECT_EQ(Caption(), "bbt_obj_computers_touch_buttons");
  Shot("computers_keypad_waits");
  EXPECT_EQ(Plays("aud_mmg_zz_computers_wrong"), 1);
  EXPECT_FALSE(status().locked);

  DropOn("inv_pushbutton", "obj_computers_use_pushbutton");
  Wait(0.1);
  EXPECT_TRUE(IsDone("get_electrospear"));
  EXPECT_FALSE(IsDone("use_pushbutton"));
  Settle();
  EXPECT_TRUE(IsDone("use_pushbutton"));
  EXPECT_EQ(Plays("aud_game_take_stuff"), 1);
  EXPECT_TRUE(Holds("inv_electrospear"));
  EXPECT_FALSE(Holds("inv_pushbutton"));
  EXPECT_FALSE(Obj("spr_underdome_electrospear"));
  EXPECT_EQ(Obj("obj_computers_screen").alpha(), 1);
  EXPECT_EQ(Obj("spr_computers_power_button").pos(), (Vec2{129, 81}));
  EXPECT_EQ(Obj("spr_underdome_screen_1").alpha(), 1);

  DropOn("inv_codenumber", "obj_computers_use_codenumber");
  Wait(0.25);
  const double half_way = Obj("spr_computers_password").alpha();
  EXPECT_GT(half_way, 0);
  EXPECT_LT(half_way, 1);
  Settle();
  EXPECT_TRUE(IsDone("use_codenumber"));
  EXPECT_TRUE(CanClick("spr_computers_button_3"));
  EXPECT_FALSE(Obj("obj_computers_touch_buttons"));
  Shot("computers_keypad");

  // A load rebuilds the zone as it was left, with the button in place.
  Resume();
  Do("tap gzz_underdome_computers");
  EXPECT_EQ(Obj("spr_computers_power_button").alpha(), 1);
  EXPECT_EQ(Obj("spr_computers_power_button").pos(), (Vec2{129, 81}));
  EXPECT_EQ(Obj("spr_computers_password").alpha(), 1);
  EXPECT_TRUE(CanClick("spr_computers_button_3"));
  EXPECT_FALSE(Obj("obj_computers_touch_buttons"));
  EXPECT_FALSE(Obj("obj_computers_electrospear"));
  EXPECT_FALSE(Obj("spr_underdome_electrospear"));
  EXPECT_TRUE(Holds("inv_electrospear"));
}

// The code number, dropped on the gate in the hall, opens the zone and stays.
TEST_F(UnderDomeTest, TheCodeNumberOnTheGateOpensTheZone) {
  StartAt("use_codenumber");
  Apply("inv_codenumber", "gzz_underdome_computers");
  EXPECT_EQ(status().zone, "zz_computers");
  EXPECT_TRUE(Holds("inv_codenumber"));
  EXPECT_FALSE(IsDone("use_codenumber"));
}

class CodeTest : public UnderDomeTest {
 protected:
  void Enter(std::optional<Layout> saved = {}) {
    if (saved) profile_.played().records["win_computers"].state = *saved;
    StartAt("win_computers");
    Do("tap gzz_underdome_computers");
  }
  double Star(int n) { return Obj(Name("spr_computers_star_{}", n)).alpha(); }
};

TEST_F(CodeTest, TheCodeOnThePaperBringsThePowerScreenAndItsPowerOff) {
  Enter();
  Shot("computers_code");
  EXPECT_EQ(Hint("win_computers"), "spr_computers_button_3");
  for (const int key : {3, 5, 4, 1}) Press(key);
  EXPECT_EQ(Code(), (Layout{3, 5, 4, 1, -1}));
  EXPECT_EQ(Hint("win_computers"), "spr_computers_button_9");
  EXPECT_EQ(Star(4), 1);
  EXPECT_EQ(Star(5), 0);
  Click("spr_computers_button_9");
  Wait(0.5);
  EXPECT_TRUE(status().locked);
  EXPECT_FALSE(IsDone("win_computers"));
  Settle();
  EXPECT_TRUE(IsDone("win_computers"));
  EXPECT_EQ(Plays("aud_mmg_zz_computers_right"), 1);
  EXPECT_FALSE(Obj("obj_computers_screen_password"));
  EXPECT_FALSE(CanClick("spr_computers_button_3"));
  EXPECT_EQ(Obj("spr_underdome_screen_2").alpha(), 1);
  EXPECT_TRUE(CanClick("obj_computers_screen_button_1"));
  // No frame: the puzzle counts for no achievement.
  EXPECT_FALSE(state().noskipgames.contains("win_computers"));
  Shot("computers_power");

  Click("obj_computers_screen_button_2");
  Settle();
  EXPECT_EQ(Plays("aud_mmg_zz_computers_cancel"), 1);
  EXPECT_FALSE(IsDone("clk_takeoffhelmetbutton"));
  EXPECT_EQ(status().zone, "zz_computers");

  Click("obj_computers_screen_button_1");
  Wait(0.5);
  EXPECT_TRUE(IsDone("clk_takeoffhelmetbutton"));
  EXPECT_EQ(status().zone, "zz_computers");
  EXPECT_EQ(Obj("txt_computers_power_off").alpha(), 1);
  Settle();
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_underdome_computers"));
  EXPECT_FALSE(Obj("obj_underdome_zozadi_bbt"));
  EXPECT_TRUE(CanClick("obj_underdome_clk_takeoffhelmet"));
  Apply("inv_electrospear", "200 440");
  EXPECT_EQ(Caption(), "bbt_wrongapply");
}

// A wrong symbol anywhere blinks the error twice, and the entry begins again.
TEST_F(CodeTest, AWrongSymbolClearsTheEntry) {
  Enter();
  const struct { std::vector<int> keys; } cases[] = {{{3, 5, 1}}, {{7}}, {{3, 3}}};
  for (const auto& [keys] : cases) {
    SCOPED_TRACE(keys.size());
    for (size_t n = 0; n + 1 < keys.size(); ++n) Press(keys[n]);
    Click(Name("spr_computers_button_{}", keys.back()));
    Wait(0.5);
    EXPECT_TRUE(status().locked);
    EXPECT_GT(Obj("txt_computers_wrong_password").alpha(), 0);
    EXPECT_EQ(Star(static_cast<int>(keys.size())), 1);
    EXPECT_EQ(Code(), (Layout{-1, -1, -1, -1, -1}));
    Settle();
    EXPECT_FALSE(status().locked);
    for (int star = 1; star <= 5; ++star) EXPECT_EQ(Star(star), 0) << star;
    EXPECT_EQ(Hint("win_computers"), "spr_computers_button_3");
  }
  EXPECT_EQ(Plays("aud_mmg_zz_computers_wrong"), 3);
  for (const int key : {3, 5, 4, 1, 9}) Press(key);
  EXPECT_TRUE(IsDone("win_computers"));
}

// The entry stays through leaving the zone and a load.
TEST_F(CodeTest, AnEntryOutlivesTheZoneAndALoad) {
  Enter();
  Press(3);
  Press(5);
  CloseZone();
  Do("tap gzz_underdome_computers");
  EXPECT_EQ(Star(2), 1);
  EXPECT_EQ(Star(3), 0);
  EXPECT_EQ(Hint("win_computers"), "spr_computers_button_4");
  Resume();
  EXPECT_EQ(Code(), (Layout{3, 5, -1, -1, -1}));
  Do("tap gzz_underdome_computers");
  EXPECT_EQ(Star(2), 1);
  EXPECT_EQ(Hint("win_computers"), "spr_computers_button_4");
  for (const int key : {4, 1, 9}) Press(key);
  EXPECT_TRUE(IsDone("win_computers"));
}

// A saved entry is checked as the zone opens: a full one wins, a malformed one starts afresh.
TEST_F(CodeTest, ASavedEntryIsCheckedAsTheZoneOpens) {
  Enter(Layout{3, 5, 4, 1, 9});
  Settle();
  EXPECT_TRUE(IsDone("win_computers"));
  EXPECT_TRUE(CanClick("obj_computers_screen_button_1"));
}

TEST_F(CodeTest, AMalformedSavedEntryGivesTheStart) {
  Enter(Layout{3, -1, 5, -1, -1});
  EXPECT_EQ(Code(), (Layout{-1, -1, -1, -1, -1}));
  EXPECT_EQ(Star(1), 0);
  EXPECT_EQ(Hint("win_computers"), "spr_computers_button_3");
}

// A highlight reversed half-way goes back from where it stood.
TEST_F(CodeTest, AKeysHighlightReversesFromWhereItStood) {
  Enter();
  const Object focus = Obj("spr_computers_button_5_focus");
  const Vec2 at = Obj("spr_computers_button_5").AbsolutePos();
  Do(Name("move {} {}\nwait 0.1", at.x, at.y));
  const double lit = focus.alpha();
  EXPECT_GT(lit, 0.2);
  EXPECT_LT(lit, 1);
  Do("move 900 100\nwait 0.05");
  EXPECT_LT(focus.alpha(), lit);
  EXPECT_GT(focus.alpha(), 0);
  Wait(0.3);
  EXPECT_EQ(focus.alpha(), 0);
}

// In the hardcore mode the keys keep their hand, and the power screen's buttons show none.
TEST_F(CodeTest, TheKeysShowTheHandInEveryMode) {
  profile_.gamemode = GameMode::kHardcore;
  Enter();
  const auto cursor_over = [this](const std::string& name) {
    const Vec2 at = Obj(name).AbsolutePos();
    Do(Name("move {} {}\nwait 0.1", at.x, at.y));
    return engine().cursors().current();
  };
  EXPECT_EQ(cursor_over("spr_computers_button_3"), CURSOR_HAND);
  for (const int key : {3, 5, 4, 1, 9}) Press(key);
  EXPECT_EQ(cursor_over("obj_computers_screen_button_1"), CURSOR_DEFAULT);
  EXPECT_EQ(Obj("spr_computers_screen_button_1_on").alpha(), 1);
  EXPECT_EQ(Obj("txt_computers_screen_button_1_green").alpha(), 0);
  Do("move 900 100\nwait 0.1");
  EXPECT_EQ(Obj("spr_computers_screen_button_1_on").alpha(), 0);
  EXPECT_EQ(Obj("txt_computers_screen_button_1_green").alpha(), 1);
}

// Off goes the helmet, and the monster breaks into the hall.
TEST_F(UnderDomeTest, TheHelmetLetsTheMonsterIn) {
  StartAt("clk_takeoffhelmet");
  Shot("underdome_helmet");
  EXPECT_FALSE(CanClick("obj_underdome_use_electrospear"));
  Click("obj_underdome_clk_takeoffhelmet");
  EXPECT_TRUE(IsDone("clk_takeoffhelmet"));
  EXPECT_FALSE(Obj("obj_underdome_clk_takeoffhelmet"));
  Wait(7);
  Shot("vid_sarah");
  SkipVideo();
  Settle();
  EXPECT_EQ(Caption(), "bbt_underdome_after_vid_sarah");
  EXPECT_EQ(Plays("aud_vid_sarah_mus"), 1);
  EXPECT_EQ(Plays("aud_vid_sarah_voc"), 0);
  EXPECT_EQ(Plays("aud_scare_6_mus"), 1);
  EXPECT_EQ(Obj("anm_underdome_monster").alpha(), 1);
  EXPECT_FALSE(Obj("spr_underdome_helmet"));
  EXPECT_EQ(Obj("spr_underdome_helmet_off").alpha(), 1);
  Shot("underdome_monster");
  for (const char* place : {"obj_underdome_use_electrospear", "obj_underdome_use_policeshield"}) {
    Click(place);
    Wait(0.1);
    EXPECT_TRUE(status().locked);
    Settle();
    EXPECT_EQ(Caption(), Name("bbt_{}", place));
    EXPECT_FALSE(status().locked);
  }
  EXPECT_EQ(Plays("aud_rm_underdome_xx_monster"), 2);
}

// Before the helmet is off the monster's places take nothing.
TEST_F(UnderDomeTest, TheSpearWaitsForTheMonster) {
  StartAt("clk_takeoffhelmet");
  Apply("inv_electrospear", "obj_underdome_use_electrospear");
  EXPECT_FALSE(IsDone("use_electrospear"));
  EXPECT_EQ(Caption(), "bbt_wrongapply");
}

// The spear and the shield, in either order: the second shuts the chapter's other places and goes
// into the final game.
class WayInTest : public UnderDomeTest, public testing::WithParamInterface<bool> {};

TEST_P(WayInTest, TheSecondOfSpearAndShieldLeadsIntoTheFinalGame) {
  const bool spear_first = GetParam();
  const std::string first = spear_first ? "electrospear" : "policeshield";
  const std::string second = spear_first ? "policeshield" : "electrospear";
  const std::string first_shows = spear_first ? "anm_underdome_laser" : "anm_underdome_shield";
  StartAt("use_electrospear");
  Apply("inv_" + first, "obj_underdome_use_" + first);
  EXPECT_TRUE(IsDone("use_" + first));
  EXPECT_EQ(Obj(first_shows).alpha(), 1);
  EXPECT_FALSE(Blocked("rm_terminal"));
  EXPECT_FALSE(CanClick("gmg_underdome_final"));
  EXPECT_EQ(status().room, "rm_underdome");

  DropOn("inv_" + second, "obj_underdome_use_" + second);
  Wait(0.1);
  for (const char* room : {"rm_evacuationcamp", "rm_insidetent", "rm_outsideterminal",
                           "rm_terminal", "rm_outsideinstitute"}) {
    EXPECT_TRUE(Blocked(room)) << room;
  }
  EXPECT_EQ(status().room, "rm_underdome");
  Settle();
  EXPECT_EQ(status().room, "mg_final");
  EXPECT_EQ(state().global_task_first, 23);

  // Back in the hall, the gate leads in again.
  Do("tap grm_final_underdome");
  EXPECT_EQ(status().room, "rm_underdome");
  EXPECT_EQ(Obj("anm_underdome_laser").alpha(), 1);
  EXPECT_EQ(Obj("anm_underdome_shield").alpha(), 1);
  Shot("underdome_final_gate");
  Do("tap gmg_underdome_final");
  EXPECT_EQ(status().room, "mg_final");
}

INSTANTIATE_TEST_SUITE_P(Orders, WayInTest, testing::Bool());

// A load rebuilds the hall as play left it after each part of the story.
TEST_F(UnderDomeTest, ALoadRebuildsTheHallAfterEachStep) {
  StartAt("get_electrospear");
  EXPECT_FALSE(Obj(kZozadi));
  EXPECT_TRUE(Dialog().empty());
  EXPECT_TRUE(Holds("inv_codenumber"));
  EXPECT_TRUE(CanClick("gzz_underdome_computers"));
  // Where he stood, a remark still sends the player to the computers.
  Click("obj_underdome_zozadi_bbt");
  EXPECT_EQ(Caption(), "bbt_obj_underdome_zozadi_bbt");

  SkipTo("clk_takeoffhelmet");
  StartOverIn("rm_underdome");
  EXPECT_FALSE(Obj("gzz_underdome_computers"));
  EXPECT_TRUE(CanClick("obj_underdome_clk_takeoffhelmet"));
  EXPECT_EQ(Obj("spr_underdome_screen_2").alpha(), 1);
  EXPECT_EQ(Obj("anm_underdome_monster").alpha(), 0);

  // One of the two uses: its effect, and the places still open on the map.
  SkipTo("use_policeshield");
  StartOverIn("rm_underdome");
  EXPECT_EQ(Obj("anm_underdome_laser").alpha(), 1);
  EXPECT_EQ(Obj("anm_underdome_shield").alpha(), 0);
  EXPECT_TRUE(CanClick("obj_underdome_use_policeshield"));
  EXPECT_FALSE(Blocked("rm_terminal"));
  EXPECT_FALSE(CanClick("gmg_underdome_final"));

  // Both: the places are shut, and the gate waits for a click.
  SkipTo("win_final");
  StartOverIn("rm_underdome");
  EXPECT_EQ(status().room, "rm_underdome");
  EXPECT_TRUE(Blocked("rm_outsideinstitute"));
  EXPECT_TRUE(Blocked("rm_evacuationcamp"));
  EXPECT_TRUE(CanClick("gmg_underdome_final"));
  // The hint points at the way into the final game.
  level().interface.ButtonHintReload(0);
  Do("wait 2\nclick obj_int_button_hint_button\nwait 1.1");
  const Object comet = Obj("fx_hint_place_rm_underdome");
  ASSERT_TRUE(comet);
  EXPECT_EQ(comet.AbsolutePos(), Obj("gmg_underdome_final").AbsolutePos());
  EXPECT_EQ(status().room, "rm_underdome");
  Do("tap gmg_underdome_final");
  EXPECT_EQ(status().room, "mg_final");
}

// Once the helmet is off the monster leaves the grounds, when they are next entered: until then the
// fallen monster lies in their pool, and after a load it stays gone.
TEST_F(UnderDomeTest, TheMonsterLeavesTheGroundsWhenTheyAreNextEntered) {
  StartAt("clk_takeoffhelmet");
  Do("tap grm_underdome_outsideinstitute");
  ASSERT_EQ(status().room, "rm_outsideinstitute");
  EXPECT_EQ(Obj("anm_outsideinstitute_monster_2").alpha(), 1);
  EXPECT_EQ(Obj("anm_outsideinstitute_waterpool_2").alpha(), 0);
  Do("tap grm_outsideinstitute_underdome");
  ASSERT_EQ(status().room, "rm_underdome");

  Click("obj_underdome_clk_takeoffhelmet");
  SkipVideo();
  Settle();
  Do("tap grm_underdome_outsideinstitute");
  ASSERT_EQ(status().room, "rm_outsideinstitute");
  EXPECT_FALSE(Obj("anm_outsideinstitute_monster_2"));
  EXPECT_EQ(Obj("anm_outsideinstitute_waterpool_2").alpha(), 1);
  Shot("outsideinstitute_monster_gone");
  // Walking back and forth changes nothing more.
  Do("tap grm_outsideinstitute_underdome\ntap grm_underdome_outsideinstitute");
  EXPECT_FALSE(Obj("anm_outsideinstitute_monster_2"));
  EXPECT_EQ(Obj("anm_outsideinstitute_waterpool_2").alpha(), 1);

  Resume();
  ASSERT_EQ(status().room, "rm_outsideinstitute");
  EXPECT_FALSE(Obj("anm_outsideinstitute_monster_2"));
  EXPECT_EQ(Obj("anm_outsideinstitute_waterpool_2").alpha(), 1);
}

// The hint leads through the hall's events, each found where its record says.
TEST_F(UnderDomeTest, TheHintsLeadThroughTheHall) {
  StartAt("get_electrospear");
  Give({"pushbutton"});
  Play({"get_electrospear", "get_goldentriangle", "get_policeshield", "use_pushbutton",
        "use_codenumber"});
  for (int key = 0; key < 5; ++key) {
    Click(Hint("win_computers"));
    Settle();
  }
  EXPECT_TRUE(IsDone("win_computers"));
  Play({"clk_takeoffhelmetbutton"});
  Settle();
  Play({"clk_takeoffhelmet"});
  Settle();
  EXPECT_EQ(Caption(), "bbt_underdome_after_vid_sarah");
  Play({"use_electrospear", "use_policeshield"});
  Settle();
  EXPECT_EQ(status().room, "mg_final");
}

}  // namespace
}  // namespace wh
