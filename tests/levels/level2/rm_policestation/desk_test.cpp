#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/names.h"
#include "game/core/saved_state.h"
#include "game/mechanics/character_buttons.h"
#include "levels/level2/level2_test.h"

namespace wh {
namespace {

class PoliceDeskTest : public Level2Test {
 protected:
  void StartAt(std::string_view event) {
    SkipTo(event);
    StartIn("rm_policestation");
  }
  // Input is back, and the caption's swap and the note's fade are over.
  void Rest() { Do("settle\nwait 0.5"); }
  void OpenDesk() { Do("tap gzz_policestation_vuvidusdesk\nsettle"); }
  void Put(std::string_view item, std::string_view target) {
    Do(Name("put inv_{} on {}\nsettle", item, target));
  }
  void Type(const std::vector<int>& digits) {
    for (const int digit : digits) Do(Name("click obj_vuvidusdesk_pass_{}\nsettle", digit));
  }
  std::string Display() { return Obj("txt_vuvidusdesk_password").text(); }
  std::string CodeHint() { return level().game.hint.at("win_vuvidusdesk").use_place; }
  std::string JimmyHint() { return level().game.hint.at("get_jimmy").get_obj; }
  int TakeSounds() {
    return static_cast<int>(std::ranges::count_if(
        mixer_.played, [](const auto& sound) { return sound.id.ends_with("take_stuff"); }));
  }
};

TEST_F(PoliceDeskTest, ThePictureOpensTheBoxAndTheHairpinTakesTheEmeraldWithIt) {
  StartAt("use_memorialpicture");
  Shot("policestation_desk_room");
  // Dropped on the gate, the picture opens the desk and stays in hand.
  Put("memorialpicture", "gzz_policestation_vuvidusdesk");
  EXPECT_EQ(status().zone, "zz_vuvidusdesk");
  EXPECT_TRUE(Holds("inv_memorialpicture"));
  EXPECT_FALSE(CanClick("spr_vuvidusdesk_hairpin"));
  Put("memorialpicture", "obj_vuvidusdesk_use_memorialpicture");
  EXPECT_TRUE(IsDone("use_memorialpicture"));
  EXPECT_FALSE(Holds("inv_memorialpicture"));
  Shot("policestation_desk_box_open");
  mixer_.played.clear();
  Click("spr_vuvidusdesk_hairpin");
  Settle();
  EXPECT_TRUE(Holds("inv_hairpin"));
  EXPECT_TRUE(Holds("inv_emerald"));
  EXPECT_EQ(TakeSounds(), 1);
  EXPECT_EQ(Obj("inv_necklace_star_light").alpha(), 1);
  EXPECT_FALSE(Obj("spr_policestation_vuvidusdesk_hairpin"));
}

TEST_F(PoliceDeskTest, TheNoteGivesTheJimmyUnderItsThirdPage) {
  StartAt("get_jimmy");
  OpenDesk();
  Shot("policestation_desk");
  EXPECT_EQ(JimmyHint(), "spr_vuvidusdesk_note_small");
  Click("spr_vuvidusdesk_note_small");
  Settle();
  EXPECT_EQ(JimmyHint(), "obj_vuvidusdesk_note");
  Shot("policestation_desk_note");
  for (int page = 1; page <= 2; ++page) {
    Click(Name("obj_vuvidusdesk_note_{}", page));
    Rest();
    EXPECT_EQ(Caption(), Name("bbt_obj_vuvidusdesk_note_{}", page));
  }
  Click("obj_vuvidusdesk_note_3");
  Rest();
  // The last page has no remark of its own, and the second page's goes with its page.
  EXPECT_EQ(Obj("int_blackbartext_impl").alpha(), 0);
  EXPECT_EQ(JimmyHint(), "spr_vuvidusdesk_jimmy");
  Shot("policestation_desk_note_jimmy");
  Click("spr_vuvidusdesk_jimmy");
  Rest();
  EXPECT_TRUE(Holds("inv_jimmy"));
  EXPECT_EQ(Obj("obj_vuvidusdesk_note").alpha(), 0);
  EXPECT_EQ(status().zone, "zz_vuvidusdesk");

  // Read again, the note ends at its third page.
  Click("spr_vuvidusdesk_note_small");
  Settle();
  for (int page = 1; page <= 3; ++page) {
    Click(Name("obj_vuvidusdesk_note_{}", page));
    Rest();
  }
  EXPECT_EQ(Obj("obj_vuvidusdesk_note").alpha(), 0);
  EXPECT_EQ(Obj("int_blackbartext_impl").alpha(), 0) << "nor stays over the desk";
  EXPECT_FALSE(status().locked);
}

// The hint leaves the note open while the jimmy waits in it, and points into it.
TEST_F(PoliceDeskTest, TheHintPointsIntoTheOpenNote) {
  StartAt("get_jimmy");
  OpenDesk();
  Click("spr_vuvidusdesk_note_small");
  Rest();
  Do("wait 60\nclick obj_int_button_hint_button\nwait 1.1");
  EXPECT_EQ(Obj("obj_vuvidusdesk_note").alpha(), 1);
  EXPECT_FALSE(IsDone("get_jimmy"));
}

struct WantingPlace {
  const char* event;
  const char* gate;
  const char* place;
};

class WantingPlaceTest : public PoliceDeskTest, public testing::WithParamInterface<WantingPlace> {};

// A place that waits for an item names what it wants, and gives the input back.
TEST_P(WantingPlaceTest, SaysWhatItWants) {
  StartAt(GetParam().event);
  Do(Name("tap {}\nclick {}", GetParam().gate, GetParam().place));
  EXPECT_TRUE(status().locked);
  Rest();
  EXPECT_EQ(Caption(), Name("bbt_{}", GetParam().place));
  EXPECT_FALSE(status().locked);
}

INSTANTIATE_TEST_SUITE_P(
    PoliceStation, WantingPlaceTest,
    testing::Values(WantingPlace{"use_memorialpicture", "gzz_policestation_vuvidusdesk",
                                 "obj_vuvidusdesk_use_memorialpicture"},
                    WantingPlace{"use_pencil", "gzz_policestation_lvl2locker",
                                 "obj_lvl2locker_use_pencil"},
                    WantingPlace{"use_lvl2stethoscope", "gzz_policestation_safe",
                                 "obj_safe_use_lvl2stethoscope"}),
    [](const auto& info) { return std::string(info.param.event); });

// Closing the note, or the desk, before the jimmy is taken: the note gives it, the desk keeps it.
TEST_F(PoliceDeskTest, ClosingTheNoteTakesTheJimmyAndClosingTheDeskLeavesIt) {
  StartAt("get_jimmy");
  OpenDesk();
  Click("spr_vuvidusdesk_note_small");
  Settle();
  CloseZone();
  Settle();
  EXPECT_FALSE(IsDone("get_jimmy"));
  EXPECT_EQ(Obj("obj_vuvidusdesk_note").alpha(), 0);
  OpenDesk();
  EXPECT_EQ(JimmyHint(), "spr_vuvidusdesk_note_small");
  Click("spr_vuvidusdesk_note_small");
  Settle();
  Click("obj_vuvidusdesk_note");
  Rest();
  EXPECT_TRUE(Holds("inv_jimmy"));
  EXPECT_EQ(Obj("obj_vuvidusdesk_note").alpha(), 0);
}

// Closed over the open note, the desk puts the note away: opened again, the hint leads to the note
// that lies on the desk and takes the click, not to the jimmy in the note put away.
TEST_F(PoliceDeskTest, ClosedOverTheNoteTheDeskHintsAtTheNoteOnIt) {
  StartAt("get_jimmy");
  OpenDesk();
  Click("spr_vuvidusdesk_note_small");
  Rest();
  for (int page = 1; page <= 3; ++page) {
    Click(Name("obj_vuvidusdesk_note_{}", page));
    Rest();
  }
  CloseZone();
  Settle();
  OpenDesk();
  level().interface.ButtonHintReload(0);
  Do("wait 2\nclick obj_int_button_hint_button\nwait 1.1");
  const Object comet = Obj("fx_hint_place_zz_vuvidusdesk");
  ASSERT_TRUE(comet);
  const Vec2 at = comet.AbsolutePos();
  const Vec2 note = Obj("spr_vuvidusdesk_note_small").AbsolutePos();
  EXPECT_LT(std::abs(at.x - note.x) + std::abs(at.y - note.y), 2);
  EXPECT_TRUE(CanClick("spr_vuvidusdesk_note_small"));
}

// The password opens the desk only after the light scare, and on the computer it brings the radio
// and wakes the keys. The code is then typed digit by digit.
TEST_F(PoliceDeskTest, BeforeTheLightScareThePasswordOpensNothing) {
  SkipTo("use_password");
  MarkDone({"clk_policestationafterlight"}, false);
  StartIn("rm_policestation");
  Put("password", "gzz_policestation_vuvidusdesk");
  Rest();
  EXPECT_EQ(Caption(), "bbt_wrongapply");
  EXPECT_EQ(status().zone, "");
  EXPECT_TRUE(Holds("inv_password"));
  Shot("policestation_password");
}

TEST_F(PoliceDeskTest, ThePasswordWakesTheKeysAndTheCodeGivesTheRadio) {
  screen_size_ = {1024, 768};
  StartAt("use_password");
  Put("password", "gzz_policestation_vuvidusdesk");
  ASSERT_EQ(status().zone, "zz_vuvidusdesk");
  Put("password", "obj_vuvidusdesk_use_password");
  EXPECT_TRUE(IsDone("use_password"));
  EXPECT_EQ(Obj("spr_vuvidusdesk_lvl2radio3").alpha(), 1);
  EXPECT_EQ(Obj("spr_policestation_vuvidusdesk_portable_radio").alpha(), 1);
  EXPECT_EQ(CodeHint(), "obj_vuvidusdesk_hint_1");
  // The radio on the desk is not to be taken by hand.
  EXPECT_FALSE(CanClick("spr_vuvidusdesk_lvl2radio3") &&
               Try("click spr_vuvidusdesk_lvl2radio3").empty() && Holds("inv_lvl2radio3"));

  // A wrong digit clears the entry at once, without waiting for four.
  Type({1, 9});
  EXPECT_EQ(Display(), "1 9");
  EXPECT_EQ(CodeHint(), "obj_vuvidusdesk_hint_5");
  Do("click obj_vuvidusdesk_pass_4\nwait 0.4");
  EXPECT_EQ(Display(), "1 9 4");
  EXPECT_TRUE(status().locked);
  Settle();
  EXPECT_EQ(Display(), "");
  EXPECT_EQ(CodeHint(), "obj_vuvidusdesk_hint_1");
  EXPECT_EQ(state().played().records["win_vuvidusdesk"].state, (Layout{1, {0, 0, 0, 0}}));

  Type({1, 9, 5});
  EXPECT_EQ(CodeHint(), "obj_vuvidusdesk_hint_6");
  Shot("policestation_desk_code");
  Type({6});
  Settle();
  EXPECT_TRUE(IsDone("win_vuvidusdesk"));
  EXPECT_TRUE(Holds("inv_lvl2radio3"));
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_policestation_vuvidusdesk"));
  EXPECT_EQ(Obj("spr_policestation_vuvidusdesk_monitor_1_1").alpha(), 1);
  EXPECT_FALSE(state().noskipgames.contains("win_vuvidusdesk"));
  EXPECT_EQ(state().played().records["win_vuvidusdesk"].skip, std::nullopt);
  Shot("policestation_cctv_gate");

  // The camera scene lies behind the monitor now, and leads back here.
  Click("gho_policestation_cctv");
  Settle();
  EXPECT_EQ(status().room, "ho_cctv");
  Click("grm_cctv_policestation");
  Settle();
  EXPECT_EQ(status().room, "rm_policestation");
}

// The screen looks the same before and after the password: once it is laid, the screen asks for
// the code and the remark says that the keys take it, also after a load, until the code is in.
TEST_F(PoliceDeskTest, OnceThePasswordIsLaidTheScreenAsksForTheCode) {
  StartAt("use_password");
  OpenDesk();
  const Object prompt = Obj("txt_vuvidusdesk_code_prompt");
  EXPECT_EQ(prompt.alpha(), 0);
  Put("password", "obj_vuvidusdesk_use_password");
  Rest();
  EXPECT_EQ(Caption(), "bbt_vuvidusdesk_code_wanted");
  EXPECT_EQ(prompt.alpha(), 1);
  // The radio stood on the desk is the code's to hand over, and does not glint as if to be taken.
  for (const std::string& glint : Glints("zz_vuvidusdesk")) {
    EXPECT_TRUE(CanClick(Obj(glint).parent())) << glint;
  }
  Shot("policestation_desk_code_wanted");
  Resume();
  OpenDesk();
  EXPECT_EQ(Obj("txt_vuvidusdesk_code_prompt").alpha(), 1);
  EXPECT_NE(Caption(), "bbt_vuvidusdesk_code_wanted");
  Type({1, 9, 5, 6});
  Settle();
  EXPECT_TRUE(IsDone("win_vuvidusdesk"));
  EXPECT_FALSE(Obj("txt_vuvidusdesk_code_prompt"));
}

// Keys that wait for the password answer as the computer does, and type nothing.
TEST_F(PoliceDeskTest, BeforeThePasswordAKeySaysWhatTheComputerWaitsFor) {
  StartAt("use_password");
  OpenDesk();
  const Object key = Obj("obj_vuvidusdesk_pass_1");
  const std::string at = Name("{} {}", key.AbsolutePos().x, key.AbsolutePos().y);
  Do(Name("click {}", at));
  Rest();
  EXPECT_EQ(Caption(), "bbt_obj_vuvidusdesk_use_password");
  // The screen is lit by now, so the remark asks for the password and not for power.
  const std::string remark = Obj("txt_int_blackbartext").ShownText();
  EXPECT_NE(remark.find("password"), std::string::npos) << remark;
  EXPECT_EQ(remark.find("power"), std::string::npos) << remark;
  EXPECT_EQ(Display(), "");
  EXPECT_EQ(state().played().records["win_vuvidusdesk"].state, (Layout{1, {0, 0, 0, 0}}));
  Shot("policestation_desk_keys_waiting");
  Put("password", "obj_vuvidusdesk_use_password");
  Do(Name("click {}\nsettle", at));
  EXPECT_EQ(Display(), "1");
}

// A code is entered on the keypad: the password dropped on its keys is taken as on the screen.
TEST_F(PoliceDeskTest, ThePasswordDroppedOnTheKeypadWakesTheKeys) {
  StartAt("use_password");
  OpenDesk();
  const Vec2 key = Obj("obj_vuvidusdesk_pass_1").AbsolutePos();
  Do(Name("put inv_password on {} {}\nsettle", key.x, key.y));
  EXPECT_TRUE(IsDone("use_password"));
  EXPECT_FALSE(Holds("inv_password"));
  Do(Name("click {} {}\nsettle", key.x, key.y));
  EXPECT_EQ(Display(), "1");
}

TEST_F(PoliceDeskTest, TheEntryStaysOverALeaveAndALoad) {
  StartAt("win_vuvidusdesk");
  // The fresh entry is written at the load, with no skip.
  EXPECT_EQ(state().played().records["win_vuvidusdesk"].state, (Layout{1, {0, 0, 0, 0}}));
  EXPECT_EQ(state().played().records["win_vuvidusdesk"].skip, std::nullopt);
  OpenDesk();
  Type({1, 9});
  CloseZone();
  Settle();
  OpenDesk();
  EXPECT_EQ(Display(), "1 9");
  EXPECT_EQ(CodeHint(), "obj_vuvidusdesk_hint_5");
  CloseZone();
  Settle();
  Resume();
  OpenDesk();
  EXPECT_EQ(Display(), "1 9");
  Type({5, 6});
  Settle();
  EXPECT_TRUE(Holds("inv_lvl2radio3"));
}

// Saved in the moment between a wrong fourth digit and its test, the entry is full: the opening
// tests it, clears it and gives the keys back.
TEST_F(PoliceDeskTest, AnEntrySavedOnAWrongFourthDigitIsClearedAndTheKeysWork) {
  profile_.played().records["win_vuvidusdesk"].state = Layout{5, {1, 9, 5, 4}};
  StartAt("win_vuvidusdesk");
  OpenDesk();
  EXPECT_EQ(Display(), "");
  EXPECT_TRUE(Obj("obj_vuvidusdesk_keyboard_2").input());
  Type({1, 9, 5, 6});
  Settle();
  EXPECT_TRUE(IsDone("win_vuvidusdesk"));
}

// Left during the win's animations, a full right entry wins again as the desk opens.
TEST_F(PoliceDeskTest, AnEntrySavedFullAndRightWinsAtTheOpening) {
  profile_.played().records["win_vuvidusdesk"].state = Layout{5, {1, 9, 5, 6}};
  StartAt("win_vuvidusdesk");
  OpenDesk();
  Settle();
  EXPECT_TRUE(IsDone("win_vuvidusdesk"));
  EXPECT_TRUE(Holds("inv_lvl2radio3"));
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_policestation_vuvidusdesk"));
}

TEST_F(PoliceDeskTest, AfterALoadTheDeskIsGoneAndTheCamerasWait) {
  StartAt("win_cctv");
  EXPECT_FALSE(Obj("gzz_policestation_vuvidusdesk"));
  EXPECT_TRUE(CanClick("gho_policestation_cctv"));
  EXPECT_TRUE(Holds("inv_lvl2radio3"));
  EXPECT_EQ(Obj("spr_policestation_vuvidusdesk_monitor_1_1").alpha(), 1);
  EXPECT_FALSE(CanClick("gzz_policestation_safe"));
}

// Maya's call ends on its radio, which holds the password, and holds every drop until it is taken.
TEST_F(PoliceDeskTest, TakingThePasswordFromTheRadioEndsTheCallsHoldOnDrops) {
  // The generator's second pull starts the call; its continue button takes it to its end, its
  // radio up.
  StartAt("clk_turngeneratoron2");
  Do("tap gzz_policestation_generator\nclick obj_generator_clk_turngeneratoron2\nsettle");
  for (int line = 0; line < 5; ++line) {
    Do("until spr_character_dialog_continue\nclick spr_character_dialog_continue\nwait 0.6");
  }
  Do("wait 3\nsettle");
  ASSERT_FALSE(IsDone("get_password"));
  ASSERT_EQ(level().character_buttons.current_dialog, "obj_policestation_dialog_maya2");
  Put("swanmedallion", "gzz_policestation_cell");
  EXPECT_TRUE(CanClick("obj_policestation_dialog_maya2_radio_get"));
  Rest();
  EXPECT_EQ(Caption(), "bbt_wrongapply");
  EXPECT_EQ(status().zone, "");

  mixer_.played.clear();
  EXPECT_TRUE(CanClick("obj_policestation_dialog_maya2_radio_get"));
  Click("obj_policestation_dialog_maya2_radio_get");
  EXPECT_TRUE(status().locked);
  Settle();
  EXPECT_TRUE(IsDone("get_password"));
  EXPECT_TRUE(Holds("inv_password"));
  EXPECT_EQ(TakeSounds(), 1);
  EXPECT_EQ(level().character_buttons.current_dialog, "");
  EXPECT_FALSE(Obj("obj_policestation_dialog_maya2"));
  const HintRecord& hint = level().game.hint.at("get_password");
  EXPECT_EQ(hint.get_obj, "obj_policestation_dialog_maya2_radio_get");
  EXPECT_EQ(hint.room, "rm_policestation");
  EXPECT_EQ(hint.zz, "");
  // Free of the hold, the walk to the cell sets off the light scare, and the password then opens
  // the desk.
  Do("tap gzz_policestation_cell");
  Settle();
  EXPECT_TRUE(IsDone("clk_policestationafterlight"));
  Put("password", "gzz_policestation_vuvidusdesk");
  EXPECT_EQ(status().zone, "zz_vuvidusdesk");

  // A load gives the password back, and the call's radio stays gone.
  CloseZone();
  Settle();
  Resume();
  EXPECT_TRUE(Holds("inv_password"));
  EXPECT_FALSE(Obj("obj_policestation_dialog_maya2"));
  EXPECT_FALSE(Obj("obj_policestation_dialog_maya2_radio_get"));
}

class PoliceLockerTest : public PoliceDeskTest {};

TEST_F(PoliceLockerTest, ThePencilOpensTheLockerOnTheMopAndTheAngel) {
  StartAt("use_pencil");
  Put("pencil", "gzz_policestation_lvl2locker");
  ASSERT_EQ(status().zone, "zz_lvl2locker");
  EXPECT_TRUE(Holds("inv_pencil"));
  Shot("policestation_locker_shut");
  EXPECT_FALSE(CanClick("spr_lvl2locker_mop"));
  Put("pencil", "obj_lvl2locker_use_pencil");
  EXPECT_TRUE(IsDone("use_pencil"));
  Shot("policestation_locker_open");
  Play({"get_mop", "get_angelstatuette1"});
  EXPECT_TRUE(Holds("inv_mop"));
  EXPECT_TRUE(Holds("inv_angelstatuette1"));
  EXPECT_FALSE(Obj("spr_policestation_lvl2locker_angel"));
}

TEST_F(PoliceLockerTest, TheHairpinWaitsForTheOpenLocker) {
  SkipTo("use_hairpin");
  MarkDone({"use_pencil", "get_mop", "get_angelstatuette1"}, false);
  StartIn("rm_policestation");
  Do("tap gzz_policestation_lvl2locker\nsettle");
  Put("hairpin", "obj_lvl2locker_use_hairpin");
  Rest();
  EXPECT_EQ(Caption(), "bbt_lvl2locker_hairpin_at_lock");
  EXPECT_TRUE(Holds("inv_hairpin"));
}

TEST_F(PoliceLockerTest, TheCaseGivesBothItsThings) {
  StartAt("use_hairpin");
  Play({"use_hairpin"});
  Shot("policestation_locker_case");
  mixer_.played.clear();
  Click("spr_lvl2locker_masteremblempart2");
  Settle();
  EXPECT_TRUE(IsDone("get_stapler"));
  EXPECT_TRUE(Holds("inv_stapler"));
  EXPECT_TRUE(Holds("inv_masteremblempart"));
  EXPECT_EQ(TakeSounds(), 1);
  // The generator's part is held by now too.
  EXPECT_EQ(Obj("inv_masteremblempart2").alpha(), 1);
  EXPECT_EQ(Obj("inv_masteremblempart1").alpha(), 1);
  CloseZone();
  Shot("policestation_locker_case_taken");
}

// The locker in the room follows its close-up: the mop goes with its handle, and the package
// shows cut open.
TEST_F(PoliceLockerTest, TheRoomsLockerShowsTheMopTakenAndThePackageCut) {
  StartAt("use_knife");
  Play({"use_knife"});
  CloseZone();
  for (const bool reloaded : {false, true}) {
    SCOPED_TRACE(reloaded ? "after a load" : "live");
    if (reloaded) Resume();
    EXPECT_FALSE(Obj("spr_policestation_lvl2locker_rubber_glove_overlap"));
    EXPECT_FALSE(Obj("spr_policestation_lvl2locker_package_1"));
    EXPECT_FALSE(Obj("spr_policestation_lvl2locker_package_1_1"));
    EXPECT_EQ(Obj("spr_policestation_lvl2locker_package_open").alpha(), 1);
  }
}

TEST_F(PoliceLockerTest, TheTweezersCloseTheLockerForGood) {
  StartAt("use_knife");
  Play({"use_knife"});
  Shot("policestation_locker_package");
  Play({"get_tweezers"});
  EXPECT_EQ(status().zone, "");
  EXPECT_TRUE(Holds("inv_tweezers"));
  for (const bool reloaded : {false, true}) {
    SCOPED_TRACE(reloaded ? "after a load" : "live");
    if (reloaded) Resume();
    const Object gate = Obj("gzz_policestation_lvl2locker");
    EXPECT_FALSE(gate.active());
    EXPECT_EQ(gate.alpha(), 0);
  }
}

TEST_F(PoliceDeskTest, TheStethoscopeOnTheSafeLeadsIntoTheSafeGame) {
  StartAt("use_lvl2stethoscope");
  Shot("policestation_safe_room");
  Put("lvl2stethoscope", "gzz_policestation_safe");
  ASSERT_EQ(status().zone, "zz_safe");
  Shot("policestation_safe");
  Put("lvl2stethoscope", "obj_safe_use_lvl2stethoscope");
  Settle();
  EXPECT_EQ(status().room, "mg_insafe");
  EXPECT_EQ(state().played().common.currentroom, "mg_insafe");
  Click("grm_insafe_policestation");
  Settle();
  EXPECT_EQ(status().room, "rm_policestation");
  EXPECT_FALSE(Obj("gzz_policestation_safe"));
  EXPECT_TRUE(CanClick("gmg_policestation_insafe"));
}

}  // namespace
}  // namespace wh
