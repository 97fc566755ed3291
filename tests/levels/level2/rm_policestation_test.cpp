#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/names.h"
#include "engine/services/profiles.h"
#include "game/core/event_queue.h"
#include "game/core/saved_state.h"
#include "game/interface/interface.h"
#include "game/mechanics/character_buttons.h"
#include "game/mechanics/hint_effects.h"
#include "game/mechanics/items.h"
#include "levels/level2/level2_test.h"
#include "levels/level2/story_order.h"

namespace wh {
namespace {

class PoliceStationTest : public Level2Test {
 protected:
  // Comes in from the street, with the story done up to `event`.
  void StartAt(std::string_view event) {
    SkipTo(event);
    StartIn("rm_policestation");
  }
  int Plays(std::string_view sound) {
    return static_cast<int>(std::ranges::count_if(mixer_.played, [&](const auto& played) {
      return played.id.find(sound) != std::string::npos;
    }));
  }
  // Maya's call holds every drop until the desk's radio gives up the password: its objects go with
  // that, which the desk's part of the room does.
  void TakeThePasswordAway() {
    level().character_buttons.current_dialog.clear();
    Obj("obj_policestation_dialog_maya2").Delete();
  }
  // How much of the object is drawn: its own alpha times its ancestors'.
  double SeenAlpha(std::string_view name) {
    double alpha = 1;
    for (Object object = Obj(name); object; object = Obj(object.parent())) alpha *= object.alpha();
    return alpha;
  }
  void WatchTheVideo() {
    Wait(4);
    Settle();
  }
};

TEST_F(PoliceStationTest, TheFirstVisitHappensOnce) {
  StartAt("opn_policestation");
  Shot("policestation");
  EXPECT_TRUE(IsDone("opn_policestation"));
  EXPECT_EQ(Caption(), "bbt_policestation_open");
  EXPECT_EQ(Plays("aud_scare_3_mus"), 1);
  EXPECT_EQ(state().global_task_first, 12);
  EXPECT_TRUE(level().game.map_rooms.at("rm_policestation").opened);

  mixer_.played.clear();
  Do("tap grm_policestation_nearstation\nsettle\ntap grm_nearstation_policestation\nsettle");
  EXPECT_EQ(status().room, "rm_policestation");
  EXPECT_EQ(Plays("aud_scare_3_mus"), 0);
}

// On a narrow screen too, every way in and both flowers are within reach.
TEST_F(PoliceStationTest, EverythingIsInReachOnANarrowScreen) {
  screen_size_ = {1024, 768};
  StartAt("opn_cell");
  Shot("policestation_narrow");
  for (const char* name : {"gzz_policestation_cell", "gzz_policestation_generator",
                           "gzz_policestation_vuvidusdesk", "gzz_policestation_lvl2locker",
                           "grm_policestation_nearstation", "spr_bonus_21", "spr_bonus_22"}) {
    EXPECT_TRUE(CanClick(name)) << name;
  }
  Do("tap gzz_policestation_generator");
  Shot("policestation_generator_narrow");
  CloseZone();
  Do("tap gzz_policestation_cell");
  Shot("policestation_cell_narrow");
}

// The medallion can be taken by hand at any time; the door then rattles alone.
TEST_F(PoliceStationTest, TheMedallionTakenByHandLeavesTheDoorRattlingAlone) {
  StartAt("opn_cell");
  Do("tap gzz_policestation_cell");
  EXPECT_TRUE(IsDone("opn_cell"));
  EXPECT_EQ(Plays("aud_scare_4_mus"), 1);
  Shot("policestation_cell");
  Click("obj_cell_use_loadedgun");
  EXPECT_TRUE(status().locked);
  EXPECT_EQ(Obj("anm_cell_door").alpha(), 1);
  EXPECT_EQ(Obj("anm_cell_door_1").alpha(), 0);
  Settle();
  EXPECT_EQ(Caption(), "bbt_obj_cell_use_loadedgun");
  EXPECT_EQ(Obj("anm_cell_door_1").alpha(), 1);
  EXPECT_EQ(Obj("anm_cell_door").alpha(), 0);

  Play({"get_swanmedallion"});
  EXPECT_FALSE(status().locked);
  EXPECT_TRUE(Holds("inv_swanmedallion"));
  EXPECT_FALSE(Obj("anm_cell_door_1"));
  // In the room too, the medallion goes with its chain, and the rings stay on the bar.
  EXPECT_FALSE(Obj("spr_policestation_cell_swanmedallion"));
  EXPECT_FALSE(Obj("spr_policestation_cell_swanchain"));
  EXPECT_TRUE(Obj("obj_cell_swanmedallion_3").IsInside("anm_cell_door"));
  Click("obj_cell_use_loadedgun");
  EXPECT_EQ(Obj("anm_cell_door").clip(), "func_door_xx");
  Settle();
  EXPECT_EQ(Caption(), "bbt_obj_cell_use_loadedgun");
  EXPECT_EQ(Obj("anm_cell_door").alpha(), 1);

  // Only the first opening plays the scare.
  mixer_.played.clear();
  CloseZone();
  Do("tap gzz_policestation_cell");
  EXPECT_EQ(Plays("aud_scare_4_mus"), 0);
}

// Dropped while the medallion hangs, the gun takes it down first and shoots at once.
// The room shows the case files on the bunk behind the shut door and the door's lock, as the
// close-up does, where the room's bunk stayed bare until the shots had opened the door.
TEST_F(PoliceStationTest, TheCaseFilesLieBehindTheShutDoorInTheRoomAsInTheCloseUp) {
  StartAt("use_loadedgun");
  EXPECT_EQ(Obj("spr_policestation_cell_door_open").alpha(), 0);
  EXPECT_GT(Obj("spr_policestation_cell_case").alpha(), 0);
  EXPECT_GT(Obj("spr_policestation_cell_lock").alpha(), 0);
  Do("tap gzz_policestation_cell");
  EXPECT_GT(Obj("obj_cell_clk_lookfiles").alpha(), 0);
  EXPECT_FALSE(CanClick("obj_cell_clk_lookfiles"));
}

// Once the shots have broken it, the room's door has lost its lock also on coming back.
TEST_F(PoliceStationTest, TheRoomsCellDoorComesBackWithoutItsBrokenLock) {
  StartAt("clk_lookfiles");
  EXPECT_EQ(Obj("spr_policestation_cell_door_open").alpha(), 1);
  EXPECT_FALSE(Obj("spr_policestation_cell_lock"));
}

TEST_F(PoliceStationTest, ThreeShotsOpenTheDoorAndTheFilesLeadAway) {
  SkipTo("use_loadedgun");
  MarkDone({"get_swanmedallion"}, false);
  StartIn("rm_policestation");
  Give({"loadedgun"});
  Do("tap gzz_policestation_cell");
  mixer_.played.clear();
  Apply("inv_loadedgun", "obj_cell_use_loadedgun");
  EXPECT_TRUE(IsDone("get_swanmedallion"));
  EXPECT_TRUE(IsDone("use_loadedgun"));
  EXPECT_TRUE(Holds("inv_swanmedallion"));
  EXPECT_FALSE(Holds("inv_loadedgun"));
  EXPECT_EQ(Plays("aud_zz_cell_take_chain"), 1);
  EXPECT_EQ(Plays("aud_use_loadedgun"), 1);
  EXPECT_FALSE(status().locked);

  // The door stays shut until the third shot, and each shot shows: the lock is knocked further
  // askew, no flash lingers over it, and the aim moves on.
  EXPECT_FALSE(CanClick("obj_cell_clk_lookfiles"));
  const Vec2 first_aim = Obj("obj_cell_clk_shoot1").AbsolutePos();
  const double askew = Obj("spr_cell_lock").angle();
  EXPECT_GT(askew, 0);
  EXPECT_EQ(Obj("spr_cell_flash").alpha(), 0);
  Play({"clk_shoot1"});
  EXPECT_FALSE(CanClick("obj_cell_clk_lookfiles"));
  EXPECT_GT(Obj("spr_cell_lock").angle(), askew);
  EXPECT_EQ(Obj("spr_cell_flash").alpha(), 0);
  const Vec2 second_aim = Obj("obj_cell_clk_shoot2").AbsolutePos();
  EXPECT_GT(std::hypot(second_aim.x - first_aim.x, second_aim.y - first_aim.y), 40);
  const double ring_on_the_bars = Obj("obj_cell_swanmedallion_4").ToField().origin.x;
  Click("obj_cell_clk_shoot2");
  Wait(0.5);
  // The shots' holes were in the lock, and no mark of them stays where it was once it falls away.
  for (const char* hole : {"spr_cell_hole_1", "spr_cell_hole_2"}) {
    EXPECT_EQ(SeenAlpha(hole), 0) << hole;
  }
  Settle();
  EXPECT_EQ(Plays("aud_clk_shoot1"), 1);
  EXPECT_EQ(Plays("aud_clk_shoot2"), 1);
  EXPECT_EQ(Obj("spr_policestation_cell_door_open").alpha(), 1);
  EXPECT_FALSE(Obj("spr_policestation_cell_lock"));
  // The chain's rings went with the door.
  EXPECT_GT(Obj("obj_cell_swanmedallion_4").ToField().origin.x, ring_on_the_bars + 100);
  Shot("policestation_cell_open");

  Click("obj_cell_clk_lookfiles");
  Settle();
  EXPECT_EQ(level().game.hint.at("clk_lookfiles").use_place, "obj_cell_note");
  for (int page = 1; page <= 3; ++page) {
    Click(Name("obj_cell_note_{}", page));
    Do("settle\nwait 1");
    EXPECT_EQ(Caption(), Name("bbt_obj_cell_note_{}", page));
  }
  Shot("policestation_cell_note");
  Click("obj_cell_note_4");
  EXPECT_TRUE(IsDone("clk_lookfiles"));
  EXPECT_FALSE(Obj("gzz_policestation_cell"));
  Settle();
  // The passage leads into the chapel, and the game is saved there.
  EXPECT_EQ(status().level, "level2");
  EXPECT_EQ(status().room, "rm_nearchapel");
  SavedState stored = SavedStateFromJson(engine().profiles().Load().json).value();
  EXPECT_EQ(stored.played().common.currentroom, "rm_nearchapel");
}

// The mop makes the cable safe; before it, the wrench and the gasoline are wrong uses there.
TEST_F(PoliceStationTest, TheGeneratorTakesTheMopBeforeTheWrenchAndTheGasoline) {
  StartAt("use_mop");
  Give({"mop", "wrench", "gasoline"});
  Do("tap gzz_policestation_generator");
  Shot("policestation_generator");
  for (const auto& [item, target] : {std::pair{"inv_wrench", "obj_generator_use_wrench"},
                                     std::pair{"inv_gasoline", "obj_generator_use_gasoline"}}) {
    SCOPED_TRACE(item);
    Apply(item, target);
    EXPECT_EQ(Caption(), "bbt_obj_generator_use_mop") << "the cable comes first";
    EXPECT_TRUE(Holds(item));
  }
  // Dropped on the gate, an item opens the zone and stays.
  CloseZone();
  Apply("inv_mop", "gzz_policestation_generator");
  EXPECT_EQ(status().zone, "zz_generator");
  EXPECT_TRUE(Holds("inv_mop"));

  EXPECT_FALSE(CanClick("spr_generator_masteremblempart1"));
  Play({"use_mop", "get_masteremblempart1", "use_wrench", "get_hose", "use_gasoline"});
  EXPECT_FALSE(Obj("anm_policestation_sparks"));
  EXPECT_TRUE(Holds("inv_masteremblempart"));
  EXPECT_TRUE(Holds("inv_hose"));
  EXPECT_FALSE(Holds("inv_mop") || Holds("inv_wrench") || Holds("inv_gasoline"));
  EXPECT_FALSE(Obj("obj_generator_hose"));
  EXPECT_FALSE(Obj("spr_policestation_generator_hose"));
  Shot("policestation_generator_fuelled");

  // The first pull only coughs.
  Play({"clk_turngeneratoron1"});
  EXPECT_EQ(status().zone, "zz_generator");
  EXPECT_TRUE(CanClick("obj_generator_clk_turngeneratoron2"));
  EXPECT_EQ(Obj("spr_policestation_generator_light").alpha(), 0);
}

// The wrench turns each of the hose's two bolts where the close-up draws them. The video is drawn
// at twice its stored size, which once threw the wrench and its bolts far up and out of place.
TEST_F(PoliceStationTest, TheWrenchTurnsTheHosesBolts) {
  StartAt("use_wrench");
  Give({"wrench"});
  Do("tap gzz_policestation_generator");
  const Vec2 hose = Obj("obj_generator_hose").AbsolutePos();
  const Vec2 bolts[] = {{hose.x - 46, hose.y - 10}, {hose.x + 46, hose.y - 10}};
  Do("drag inv_wrench to obj_generator_use_wrench\nwait 0.4");
  for (int bolt = 1; bolt <= 2; ++bolt) {
    SCOPED_TRACE(bolt);
    const Vec2 drawn = Obj(Name("spr_generator_wrench_bolt_{}", bolt)).AbsolutePos();
    EXPECT_NEAR(drawn.x, bolts[bolt - 1].x, 4);
    EXPECT_NEAR(drawn.y, bolts[bolt - 1].y, 4);
  }
  const Vec2 wrench = Obj("spr_generator_wrench_tool").AbsolutePos();
  EXPECT_NEAR(wrench.x, bolts[0].x, 4) << "on the first bolt";
  EXPECT_LT(Obj("spr_generator_wrench_tool").DrawnSize().y *
                Obj("spr_generator_wrench_tool").AbsoluteScale().y,
            100);
  Shot("policestation_generator_wrench");
  Settle();
  EXPECT_TRUE(CanClick("obj_generator_hose"));
}

// A click on a place that waits for an item names what it waits for: the wrench's and the fuel's
// places name the sparks first, which the mop must deal with before they can be used.
TEST_F(PoliceStationTest, TheGeneratorSaysWhatItWaitsFor) {
  StartAt("use_mop");
  Give({"mop"});
  Do("tap gzz_policestation_generator");
  struct Spot {
    const char* area;
    const char* before_mop;
    const char* after_mop;
    const char* animation;
  };
  const Spot spots[] = {
      {"obj_generator_use_mop", "bbt_obj_generator_use_mop", nullptr, "anm_generator_sparks"},
      {"obj_generator_use_gasoline", "bbt_generator_sparks_first", "bbt_obj_generator_use_gasoline",
       "anm_generator_petrol"},
      {"obj_generator_use_wrench", "bbt_generator_sparks_first", "bbt_obj_generator_use_wrench",
       "anm_generator_hose"}};
  for (const bool mopped : {false, true}) {
    if (mopped) Play({"use_mop"});
    for (const Spot& place : spots) {
      const char* remark = mopped ? place.after_mop : place.before_mop;
      if (!remark) continue;
      SCOPED_TRACE(place.area);
      Click(place.area);
      EXPECT_TRUE(status().locked);
      EXPECT_TRUE(Obj(place.animation).playing());
      Settle();
      EXPECT_EQ(Caption(), remark);
    }
  }
  EXPECT_EQ(Obj("obj_generator_hose_sh2").alpha(), 1);
}

// The options can lead to the credits with a zone open. The zone closes as the game fades away, so
// that a click into it meanwhile starts nothing that the credits would cut short.
TEST_F(PoliceStationTest, AClickWhileTheGameFadesToTheCreditsReachesNoZone) {
  StartAt("clk_turngeneratoron2");
  Do("tap gzz_policestation_generator");
  const Vec2 cord = Obj("obj_generator_clk_turngeneratoron2").AbsolutePos();
  Do("click obj_int_button_menu\nuntil dialog_options_button_credits\n"
     "click dialog_options_button_credits\nwait 0.3");
  Do(Name("click {} {}\nsettle", cord.x, cord.y));
  EXPECT_EQ(status().room, "rm_credits");
  EXPECT_FALSE(IsDone("clk_turngeneratoron2"));
  Do("click obj_int_credits_skip\nwait 2\nsettle");
  EXPECT_EQ(status().room, "rm_policestation");
  EXPECT_FALSE(status().locked);
  Do("tap gzz_policestation_generator\ntap obj_generator_clk_turngeneratoron2");
  EXPECT_TRUE(IsDone("clk_turngeneratoron2"));
}

class MayaCallTest : public PoliceStationTest {
 protected:
  void PullTheCord() {
    SkipTo("clk_turngeneratoron2");
    StartIn("rm_policestation");
    EXPECT_TRUE(Holds("inv_lvl2radio2"));
    Do("tap gzz_policestation_generator");
    Click("obj_generator_clk_turngeneratoron2");
    Settle();
    level().queue.AddSubscriber("clk_turngeneratoron2_end", [this] { ++ends_; });
  }
  void Press(std::string_view button) { Do(Name("until {0}\nclick {0}", button)); }
  // How often the call's end has been fired since the pull.
  int ends_ = 0;
};

// The lines of the call, with the time each one stays up on its own.
struct CallLine {
  const char* caption;
  double seconds;
};
constexpr CallLine kCallLines[] = {{"bbt_dlg_policestation_phrase_1", 5.5},
                                   {"bbt_dlg_policestation_phrase_2", 5.8},
                                   {"bbt_dlg_policestation_answer_1", 3.6},
                                   {"bbt_dlg_policestation_phrase_3", 2},
                                   {"bbt_dlg_policestation_answer_2", 5}};
// A caption takes a moment to replace the one before.
constexpr double kCaptionFade = 0.6;

TEST_F(MayaCallTest, TheCallRunsOnItsOwnTimeAndBringsTheCodeUp) {
  PullTheCord();
  EXPECT_TRUE(IsDone("clk_turngeneratoron2"));
  EXPECT_FALSE(Obj("gzz_policestation_generator"));
  EXPECT_FALSE(Holds("inv_lvl2radio2"));
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(Obj("spr_policestation_vuvidusdesk_monitor_1").alpha(), 1);
  EXPECT_EQ(Caption(), "bbt_dlg_policestation_phrase_1");
  // 5.5 + 5.8 + 3.6 + 2 + 5 seconds in all.
  double now = 0;
  double end = 0;
  const auto at = [&](double time) {
    Wait(time - now);
    now = time;
  };
  // The conversation's buttons slide in, and neither the interface nor the room takes a click.
  at(1);
  Shot("policestation_call");
  EXPECT_TRUE(CanClick("spr_character_dialog_skip"));
  EXPECT_TRUE(CanClick("obj_character_dialog_continue"));
  EXPECT_EQ(level().character_buttons.current_dialog, "obj_policestation_dialog_maya2");
  EXPECT_FALSE(CanClick("int_button_hint"));
  EXPECT_FALSE(CanClick("grm_policestation_nearstation"));
  EXPECT_FALSE(CanClick("gzz_policestation_cell"));
  for (size_t line = 0; line + 1 < std::size(kCallLines); ++line) {
    end += kCallLines[line].seconds;
    at(end - 0.2);
    EXPECT_EQ(Caption(), kCallLines[line].caption);
    at(end + kCaptionFade);
    EXPECT_EQ(Caption(), kCallLines[line + 1].caption);
  }
  at(21.9 - 0.2);
  EXPECT_EQ(Obj("anm_policestation_dialog_maya2_radio").clip(), "func_radioset_talk");
  at(21.9 + 0.1);
  EXPECT_EQ(Obj("anm_policestation_dialog_maya2_radio").clip(), "func_radioset_code");
  // The radio's last words still hold the room, and the buttons are gone.
  EXPECT_FALSE(status().locked);
  EXPECT_FALSE(CanClick("gzz_policestation_cell"));
  EXPECT_FALSE(CanClick("obj_character_dialog_continue"));
  EXPECT_FALSE(CanClick("int_button_hint"));
  EXPECT_EQ(ends_, 0);
  Wait(2.5);
  Settle();
  Shot("policestation_after_call");
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(Caption(), "bbt_policestation_after_dialog");
  EXPECT_FALSE(CanClick("spr_character_dialog_skip"));
  EXPECT_TRUE(CanClick("int_button_hint"));
  EXPECT_TRUE(CanClick("obj_policestation_dialog_maya2_radio_get"));
  EXPECT_EQ(Obj("anm_policestation_dialog_maya2_radio_2").alpha(), 1);
  EXPECT_EQ(level().character_buttons.current_dialog, "obj_policestation_dialog_maya2");
  // Until the password is taken, no item can be used.
  Apply("inv_swanmedallion", "gzz_policestation_cell");
  Wait(0.6);
  EXPECT_EQ(Caption(), "bbt_wrongapply");
  EXPECT_TRUE(Holds("inv_swanmedallion"));
}

TEST_F(MayaCallTest, ContinueMovesTheCallOnAtOnceAndAClickElsewhereDoesNot) {
  PullTheCord();
  Wait(1);
  Do("click 300 300\nwait 1");
  EXPECT_EQ(Caption(), "bbt_dlg_policestation_phrase_1");
  for (size_t line = 1; line < std::size(kCallLines); ++line) {
    mixer_.played.clear();
    Press(line % 2 ? "spr_character_dialog_continue" : "obj_character_dialog_continue");
    Wait(kCaptionFade);
    EXPECT_EQ(Caption(), kCallLines[line].caption);
  }
  // The line's own time starts from the press.
  Wait(5 - kCaptionFade - 0.3);
  EXPECT_EQ(Obj("anm_policestation_dialog_maya2_radio").clip(), "func_radioset_talk");
  Press("spr_character_dialog_continue");
  EXPECT_EQ(Obj("anm_policestation_dialog_maya2_radio").clip(), "func_radioset_code");
  Wait(3);
  EXPECT_EQ(Caption(), "bbt_policestation_after_dialog");
  EXPECT_EQ(ends_, 1);
  // The timer of the last line is stopped with it.
  Wait(6);
  EXPECT_EQ(ends_, 1);
}

class MayaCallSkipTest : public MayaCallTest, public testing::WithParamInterface<int> {};

// Skipped in any line, the call ends as after its last one, under a lock until the radio is done.
TEST_P(MayaCallSkipTest, SkippingEndsTheCallAsItsLastLineDoes) {
  PullTheCord();
  for (int line = 0; line < GetParam(); ++line) Press("spr_character_dialog_continue");
  Wait(kCaptionFade);
  EXPECT_EQ(Caption(), kCallLines[GetParam()].caption);
  mixer_.played.clear();
  Press("spr_character_dialog_skip");
  EXPECT_TRUE(Heard("aud_menu_clk"));
  EXPECT_TRUE(status().locked);
  EXPECT_EQ(Obj("anm_policestation_dialog_maya2_radio").clip(), "func_radioset_code");
  EXPECT_FALSE(CanClick("int_button_hint"));
  Settle();
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(Caption(), "bbt_policestation_after_dialog");
  EXPECT_TRUE(CanClick("int_button_hint"));
  EXPECT_TRUE(CanClick("obj_policestation_dialog_maya2_radio_get"));
  EXPECT_FALSE(CanClick("spr_character_dialog_continue"));
  // Neither the line's timer nor a late press comes back to it.
  Wait(6);
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(Caption(), "bbt_policestation_after_dialog");
  Apply("inv_swanmedallion", "gzz_policestation_cell");
  Wait(0.6);
  EXPECT_EQ(Caption(), "bbt_wrongapply");
}

INSTANTIATE_TEST_SUITE_P(EveryLine, MayaCallSkipTest, testing::Range(0, 5));

// The call lives only in the moment: a load after it, or in the middle of it, rebuilds the room
// as the call leaves it.
TEST_F(MayaCallTest, ALoadAfterThePullGivesTheRoomAsTheCallLeavesIt) {
  PullTheCord();
  Wait(2);
  Resume();
  EXPECT_EQ(status().room, "rm_policestation");
  // The call is not played again.
  Wait(6);
  EXPECT_FALSE(CanClick("spr_character_dialog_skip"));
  EXPECT_EQ(level().character_buttons.current_dialog, "");
  EXPECT_NE(Caption(), "bbt_dlg_policestation_phrase_2");
  EXPECT_TRUE(CanClick("obj_policestation_dialog_maya2_radio_get"));
  EXPECT_FALSE(Holds("inv_lvl2radio2"));
  EXPECT_FALSE(Obj("gzz_policestation_generator"));
  EXPECT_EQ(Obj("spr_policestation_generator_light").alpha(), 1);
  EXPECT_EQ(Obj("spr_policestation_vuvidusdesk_monitor_2").alpha(), 1);
  EXPECT_FALSE(Obj("gzz_policestation_cell").handler(Trigger::kPress));
  EXPECT_TRUE(Obj("obj_policestation_clk_policestationafterlight").input());
}

// Once the password is off the radio, the first walk towards a close-up sets off the scare.
TEST_F(PoliceStationTest, TheScareRunsOnceFromWhicheverGateAndGivesTheGatesBack) {
  StartAt("clk_policestationafterlight");
  TakeThePasswordAway();
  for (const char* gate : {"gzz_policestation_cell", "gzz_policestation_vuvidusdesk",
                           "gzz_policestation_lvl2locker"}) {
    EXPECT_FALSE(Obj(gate).handler(Trigger::kPress));
  }
  mixer_.played.clear();
  Do("click gzz_policestation_lvl2locker\nwait 0.5");
  EXPECT_TRUE(IsDone("clk_policestationafterlight"));
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("obj_policestation_clk_policestationafterlight"));
  EXPECT_EQ(Plays("aud_vid_lightscare_mus"), 1);
  WatchTheVideo();
  Shot("policestation_after_scare");
  EXPECT_EQ(Caption(), "bbt_policestation_after_vid_lightscare");
  EXPECT_EQ(state().global_task_first, 13);
  EXPECT_FALSE(Obj("anm_policestation_lamp"));
  EXPECT_EQ(Obj("obj_policestation_lamp_2").alpha(), 1);
  EXPECT_EQ(Obj("spr_policestation_glass_shattered").alpha(), 1);
  EXPECT_EQ(Obj("spr_policestation_glass_1").alpha(), 0);
  EXPECT_TRUE(Obj("gzz_policestation_lvl2locker").handler(Trigger::kPress));

