/*
 * Plays the hidden-object scene ho_intrunk by drags and clicks and compares what it shows with the
 * win_intrunk record. In the first stage a door takes its tool, then gives up three things to
 * find, then an amulet that opens a belt; the fourth belt brings the second stage, where a click
 * on the crowbar wins. The fixture's helpers follow that order, so for one door Open, FindColumn
 * and PlaceAmulet must run in turn. Progress is read from panel_doors, where a door counts 0
 * closed, 1 open, 2 found and 3 with its amulet placed. Several tests resume or leave partway to
 * see which of this is kept.
 */
#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "game/mechanics/tutorials.h"

#include "game/interface/interface.h"
#include "game/mechanics/ho_scene.h"
#include "levels/level2/replay_test.h"

namespace wh {
namespace {

// Ordered by door: the tool for door n stands at n - 1, so the phone, at index 1, opens door 2.
constexpr std::array<const char*, 4> kTools = {"cube", "phone", "glove", "pliers"};
// Laid out in rows of four, a column for each door. Door 2 has slots 2, 6 and 10: column, mic and
// headphones. Moving a name to another column gives it to another door.
constexpr std::array<const char*, 12> kTasks = {"rabbit", "column",     "sock", "hammer",
                                                "horse",  "mic",        "cap",  "screwdriver",
                                                "train",  "headphones", "tie",  "wrench"};

class InTrunkTest : public Level2ReplayTest {
 protected:
  using Doors = std::array<int, 4>;

  // The story stops just before the cube is used, so no tool has been applied yet and all four
  // doors start closed.
  void Enter() {
    SkipTo("use_holvl2cube");
    StartIn("ho_intrunk");
    LetPanelRest();
  }
  // Settles twice because the second call also finishes whatever starts during the second between
  // them. Checks made before this call see a move still under way, and some tests rely on that.
  void LetPanelRest() { Do("settle\nwait 1\nsettle"); }
  static std::string Task(std::string_view task) { return Name("spr_intrunk_{}", task); }
  static std::string Silhouette(int door) { return Name("spr_intrunk_panel_doors_sil_{}", door); }
  static std::string Amulet(int door) { return Name("spr_intrunk_panel_doors_itm_{}", door); }

