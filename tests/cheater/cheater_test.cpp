/*
 * Works the desktop cheat panel through clicks and keys and checks the effect on the chapter's
 * records, the inventory, the stored profile and the mixer. The panel starts hidden, so most tests
 * call it up before clicking. The progress list numbers the rows it shows from 1, which means that
 * a row's number changes when finished events are left out.
 */
#include <gmock/gmock.h>

#include "cheater/panel_test.h"
#include "engine/services/profiles.h"
#include "engine/services/settings.h"
#include "game/core/profile_keeper.h"

namespace wh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class CheaterTest : public PanelTest {
 protected:
  void StartWithPanel() {
    StartChapter();
    TogglePanel();
  }
  std::string Row(int number) { return Obj(Name("txt_cheater_progress_{}", number)).text(); }
  // Judged by whether the row can be clicked, so one that exists but is hidden or paged away does
  // not count.
  bool IsRowShown(int number) { return CanClick(Name("spr_cheater_progress_{}", number)); }
};

TEST_F(CheaterTest, IsOutOfReachUntilCalledUp) {
  StartChapter();
  EXPECT_THAT(Do("targets"), Not(HasSubstr("cheater")));
  TogglePanel();
  EXPECT_TRUE(CanClick("spr_cheater_progress_step"));
  TogglePanel();
  EXPECT_THAT(Do("targets"), Not(HasSubstr("cheater")));
}

TEST_F(CheaterTest, KeepsItsCaptionsWhileHidden) {
  StartChapter();
  // The panel is never opened here: its captions have to follow the room and the zoom while it is
  // hidden.
  Do("click grm_yard_shed\nsettle\nclick gzz_shed_chest\nwait 0.7");
  EXPECT_EQ(Obj("txt_cheater_current_room").text(), "rm_shed");
  EXPECT_EQ(Obj("txt_cheater_current_subroom").text(), "zz_chest");
}

TEST_F(CheaterTest, AStepGivesItsItemWithoutAFlight) {
  StartChapter();
  // The panel is closed, and nothing waits after the key: the item must be in the inventory at
  // once and its object gone from the room.
  Key('Q');
  EXPECT_EQ(DoneCount(), 1);
  EXPECT_THAT(status().inventory, ElementsAre("inv_key"));
  EXPECT_FALSE(Obj("spr_yard_key"));
}

TEST_F(CheaterTest, PassesOverANameWithoutARecord) {
  StartWithPanel();
  // The event keeps its name in the chapter but loses its record, so the list must begin with
  // use_key.
  state().played().records.erase("get_key");
  Click("spr_cheater_progress_back");
  EXPECT_EQ(Row(1), "use_key");
  Click("spr_cheater_progress_step");
  // Uses contains, because operator[] would create the very record that must not be there.
  EXPECT_FALSE(state().played().records.contains("get_key"));
  EXPECT_TRUE(state().played().records["use_key"].done);
}

TEST_F(CheaterTest, ARowCompletesEverythingUpToIt) {
  AddIdleEvents(2);
  StartWithPanel();
  Do("click spr_cheater_progress_back\nclick spr_cheater_progress_3");
  EXPECT_EQ(DoneCount(), 3);
  // The key is missing because the second event, use_key, has spent it.
  EXPECT_THAT(status().inventory, ElementsAre("inv_gem"));
  EXPECT_FALSE(IsRowShown(1));

  Do("click spr_cheater_progress_back\nclick spr_cheater_progress_check_back");
  // With finished events shown too, the fixture's three take rows 1 to 3, and clk_1 is the fourth.
  EXPECT_EQ(Row(4), "clk_1");
  EXPECT_EQ(Obj("spr_cheater_progress_3").color().b, 0.8);
  Click("spr_cheater_progress_check_back");
  // Finished events are left out again, so the two idle ones become rows 1 and 2 and there is no
  // row 3.
  EXPECT_EQ(Row(1), "clk_1");
  EXPECT_FALSE(IsRowShown(3));
}