  mixer_.played.clear();
  Do("tap gzz_policestation_cell");
  EXPECT_EQ(status().zone, "zz_cell");
  EXPECT_EQ(Plays("aud_vid_lightscare_mus"), 0);

  // A load keeps it all, objective included, without the video.
  Resume();
  TakeThePasswordAway();
  EXPECT_EQ(Plays("aud_vid_lightscare_mus"), 0);
  EXPECT_EQ(state().global_task_first, 13);
  EXPECT_FALSE(Obj("anm_policestation_lamp"));
  Do("tap gzz_policestation_cell");
  EXPECT_EQ(status().zone, "zz_cell");
}

// Read to its last page and then closed, the note leads away as well.
TEST_F(PoliceStationTest, TheFilesReadToTheEndLeadAwayWhenTheCellCloses) {
  StartAt("clk_lookfiles");
  TakeThePasswordAway();
  Do("tap gzz_policestation_cell obj_cell_clk_lookfiles obj_cell_note_1 obj_cell_note_2");
  EXPECT_TRUE(level().hint_effects.hint_dont_close_note);
  Do("tap obj_cell_note");
  CloseZone();
  EXPECT_FALSE(IsDone("clk_lookfiles"));
  EXPECT_EQ(level().game.hint.at("clk_lookfiles").use_place, "obj_cell_clk_lookfiles");
  EXPECT_FALSE(level().hint_effects.hint_dont_close_note);

  Do("tap gzz_policestation_cell obj_cell_clk_lookfiles obj_cell_note_1 obj_cell_note_2 "
     "obj_cell_note_3");
  Do("tap obj_cell_note");
  CloseZone();
  EXPECT_EQ(status().room, "rm_nearchapel");
  SavedState stored = SavedStateFromJson(engine().profiles().Load().json).value();
  EXPECT_TRUE(stored.played().records.at("clk_lookfiles").done);
}

// Put away by a click beside its pages while the cell stays open, the note sends the hint back to
// the files; a click on a page during its fade turns nothing, and the files open it afresh.
TEST_F(PoliceStationTest, TheNotePutAwayInTheOpenCellLeadsBackToTheFiles) {
  StartAt("clk_lookfiles");
  TakeThePasswordAway();
  Do("tap gzz_policestation_cell obj_cell_clk_lookfiles");
  const Object first = Obj("obj_cell_note_1");
  const Vec2 page = first.AbsolutePos();
  // Beside the page, then on it while the note fades.
  Do(Name("click {} {}\nclick {} {}\nsettle\nwait 1", page.x - 250, page.y - 150, page.x, page.y));
  EXPECT_EQ(status().zone, "zz_cell");
  EXPECT_NE(Caption(), "bbt_obj_cell_note_1");
  EXPECT_EQ(first.alpha(), 1);
  EXPECT_EQ(level().game.hint.at("clk_lookfiles").use_place, "obj_cell_clk_lookfiles");
  EXPECT_FALSE(level().hint_effects.hint_dont_close_note);
  EXPECT_TRUE(CanClick("obj_cell_clk_lookfiles"));

  Do("tap obj_cell_clk_lookfiles obj_cell_note_1 obj_cell_note_2 obj_cell_note_3 obj_cell_note_4");
  EXPECT_TRUE(IsDone("clk_lookfiles"));
}

// Once the files are read there is no playing on in the station: every entry leads away again.
TEST_F(PoliceStationTest, AnEntryAfterTheFilesPlaysTheWayOutAgain) {
  SkipTo("clk_lookfiles");
  MarkDone({"clk_lookfiles"});
  StartIn("rm_policestation", "wait 0.5");
  EXPECT_FALSE(CanClick("grm_policestation_nearstation"));
  EXPECT_FALSE(Obj("gzz_policestation_cell"));
  EXPECT_TRUE(Heard("aud_vid_tocharlesnightmare_mus"));
  Settle();
  EXPECT_EQ(status().room, "rm_nearchapel");
}

}  // namespace
}  // namespace wh