  // Doors count from 1 to 4 and the array from 0, hence the - 1. The range is not checked: door 0
  // would read outside kTools.
  void Open(int door) {
    Drag(Task(kTools[door - 1]), Silhouette(door));
    LetPanelRest();
  }
  void FindColumn(int door) {
    // Steps down one column of the panel: door 3 clicks slots 3, 7 and 11, which are sock, cap and
    // tie. The door must be open already, since its things take no click before that.
    for (int slot = door; slot <= 12; slot += 4) {
      Click(Task(kTasks[slot - 1]));
      LetPanelRest();
    }
  }
  // Needs the door's three things found first, for only then can the amulet be taken from the
  // panel.
  void PlaceAmulet(int door) {
    Drag(Amulet(door), Name("obj_intrunk_use_amulet_{}", door));
    LetPanelRest();
  }
  // The one of the four drawings of the held crowbar that shows.
  int ShownCrowbar() {
    // Gives 0 when no drawing shows, its number when exactly one does, and -1 when several do.
    // With 2 and 3 both showing, shown goes from 2 to -1, so a comparison with a real number
    // fails.
    int shown = 0;
    for (int n = 1; n <= 4; ++n) {
      if (Obj(Name("anm_intrunk_crowbar_{}", n)).alpha() == 1) shown = shown ? -1 : n;
    }
    return shown;
  }
  // Everything of the first stage as a new scene has it.
  void ExpectNew() {
    for (int door = 1; door <= 4; ++door) {
      // The pattern puts the door after a fixed digit: door 2 has panel piece 12 for its
      // silhouette and 32 for its amulet.
      EXPECT_EQ(Obj(Name("spr_int_taskpanel_panel_doors_1{}", door)).y(), 89) << door;
      EXPECT_EQ(Obj(Silhouette(door)).parent(), Name("spr_int_taskpanel_panel_doors_1{}", door));
      EXPECT_EQ(Obj(Amulet(door)).parent(), Name("spr_int_taskpanel_panel_doors_3{}", door));
      EXPECT_EQ(Obj(Name("anm_intrunk_belt_{}", door)).alpha(), 1) << door;
      EXPECT_EQ(Obj(Name("anm_intrunk_belt_{}_2", door)).alpha(), 0) << door;
      EXPECT_TRUE(Obj(Name("obj_intrunk_use_amulet_{}", door))) << door;
    }
    EXPECT_EQ(Obj(Task("phone")).parent(), "obj_intrunk_phone_place");
    EXPECT_EQ(Obj("spr_intrunk_phone_shadow").alpha(), 1);
    EXPECT_TRUE(Obj("spr_intrunk_mic_shadow"));
    EXPECT_EQ(ShownCrowbar(), 1);
    // One thing stands for all twelve here: with door 2 closed its column must not take a click.
    EXPECT_FALSE(CanClick(Task("column")));
  }
  // Works through the doors in bulk, not one by one. The crowbar click has to come last, as it
  // takes input only after the fourth amulet.
  void Solve() {
    for (int door = 1; door <= 4; ++door) Open(door);
    for (int door = 1; door <= 4; ++door) FindColumn(door);
    for (int door = 1; door <= 4; ++door) PlaceAmulet(door);
    Click(Task("crowbar"));
    LetPanelRest();
  }
  // Looked up anew at each call, so a check after Resume() reads the state of that moment and not
  // a reference kept from before.
  ProgressRecord& record() { return state().played().records["win_intrunk"]; }
};

TEST_F(InTrunkTest, IsWonDoorByDoorAcrossAResume) {
  AllowUnknown("rm_nearbridge");
  screen_size_ = {1024, 768};
  Enter();
  Shot("trunk_new_narrow");
  screen_size_ = {1366, 768};
  EXPECT_EQ(record().panel_doors, (Doors{0, 0, 0, 0}));
  for (const char* task : kTasks) EXPECT_FALSE(CanClick(Task(task))) << task;
  for (const char* area :
       {"obj_intrunk_hammer_2", "obj_intrunk_mic_3", "obj_intrunk_tie_2", "obj_intrunk_crowbar_3"})
    EXPECT_FALSE(CanClick(area)) << area;
  EXPECT_FALSE(CanClick(Task("crowbar")));

  // The cube belongs to door 1. Dropped on door 2 it must return to its own place at offset 0, 0,
  // with neither the event nor the record changed.
  Drag(Task("cube"), Silhouette(2));
  LetPanelRest();
  EXPECT_FALSE(IsDone("use_holvl2cube"));
  EXPECT_EQ(Obj(Task("cube")).parent(), "obj_intrunk_cube_place");
  EXPECT_EQ(Obj(Task("cube")).pos(), (Vec2{0, 0}));
  EXPECT_EQ(record().panel_doors, (Doors{0, 0, 0, 0}));

  EXPECT_TRUE(Heard("level2/audio/env/aud_ho_intrunk_env"));
  EXPECT_TRUE(Heard("common/audio/aud_ho_1_mus"));
  // Door 2 goes first to show that the doors need not be opened in order.
  Drag(Task("phone"), Silhouette(2));
  EXPECT_TRUE(Heard("level2/audio/sfx/aud_ho_hointrunk_take"));
  EXPECT_TRUE(Heard("level2/audio/sfx/aud_ho_hointrunk_insert"));
  // These checks stand before LetPanelRest() on purpose: the event is done and the phone gone at
  // the drop, while the silhouette stays until the door has finished opening.
  EXPECT_TRUE(IsDone("use_holvl2phone")) << "done as it is dropped";
  EXPECT_FALSE(Obj(Task("phone")));
  EXPECT_FALSE(Obj("spr_intrunk_phone_shadow"));
  EXPECT_TRUE(Obj(Silhouette(2))) << "it goes with the door";
  LetPanelRest();
  EXPECT_FALSE(Obj(Silhouette(2)));
  EXPECT_TRUE(CanClick(Task("column")));
  EXPECT_FALSE(CanClick(Task("rabbit")));

  Open(1);
  FindColumn(2);
  EXPECT_FALSE(Obj("spr_intrunk_mic_shadow"));
  Shot("trunk_doors");
  // Door 1 is open with nothing found and door 2 has its whole column found, so the record reads
  // 1, 2, 0, 0. The resume below must bring back the same numbers.
  EXPECT_EQ(record().panel_doors, (Doors{1, 2, 0, 0}));

  screen_size_ = {1024, 768};
  Resume();
  LetPanelRest();
  Shot("trunk_doors_narrow");
  EXPECT_EQ(record().panel_doors, (Doors{1, 2, 0, 0}));
  EXPECT_FALSE(Obj(Task("cube")));
  EXPECT_FALSE(Obj(Task("column")));
  EXPECT_FALSE(Obj("spr_intrunk_mic_shadow"));
  // Door 1 is open, so its rabbit can be clicked; door 3 is still closed, so its sock cannot.
  EXPECT_TRUE(CanClick(Task("rabbit")));
  EXPECT_FALSE(CanClick(Task("sock")));
  EXPECT_TRUE(CanClick(Amulet(2)));
  EXPECT_EQ(Obj(Silhouette(3)).parent(), "spr_int_taskpanel_panel_doors_13");
  EXPECT_FALSE(Obj(Silhouette(1)));

  Open(3);
  Open(4);
  FindColumn(1);
  FindColumn(3);
  FindColumn(4);
  // Finding all twelve things does not end the stage; the four amulets do.
  EXPECT_EQ(record().stage->current, 1) << "the amulets are still on the panel";
  EXPECT_EQ(ShownCrowbar(), 1);
  int placed = 0;
  // The crowbar's drawing counts the amulets placed, not the door number. Doors 3, 1 and 4
  // therefore show drawings 2, 3 and 4, and door 2 is kept back for after the resume.
  for (const int door : {3, 1, 4}) {
    PlaceAmulet(door);
    ++placed;
    EXPECT_EQ(Obj(Name("anm_intrunk_belt_{}", door)).alpha(), 0) << door;
    EXPECT_EQ(Obj(Name("anm_intrunk_belt_{}_2", door)).alpha(), 1) << door;
    EXPECT_EQ(ShownCrowbar(), placed + 1) << door;
  }
  EXPECT_EQ(record().stage->current, 1);
  EXPECT_FALSE(CanClick(Task("crowbar")));

  Resume();
  LetPanelRest();
  // Three amulets placed before the resume must give drawing 4 again, with belt 2 alone still
  // closed.
  EXPECT_EQ(ShownCrowbar(), 4);
  EXPECT_EQ(Obj("anm_intrunk_belt_4_2").alpha(), 1);
  EXPECT_EQ(Obj("anm_intrunk_belt_2").alpha(), 1);
  PlaceAmulet(2);
  EXPECT_EQ(record().stage->current, 2);
  EXPECT_EQ(Obj("txt_int_taskpanel_task_1").ShownText(), "Crowbar");
  Shot("trunk_crowbar");
  ASSERT_TRUE(CanClick(Task("crowbar")));

  // The place is read before the click and again right after it, with no settling between, so a
  // jump at the start of the flight would exceed the 5 units allowed.
  const Vec2 seen = Obj(Task("crowbar")).AbsolutePos();
  Click(Task("crowbar"));
  const Vec2 leaves = Obj(Task("crowbar")).AbsolutePos();
  EXPECT_NEAR(leaves.x, seen.x, 5) << "it flies from where it is seen";
  EXPECT_NEAR(leaves.y, seen.y, 5);
  Do("until obj_int_dialog_ho_button\nsettle");
  EXPECT_TRUE(IsDone("win_intrunk"));
  // The win is recorded when the dialog appears, but the crowbar reaches the inventory only once
  // the dialog's button is clicked.
  EXPECT_FALSE(Holds("inv_crowbar"));
  Do("click obj_int_dialog_ho_button\nsettle");
  EXPECT_TRUE(Holds("inv_crowbar"));
  EXPECT_EQ(state().played().common.currentroom, "rm_nearbridge");
}

// A tool opens only the door that shows it: laid on another door, it goes back and says so.
TEST_F(InTrunkTest, AToolOnAnotherDoorGoesBackAndSaysWhichDoorItOpens) {
  AllowUnknown("rm_nearbridge");
  Enter();
  Drag(Task("cube"), Silhouette(2));
  LetPanelRest();
  EXPECT_FALSE(IsDone("use_holvl2cube"));
  EXPECT_EQ(Obj(Task("cube")).parent(), "obj_intrunk_cube_place");
  EXPECT_EQ(Obj("txt_int_blackbartext").text(), "bbt_intrunk_other_door");
  // A bare point instead of a silhouette gives the general line for a wrong use, not the one about
  // another door.
  Drag(Task("cube"), "200 300");
  LetPanelRest();
  EXPECT_EQ(Obj("txt_int_blackbartext").text(), "bbt_wrongapply") << "away from every door";
}

// The amulet counts only once its belt is open: a game closed while the belt opens finds the amulet
// back on its open door, and it opens the belt again.
TEST_F(InTrunkTest, AGameClosedWhileABeltOpensGivesTheAmuletBack) {
  Enter();
  Open(1);
  FindColumn(1);
  // Uses Drag itself because PlaceAmulet() would wait until the belt is open. The two ASSERT lines
  // make sure the resume falls in the middle of the opening.
  Drag(Amulet(1), "obj_intrunk_use_amulet_1");
  Wait(0.1);
  ASSERT_TRUE(status().locked);
  ASSERT_FALSE(IsDone("use_holvl2amulet1"));
  Resume();
  LetPanelRest();
  EXPECT_FALSE(IsDone("use_holvl2amulet1"));
  EXPECT_EQ(Obj("anm_intrunk_belt_1").alpha(), 1);
  EXPECT_EQ(ShownCrowbar(), 1);
  EXPECT_TRUE(CanClick(Amulet(1)));
  PlaceAmulet(1);
  EXPECT_TRUE(IsDone("use_holvl2amulet1"));
  EXPECT_EQ(Obj("anm_intrunk_belt_1_2").alpha(), 1);
  EXPECT_EQ(ShownCrowbar(), 2);
}

TEST_F(InTrunkTest, WrongDropsChangeNothing) {
  Enter();
  Drag(Task("glove"), "300 300");
  LetPanelRest();
  EXPECT_EQ(Obj("txt_int_blackbartext").text(), "bbt_wrongapply");
  EXPECT_EQ(Obj(Task("glove")).parent(), "obj_intrunk_glove_place");
  EXPECT_EQ(Obj("spr_intrunk_glove_shadow").alpha(), 1);

  // An amulet dropped beside its belt returns to its panel piece, 34 for door 4, and the door
  // stays at 2, ready for another try.
  Open(4);
  FindColumn(4);
  Drag(Amulet(4), "200 500");
  LetPanelRest();
  EXPECT_EQ(Obj(Amulet(4)).parent(), "spr_int_taskpanel_panel_doors_34");
  EXPECT_FALSE(IsDone("use_holvl2amulet4"));
  EXPECT_EQ(record().panel_doors, (Doors{0, 0, 0, 2}));
}

TEST_F(InTrunkTest, TheBeltsShowThatTheyAreLocked) {
  Enter();
  // Belts 1 and 3 are opened, which leaves 2 and 4 closed. The click below must shake just those
  // two.
  for (const int door : {1, 3}) {
    Open(door);
    FindColumn(door);
    PlaceAmulet(door);
  }
  EXPECT_TRUE(Heard("level2/audio/sfx/aud_ho_hointrunk_insert_open"));
  Click("obj_intrunk_use_amulets");
  EXPECT_TRUE(Heard("level2/audio/sfx/aud_xx_ho_hointrunk_lock"));
  EXPECT_EQ(Obj("txt_int_blackbartext").text(), "bbt_obj_intrunk_use_amulets");
  EXPECT_TRUE(status().locked);
  EXPECT_TRUE(Obj("anm_intrunk_belt_2").playing());
  EXPECT_TRUE(Obj("anm_intrunk_belt_4").playing());
  EXPECT_FALSE(Obj("anm_intrunk_belt_1").playing());
  // Input is locked for the shake, but no longer than 0.35 seconds; the further second lets the
  // first shake end, so that playing() below can only mean a new one.
  Wait(0.35);
  EXPECT_FALSE(status().locked);
  Wait(1);
  Click("obj_intrunk_use_amulets");
  EXPECT_TRUE(Obj("anm_intrunk_belt_2").playing()) << "each click shakes them again";
}

TEST_F(InTrunkTest, LeavingTakesTheTrunksPiecesOffTheSharedPanel) {
  AllowUnknown("rm_nearbridge");
  Enter();
  Open(1);
  FindColumn(1);
  // The panel outlives the scene, so silhouettes and amulets hung on it must be detached on
  // leaving. An empty parent shows that, for the opened door 1 as for the others.
  Do("click grm_intrunk_nearbridge\nsettle\nwait 2\nsettle");
  for (int door = 1; door <= 4; ++door) {
    EXPECT_EQ(Obj(Silhouette(door)).parent(), "") << door;
    EXPECT_EQ(Obj(Amulet(door)).parent(), "") << door;
  }
}

TEST_F(InTrunkTest, TheBridgesTrunkLeadsInAndIsEmptiedOnlyByTheWin) {
  SkipTo("use_holvl2cube");
  StartIn("rm_nearbridge");
  Do("click gho_nearbridge_intrunk\nsettle\nwait 1\nsettle");
  ASSERT_EQ(status().room, "ho_intrunk");
  Open(1);
  Do("click grm_intrunk_nearbridge\nsettle\nwait 1\nsettle");
  ASSERT_EQ(status().room, "rm_nearbridge");
  // One open door has started the scene's record. Reloading the bridge with it must still show the
  // trunk full and let the player in.
  Resume();
  EXPECT_EQ(Obj("spr_nearbridge_abandonedcar_objects").alpha(), 1) << "started is not won";
  ASSERT_TRUE(CanClick("gho_nearbridge_intrunk"));

  Do("click gho_nearbridge_intrunk\nsettle\nwait 1\nsettle");
  ASSERT_EQ(status().room, "ho_intrunk");
  EXPECT_EQ(record().panel_doors, (Doors{1, 0, 0, 0}));
  // Starts from door 2 because door 1 is still open from the first visit; its cube is already used
  // up.
  for (int door = 2; door <= 4; ++door) Open(door);
  for (int door = 1; door <= 4; ++door) FindColumn(door);
  for (int door = 1; door <= 4; ++door) PlaceAmulet(door);
  Click(Task("crowbar"));
  Do("until obj_int_dialog_ho_button\nsettle\nclick obj_int_dialog_ho_button\nsettle\nwait "
     "2\nsettle");
  EXPECT_EQ(status().room, "rm_nearbridge");
  EXPECT_TRUE(Holds("inv_crowbar"));
  EXPECT_FALSE(Obj("gho_nearbridge_intrunk"));
  EXPECT_FALSE(Obj("spr_nearbridge_abandonedcar_objects"));
}

TEST_F(InTrunkTest, TheFirstVisitExplainsTheDoors) {
  profile_.lvl1_tutor_skip = false;
  SkipTo("use_holvl2cube");
  // Passing false takes the mark off again, so the tutorial counts as not yet seen.
  MarkDone({"tutor_20"}, false);
  StartIn("ho_intrunk");
  LetPanelRest();
  Shot("trunk_tutorial");
  EXPECT_EQ(level().tutorials.current, "tutor_20");
}

// Differs from the test above in leaving lvl1_tutor_skip alone; with tutor_20 not done either, no
// tutorial may start.
TEST_F(InTrunkTest, APlayerWhoSkippedTheTutorialsIsNotShownTheDoors) {
  SkipTo("use_holvl2cube");
  MarkDone({"tutor_20"}, false);
  StartIn("ho_intrunk");
  LetPanelRest();
  EXPECT_EQ(level().tutorials.current, "");
}

TEST_F(InTrunkTest, DamagedDoorsStartClosed) {
  SkipTo("use_holvl2cube");
  profile_.played().records["win_intrunk"].start = true;
  profile_.played().records["win_intrunk"].stage = Stage{1, 2};
  // Neither number fits the story: 7 is no door state, and 3 claims a placed amulet although no
  // tool has been used. The scene must fall back to 0 for all doors.
  profile_.played().records["win_intrunk"].panel_doors = Doors{3, 7, 0, 0};
  StartIn("ho_intrunk");
  LetPanelRest();
  EXPECT_EQ(record().panel_doors, (Doors{0, 0, 0, 0}));
  EXPECT_EQ(Obj(Silhouette(1)).parent(), "spr_int_taskpanel_panel_doors_11");
  EXPECT_FALSE(CanClick(Task("rabbit")));
}

TEST_F(InTrunkTest, ASceneLeftPastItsLastStageEndsAtOnce) {
  SkipTo("use_holvl2cube");
  MarkDone({"use_holvl2cube", "use_holvl2phone", "use_holvl2glove", "use_holvl2pliers",
            "use_holvl2amulet1", "use_holvl2amulet2", "use_holvl2amulet3", "use_holvl2amulet4"});
  profile_.played().records["win_intrunk"].start = true;
  // The current stage, 3, lies beyond the last, 2. With all tools and amulets done, the scene must
  // reach its dialog without a click instead of waiting for a stage that does not exist.
  profile_.played().records["win_intrunk"].stage = Stage{3, 2};
  profile_.played().records["win_intrunk"].panel_doors = Doors{3, 3, 3, 3};
  StartIn("ho_intrunk");
  Do("until obj_int_dialog_ho_button");
  EXPECT_TRUE(IsDone("win_intrunk"));
}

TEST_F(InTrunkTest, HintsAloneLeadThroughTheDoorsAndTheBelts) {
  AllowUnknown("rm_nearbridge");
  Enter();
  // A full game takes 21 moves: 4 tools, 12 things, 4 amulets and the crowbar. The limit leaves
  // room for more but ends the loop if hints stop making progress.
  constexpr int kMostHints = 40;
  for (int hint = 1; hint <= kMostHints && !IsDone("win_intrunk"); ++hint) {
    // Refills the hint button at once, so that each round can press it without waiting for it to
    // recharge.
    level().interface.ButtonHintReload(0);
    Do("wait 2\nclick obj_int_button_hint_button\nwait 1.1");
    Shot(Name("hint_trunk_{}", hint));
    const Object comet = Obj("fx_hint_place_ho_intrunk");
    ASSERT_TRUE(comet) << "hint " << hint << " shows nothing";
    const Vec2 at = comet.AbsolutePos();
    if (const Object second = Obj(comet.name() + "_double_hint")) {
      // A drag: the hint shows the thing and where it goes, each of which the scene names.
      const auto& names = level().Find<HoScene>("ho_intrunk")->ho_hint_progress_names;
      // The expected move is the first event in the scene's own order that is not done yet, so the
      // order of ho_hint_progress_names decides which hint is right.
      const auto event = std::ranges::find_if(names, [&](const auto& e) { return !IsDone(e); });
      ASSERT_NE(event, names.end());
      // This local hides the fixture's record() for the rest of the block.
      const HintRecord& record = level().game.hint.at(*event);
      // Compared as sets because either comet may mark either end of the drag.
      const std::set<std::pair<double, double>> shown = {
          {at.x, at.y}, {second.AbsolutePos().x, second.AbsolutePos().y}};
      const Vec2 from = Obj(record.inv_obj).AbsolutePos();
      const Vec2 to = Obj(record.use_place).AbsolutePos();
      EXPECT_EQ(shown, (std::set<std::pair<double, double>>{{from.x, from.y}, {to.x, to.y}}))
          << *event;
      Drag(record.inv_obj, record.use_place);
    } else {
      Do(Name("click {} {}", at.x, at.y));
    }
    LetPanelRest();
  }
  Do("until obj_int_dialog_ho_button");
  EXPECT_TRUE(IsDone("win_intrunk"));
  EXPECT_TRUE(state().nohintho.empty());
}

TEST_F(InTrunkTest, ReplaysStartWithTheDoorsClosedAndEverythingBack) {
  StartOnPageOf("ho_intrunk");
  BeginReplay();
  ExpectNew();
  // Leaves the replay half played, with doors in different states, so that anything carried over
  // would show in the next ExpectNew().
  Open(2);
  FindColumn(2);
  PlaceAmulet(2);
  Open(3);
  GiveUpReplay("grm_intrunk_nearbridge");
  EXPECT_EQ(Obj(Silhouette(1)).parent(), "") << "the shared panel keeps none of the trunk";
  EXPECT_EQ(Obj(Amulet(3)).parent(), "");

  // Two rounds, since the second must start new after a win, not just after giving up.
  for (int round = 0; round < 2; ++round) {
    BeginReplay();
    ExpectNew();
    Solve();
    CloseResult();
  }
  EXPECT_TRUE(state().replay_time.contains("win_intrunk"));
  // A replay leaves its time behind but no story progress: the events stay undone and the crowbar
  // is not handed out.
  EXPECT_FALSE(IsDone("win_intrunk"));
  EXPECT_FALSE(IsDone("use_holvl2phone"));
  EXPECT_FALSE(Holds("inv_crowbar"));
}

}  // namespace
}  // namespace wh