TEST_F(CheaterTest, PagesALongListByColumns) {
  // The fixture's three events are done and left out, so rows 1 to 180 are the idle ones. A column
  // holds 35 rows and a page five columns, which is 175 rows.
  AddIdleEvents(180);
  StartAfter({"get_key", "use_key", "get_gem"});
  StartWithPanel();
  Click("spr_cheater_progress_back");
  EXPECT_TRUE(IsRowShown(175));
  EXPECT_FALSE(IsRowShown(176));
  EXPECT_FALSE(CanClick("obj_cheater_progress_arrow_left"));
  const Vec2 first_place = Obj("spr_cheater_progress_1").AbsolutePos();

  Do("click obj_cheater_progress_arrow_right\nmove 350 200");
  Shot("cheater_progress");
  // One step moves the list by a column, so row 36 stands where row 1 stood. 180 rows fill six
  // columns, so this is already the end and the right arrow goes.
  EXPECT_EQ(Obj("spr_cheater_progress_36").AbsolutePos(), first_place);
  EXPECT_EQ(Obj("spr_cheater_progress_36").color().r, 0);
  EXPECT_EQ(Row(180), "clk_180");
  EXPECT_FALSE(IsRowShown(35));
  EXPECT_FALSE(CanClick("obj_cheater_progress_arrow_right"));

  Click("obj_cheater_progress_arrow_left");
  EXPECT_TRUE(IsRowShown(1));
  EXPECT_FALSE(IsRowShown(176));
}

TEST_F(CheaterTest, OneListIsOpenAtATimeAndARoomRowGoesThere) {
  StartWithPanel();
  Do("click spr_cheater_progress_back\nclick spr_cheater_room_back");
  EXPECT_FALSE(IsRowShown(1));
  // A click away from the list closes it.
  Click("980 600");
  EXPECT_FALSE(CanClick("spr_cheater_room_2"));

  Do("click spr_cheater_room_back\nclick spr_cheater_room_2\nsettle");
  // Read from the stored profile, so the jump has to be saved and not just shown.
  EXPECT_EQ(Stored().played().common.currentroom, "rm_shed");
  EXPECT_FALSE(CanClick("cheater_close"));
}

TEST_F(CheaterTest, TheConsoleLogsWhatItsKeyboardTyped) {
  config_["editor"] = "1";
  StartWithPanel();
  Do("click spr_cheater_mode_back\nclick spr_cheater_execute_back\nkey 13");
  Click("spr_cheater_console_keyboard");
  // Twelve presses leave the six characters of "Qw 1\/", so some keys add none of their own.
  for (const char* key :
       {"1_11", "3_1", "1_1", "1_2", "4_3", "4_1", "1_1", "3_1", "2_2", "2_2", "2_1", "1_11"}) {
    Click(Name("spr_cheater_console_keyboard_keys_{}", key));
  }
  Shot("cheater_console");
  // This key runs the typed text, which puts the line in the log and closes the keyboard.
  Click("spr_cheater_console_keyboard_keys_3_9");
  EXPECT_EQ(log_.back(), R"([ cmn.UNKNOWN ] || Code executed: Qw 1\/)");
  EXPECT_FALSE(CanClick("cheater_console_keyboard_keys"));
}

TEST_F(CheaterTest, TheSoundSwitchLeavesThePlayersVolumesAlone) {
  StartWithPanel();
  const double own = engine().settings().volume(SoundKind::kMusic);
  Click("spr_cheater_sound_back");
  // The switch works on the mixer alone; the stored setting is compared with `own` at the end.
  EXPECT_EQ(mixer_.volume(SoundKind::kMusic), 0);
  Click("spr_cheater_sound_back");
  EXPECT_EQ(mixer_.volume(SoundKind::kMusic), 0.7);
  EXPECT_EQ(engine().settings().volume(SoundKind::kMusic), own);
}

TEST_F(CheaterTest, TheDebugProfileStartsFreshAndIsLoadedTheNextTime) {
  profile_.bonus_count = 5;
  StartMenu();
  TogglePanel();
  EXPECT_FALSE(CanClick("cheater_room") || CanClick("cheater_autobot"));
  Click("spr_cheater_profile_back");
  EXPECT_EQ(engine().profiles().current(), "CHEATER");
  // The player's 5 must not be carried over into the new profile.
  EXPECT_EQ(Stored().bonus_count, 0);

  // Changed in memory only. It can come back as 7 below only if switching to kPlayer stores the
  // profile being left.
  state().bonus_count = 7;
  level().profile.ProfileSet(kPlayer);
  Click("spr_cheater_profile_back");
  EXPECT_EQ(state().bonus_count, 7);
  EXPECT_EQ(Stored().bonus_count, 7);
}

}  // namespace
}  // namespace wh
