/*
 * Plays the scene ho_checkpoint, where a compass dropped on a panel door opens it, the three
 * things behind that door free its amulet, and four amulets open the big door to the saw. The
 * record keeps this in three parts: the stage, how far each door has come, and which compass went
 * into which door. Order matters to the helpers, since a column can be found only behind an open
 * door and an amulet placed only after its column. Many tests resume in the middle, even during an
 * animation, or start from a damaged record, and check that doors, pieces and hints are rebuilt to
 * agree. Others cover hints, the way in and out, and replays on the shared panel.
 */
#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "game/interface/interface.h"
#include "game/mechanics/ho_scene.h"
#include "levels/level4/scenes_stand_in.h"

namespace wh {
namespace {

// In the panel's slot order: door ((slot - 1) mod 4) + 1 covers each.
constexpr std::array<const char*, 12> kTasks = {"rope",    "cauldron",     "vest",    "watch",
                                                "grenade", "extinguisher", "shovel",  "headphones",
                                                "spoon",   "mask",         "compass", "binoculars"};

// Doors holds one progress number per panel door, indexed by door minus one: 0 closed, 1 open, 2
// all three things found, 3 amulet placed.
class CheckpointTest : public Level4ReplayTest {
 protected:
  using Doors = std::array<int, 4>;

  void Enter() {
    SkipTo("use_holvl4compass1");
    StartIn("ho_checkpoint");
    Rest();
  }
  // The binoculars are clicked through an object and the rest through sprites. The saw is not in
  // kTasks but is named by the same rule.
  static std::string Task(std::string_view task) {
    return task == "binoculars" ? "obj_checkpoint_binoculars" : Name("spr_checkpoint_{}", task);
  }
  // Compasses have numbers of their own. The number does not tie a compass to a door, as any of
  // them opens any door.
  static std::string Compass(int n) { return Name("spr_checkpoint_compasses_{}", n); }
  static std::string Silhouette(int door) {
    return Name("spr_checkpoint_panel_doors_sil_{}", door);
  }
  static std::string Amulet(int door) { return Name("spr_checkpoint_panel_doors_itm_{}", door); }
  static std::string CompassEvent(int door) { return Name("use_holvl4compass{}", door); }

  // The silhouette on a closed door is the drop target. It goes away with the door, so a door can
  // be opened once, and with a compass not used before.
  void Open(int door, int compass) {
    Drag(Compass(compass), Silhouette(door));
    Rest();
  }
  // Finds the three things behind one door, which must be open. For door 2 the slots are 2, 6 and
  // 10, giving cauldron, extinguisher and mask.
  void FindColumn(int door) {
    for (int slot = door; slot <= 12; slot += 4) {
      Click(Task(kTasks[slot - 1]));
      Rest();
    }
  }
  // Needs the door's column found first, which makes the amulet clickable. All four amulets go to
  // the same drop place, and each shows up there as a sprite of its own.
  void PlaceAmulet(int door) {
    Drag(Amulet(door), "obj_checkpoint_use_amulets");
    Rest();
  }
  // The compass that the hint of each door's use names.
  std::array<std::string, 4> HintedCompasses() {
    // Read from the level's hint records, which the scene rewrites as compasses are used up, so
    // that no hint names a compass that is gone.
    std::array<std::string, 4> hinted;
    for (int door = 1; door <= 4; ++door) {
      hinted.at(door - 1) = level().game.hint.at(CompassEvent(door)).inv_obj;
    }
    return hinted;
  }
  // Everything of the first stage as a new scene has it.
  void ExpectNew() {
    // Checks which panel piece each silhouette and amulet hangs on, and not just that it exists.
    // The panel is shared, so pieces left from an earlier visit would show here as a wrong parent
    // or a moved door.
    for (int door = 1; door <= 4; ++door) {
      EXPECT_EQ(Obj(Name("spr_int_taskpanel_panel_doors_1{}", door)).y(), 89) << door;
      EXPECT_EQ(Obj(Silhouette(door)).parent(), Name("spr_int_taskpanel_panel_doors_1{}", door));
      EXPECT_EQ(Obj(Amulet(door)).parent(), Name("spr_int_taskpanel_panel_doors_3{}", door));
      EXPECT_EQ(Obj(Name("spr_checkpoint_door_amulet_{}", door)).alpha(), 0) << door;
      EXPECT_TRUE(CanClick(Compass(door))) << door;
    }
    EXPECT_EQ(Obj("spr_checkpoint_compasses_1_shadow").alpha(), 1);
    EXPECT_TRUE(Obj("spr_checkpoint_watch_shadow"));
    EXPECT_EQ(Obj("spr_checkpoint_door_1").alpha(), 1);
    EXPECT_EQ(Obj("spr_checkpoint_door_2").alpha(), 0);
    EXPECT_FALSE(CanClick(Task("rope")));
    EXPECT_FALSE(CanClick(Task("saw")));
    EXPECT_EQ(record().state_use, Layout({0, 0, 0, 0}));
  }
  void Solve() {
    // Crosses the compasses over, door 1 taking compass 4 and door 4 taking compass 1. The loops
    // run one after another: all doors, then all columns, then all amulets, and the saw last, as
    // it cannot be clicked before the big door is open.
    for (int door = 1; door <= 4; ++door) Open(door, 5 - door);
    for (int door = 1; door <= 4; ++door) FindColumn(door);
    for (int door = 1; door <= 4; ++door) PlaceAmulet(door);
    Click(Task("saw"));
    Rest();
  }
  ProgressRecord& record() { return state().played().records["win_checkpoint"]; }
};

// One full game with three resumes before the win, at points where the record holds something
// different: one door's column found, three amulets placed, and the second stage. A fourth resume
// checks that the reward stays and the gate does not come back.
TEST_F(CheckpointTest, AnyCompassOpensAnyDoorAndTheAmuletsOpenTheBigDoorAcrossResumes) {
  screen_size_ = {1024, 768};
  Enter();
  Shot("checkpoint_new_narrow");
  screen_size_ = {1366, 768};
  EXPECT_TRUE(Logged("phone: drag mode off"));
  EXPECT_TRUE(Heard("level4/audio/env/aud_ho_checkpoint_env"));
  EXPECT_EQ(record().stage->current, 1);
  EXPECT_EQ(record().panel_doors, (Doors{0, 0, 0, 0}));
  for (const char* task : kTasks) EXPECT_FALSE(CanClick(Task(task))) << task;
  EXPECT_FALSE(CanClick("obj_checkpoint_cauldron_2"));
  // With nothing used yet, each door's hint names the compass of its own number.
  EXPECT_EQ(HintedCompasses(),
            (std::array<std::string, 4>{Compass(1), Compass(2), Compass(3), Compass(4)}));

  Drag(Compass(3), Silhouette(1));
  EXPECT_TRUE(Heard("level2/audio/sfx/aud_ho_hointrunk_take"));
  EXPECT_TRUE(Heard("level2/audio/sfx/aud_ho_hointrunk_insert"));
  EXPECT_TRUE(IsDone("use_holvl4compass1")) << "done as it is dropped";
  EXPECT_FALSE(Obj(Compass(3)));
  EXPECT_TRUE(Obj(Silhouette(1))) << "it goes with the door";
  Rest();
  EXPECT_FALSE(Obj(Silhouette(1)));
  // Indexed by door and holding the compass number, so compass 3 in door 1 gives {3, 0, 0, 0}.
  EXPECT_EQ(record().state_use, Layout({3, 0, 0, 0}));
  EXPECT_EQ(record().panel_doors, (Doors{1, 0, 0, 0}));
  // Compass 3 is used up, so the ones left, 1, 2 and 4, are dealt in order to the closed doors 2,
  // 3 and 4.
  EXPECT_EQ(HintedCompasses()[1], Compass(1));
  EXPECT_EQ(HintedCompasses()[2], Compass(2));
  EXPECT_EQ(HintedCompasses()[3], Compass(4));
  // The rope is slot 1, behind door 1; the cauldron is slot 2, behind door 2, which is still
  // closed.
  EXPECT_TRUE(CanClick(Task("rope")));
  EXPECT_FALSE(CanClick(Task("cauldron")));

  // An open door takes no second compass, and nowhere else takes one.
  Drag(Compass(1), "obj_checkpoint_use_amulets");
  Rest();
  EXPECT_EQ(Caption(), "bbt_wrongapply");
  // A refused compass goes back to its own place. Its position is relative to that parent, so (0,
  // 0) means it lies exactly where it started.
  EXPECT_EQ(Obj(Compass(1)).parent(), "obj_checkpoint_compass_place_1");
  EXPECT_EQ(Obj(Compass(1)).pos(), (Vec2{0, 0}));
  EXPECT_EQ(Obj(Compass(1)).angle(), 0);
  EXPECT_EQ(Obj("spr_checkpoint_compasses_1_shadow").alpha(), 1);
  EXPECT_EQ(record().panel_doors, (Doors{1, 0, 0, 0}));

  FindColumn(1);
  EXPECT_FALSE(Obj("spr_checkpoint_grenade_shadow"));
  EXPECT_EQ(record().panel_doors, (Doors{2, 0, 0, 0}));
  EXPECT_TRUE(CanClick(Amulet(1)));
  // Dropped on a bare point of the scene, the amulet returns to its panel piece and its use is not
  // counted.
  Drag(Amulet(1), "300 300");
  Rest();
  EXPECT_EQ(Obj(Amulet(1)).parent(), "spr_int_taskpanel_panel_doors_31");
  EXPECT_FALSE(IsDone("use_holvl4amulet1"));

  screen_size_ = {1024, 768};
  Resume();
  Rest();
  Shot("checkpoint_door_open_narrow");
  screen_size_ = {1366, 768};
  // The resumed scene must agree with the record in all its parts: the used compass and the open
  // door's silhouette stay away, the free amulet can be taken, and the hints are dealt again as
  // before.
  EXPECT_EQ(record().state_use, Layout({3, 0, 0, 0}));
  EXPECT_FALSE(Obj(Compass(3)));
  EXPECT_TRUE(CanClick(Compass(1)));
  EXPECT_FALSE(Obj(Silhouette(1)));
  EXPECT_FALSE(Obj(Task("rope")));
  EXPECT_TRUE(CanClick(Amulet(1)));
  EXPECT_EQ(Obj(Silhouette(2)).parent(), "spr_int_taskpanel_panel_doors_12");
  EXPECT_EQ(HintedCompasses()[1], Compass(1));

  Open(2, 4);
  Open(3, 1);
  Open(4, 2);
  // Read by door: compass 3 in door 1, 4 in door 2, 1 in door 3 and 2 in door 4. No door has the
  // compass of its own number.
  EXPECT_EQ(record().state_use, Layout({3, 4, 1, 2}));
  for (int door = 2; door <= 4; ++door) FindColumn(door);
  EXPECT_EQ(record().stage->current, 1) << "the amulets are still on the panel";
  Shot("checkpoint_amulets");
  // Door 3 is left for last, out of order, so the big door has to count the amulets and not wait
  // for number 4.
  for (const int door : {2, 4, 1}) {
    PlaceAmulet(door);
    EXPECT_TRUE(IsDone(Name("use_holvl4amulet{}", door)));
    EXPECT_EQ(Obj(Name("spr_checkpoint_door_amulet_{}", door)).alpha(), 1) << door;
    EXPECT_FALSE(Obj(Amulet(door)));
  }
  EXPECT_TRUE(Heard("level4/audio/sfx/aud_ho_checkpoint_insert_part"));
  // With three amulets in, the drop place has to stay for the fourth; it goes away when the big
  // door opens.
  EXPECT_TRUE(CanClick("obj_checkpoint_use_amulets"));
  EXPECT_EQ(record().stage->current, 1);

  Resume();
  Rest();
  EXPECT_EQ(Obj("spr_checkpoint_door_amulet_4").alpha(), 1);
  EXPECT_EQ(Obj("spr_checkpoint_door_amulet_3").alpha(), 0);
  PlaceAmulet(3);
  EXPECT_TRUE(Heard("level4/audio/sfx/aud_ho_checkpoint_open_win"));
  EXPECT_FALSE(Obj("obj_checkpoint_use_amulets"));
  EXPECT_EQ(record().stage->current, 2);
  EXPECT_EQ(Obj("spr_checkpoint_door_1").alpha(), 0);
  EXPECT_EQ(Obj("spr_checkpoint_door_2").alpha(), 1);
  EXPECT_EQ(Obj("txt_int_taskpanel_task_1").ShownText(), "Chainsaw");
  Shot("checkpoint_saw");

  Resume();
  Rest();
  EXPECT_EQ(Obj("spr_checkpoint_door_1").alpha(), 0);
  EXPECT_EQ(Obj("spr_checkpoint_door_2").alpha(), 1);
  EXPECT_FALSE(Obj("obj_checkpoint_use_amulets"));
  EXPECT_EQ(Obj("txt_int_taskpanel_task_1").ShownText(), "Chainsaw");
  ASSERT_TRUE(CanClick(Task("saw")));
  // The saw can be clicked through this object as well as through its sprite, which the other
  // tests use.
  Click("obj_checkpoint_saw_2");
  Do("until obj_int_dialog_ho_button\nsettle");
  EXPECT_TRUE(IsDone("win_checkpoint"));
  EXPECT_FALSE(Holds("inv_chainsaw"));
  Do("click obj_int_dialog_ho_button\nsettle\nwait 1\nsettle");
  EXPECT_TRUE(Holds("inv_chainsaw"));
  EXPECT_EQ(status().room, "rm_lvl4neartown");
  EXPECT_FALSE(Obj("gho_lvl4neartown_checkpoint"));
  EXPECT_TRUE(state().nohintho.contains("win_checkpoint"));
  EXPECT_TRUE(state().playedhops.contains("win_checkpoint"));
  // Entering the scene switched drag mode off; leaving it has to switch it on again for the rest
  // of the level.
  EXPECT_TRUE(Logged("phone: drag mode on"));

  Resume();
  EXPECT_TRUE(Holds("inv_chainsaw"));
  EXPECT_FALSE(Obj("gho_lvl4neartown_checkpoint"));
}

// A compass counts as it is dropped and an amulet once it shines on the big door, so a game closed
// in the middle of either finds the door open and the amulet back on its door.
// Each compass is lifted turned as the drawings on the doors lie, the third one upright, and a
// wrong drop lays it straight again, the first one with its shadow back.
TEST_F(CheckpointTest, EachCompassTurnsAsItIsLifted) {
  struct Case {
    int compass;
    double angle;
  };
  Enter();
  for (const Case& lifted : {Case{1, -1.08}, Case{2, -1.71}, Case{3, 0}, Case{4, -1.55}}) {
    SCOPED_TRACE(lifted.compass);
    // This handle reads the object as it is now, so the same one shows the turned angle while
    // lifted and the straight one after the drop.
    const Object compass = Obj(Compass(lifted.compass));
    const Vec2 at = compass.AbsolutePos();
    // The button stays down over two moves, which makes this a drag and not a click, and the wait
    // lets the compass finish turning before its angle is read.
    Do(Name("move {} {}\npress\nmove {} {}\nmove {} {}\nwait 0.2", at.x, at.y, at.x + 10, at.y + 10,
            at.x + 30, at.y + 30));
    EXPECT_NEAR(compass.angle(), lifted.angle, 1e-9);
    if (lifted.compass == 1) {
      EXPECT_EQ(Obj("spr_checkpoint_compasses_1_shadow").alpha(), 0);
    }
    // This point takes no compass, so the release counts as a wrong drop. That leaves the compass
    // free and the door uses at zero.
    Do("move 512 330\nrelease");
    Rest();
    EXPECT_EQ(compass.angle(), 0);
    EXPECT_EQ(compass.pos(), (Vec2{0, 0}));
  }
  EXPECT_EQ(Obj("spr_checkpoint_compasses_1_shadow").alpha(), 1);
  EXPECT_EQ(record().state_use, Layout({0, 0, 0, 0}));
}

// A compass clicked rather than dragged says where it goes, and stays where it lies.
TEST_F(CheckpointTest, ACompassClickedWithoutADragSaysWhereItGoes) {
  Enter();
  for (int compass = 1; compass <= 4; ++compass) {
    SCOPED_TRACE(compass);
    Click(Compass(compass));
    Rest();
    EXPECT_EQ(Caption(), "bbt_checkpoint_compass");
    EXPECT_EQ(Obj(Compass(compass)).parent(), Name("obj_checkpoint_compass_place_{}", compass));
    EXPECT_EQ(Obj(Compass(compass)).pos(), (Vec2{0, 0}));
  }
  EXPECT_TRUE(Heard("level2/audio/sfx/aud_ho_hointrunk_take"));
  // A click says where the compass goes but must not count as a use or open a door.
  EXPECT_EQ(record().state_use, Layout({0, 0, 0, 0}));
  EXPECT_EQ(record().panel_doors, (Doors{0, 0, 0, 0}));
  // The big door tells what its sockets want.
  Click("obj_checkpoint_use_amulets");
  Rest();
  EXPECT_EQ(Caption(), "bbt_obj_checkpoint_use_amulets");
}

// The two uses are saved at different moments. A compass is done at the drop, so a resume finds
// door 4 open; an amulet is done later, so a resume in between gives it back to be placed again.
TEST_F(CheckpointTest, AGameClosedWhileADoorMovesKeepsWhatWasDone) {
  Enter();
  Drag(Compass(2), Silhouette(4));
  Wait(0.1);
  // Makes sure that the resume falls inside the animation. If the door had already finished
  // moving, the test would pass without checking anything about an interrupted one.
  ASSERT_TRUE(status().locked);
  Resume();
  Rest();
  EXPECT_TRUE(IsDone("use_holvl4compass4"));
  EXPECT_FALSE(Obj(Compass(2)));
  EXPECT_FALSE(Obj(Silhouette(4)));
  EXPECT_TRUE(CanClick(Task("watch")));
  EXPECT_FALSE(status().locked);

  FindColumn(4);
  Drag(Amulet(4), "obj_checkpoint_use_amulets");
  Wait(0.1);
  ASSERT_TRUE(status().locked);
  ASSERT_FALSE(IsDone("use_holvl4amulet4"));
  Resume();
  Rest();
  EXPECT_FALSE(IsDone("use_holvl4amulet4"));
  EXPECT_EQ(Obj("spr_checkpoint_door_amulet_4").alpha(), 0);
  EXPECT_TRUE(CanClick(Amulet(4)));
  PlaceAmulet(4);
  EXPECT_TRUE(IsDone("use_holvl4amulet4"));
  // Door 4 went 0, 1, 2, 3 over two interrupted moves, with no step lost or counted twice.
  EXPECT_EQ(record().panel_doors, (Doors{0, 0, 0, 3}));
}

// The fourth amulet moves the stage on at once, so a game closed while the big door opens finds
// it open and the saw to find.
TEST_F(CheckpointTest, AGameClosedWhileTheBigDoorOpensFindsItOpen) {
  Enter();
  for (int door = 1; door <= 4; ++door) Open(door, door);
  for (int door = 1; door <= 4; ++door) FindColumn(door);
  for (int door = 1; door <= 3; ++door) PlaceAmulet(door);
  Drag(Amulet(4), "obj_checkpoint_use_amulets");
  Wait(0.5);
  ASSERT_TRUE(status().locked);
  // The stage is already 2 while the door is still moving and input is locked. The resumed scene
  // therefore starts from the open door and does not play the opening again.
  ASSERT_EQ(record().stage->current, 2);
  Resume();
  Rest();
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(Obj("spr_checkpoint_door_1").alpha(), 0);
  EXPECT_EQ(Obj("spr_checkpoint_door_2").alpha(), 1);
  EXPECT_EQ(Obj("spr_checkpoint_door_amulet_4").alpha(), 1);
  EXPECT_TRUE(CanClick(Task("saw")));
}

TEST_F(CheckpointTest, TheEdgeOfTownLeadsInAndLeavingTakesTheDoorsPiecesOffThePanel) {
  SkipTo("use_holvl4compass1");
  StartIn("rm_lvl4neartown");
  Do("click gho_lvl4neartown_checkpoint\nsettle\nwait 1\nsettle");
  ASSERT_EQ(status().room, "ho_checkpoint");
  Open(1, 1);
  FindColumn(1);
  Do("click grm_checkpoint_lvl4neartown\nsettle\nwait 1\nsettle");
  ASSERT_EQ(status().room, "rm_lvl4neartown");
  // An empty parent means that the piece no longer hangs on the panel, whether it was deleted by
  // its use or taken off on leaving. Left behind, it would show in other scenes that use the
  // panel.
  EXPECT_EQ(Obj(Silhouette(1)).parent(), "") << "deleted with its use";
  for (int door = 2; door <= 4; ++door) EXPECT_EQ(Obj(Silhouette(door)).parent(), "") << door;
  for (int door = 1; door <= 4; ++door) EXPECT_EQ(Obj(Amulet(door)).parent(), "") << door;
  EXPECT_TRUE(CanClick("gho_lvl4neartown_checkpoint")) << "started is not won";
}

// Once the prop has opened the way, the hint outside leads to the scene for its compasses.
TEST_F(CheckpointTest, TheHintAtTheEdgeOfTownPointsAtTheCheckpoint) {
  SkipTo("use_holvl4compass1");
  StartIn("rm_lvl4neartown");
  level().interface.ButtonHintReload(0);
  Do("wait 2\nclick obj_int_button_hint_button\nwait 1.1");
  const Object comet = Obj("fx_hint_place_rm_lvl4neartown");
  ASSERT_TRUE(comet);
  const Vec2 gate = Obj("gho_lvl4neartown_checkpoint").AbsolutePos();
  EXPECT_NEAR(comet.AbsolutePos().x, gate.x, 1);
  EXPECT_NEAR(comet.AbsolutePos().y, gate.y, 1);
}

TEST_F(CheckpointTest, HintsAloneLeadThroughTheCompassesTheDoorsAndTheAmulets) {
  Enter();
  // The shortest way takes 21 hints: 4 compasses, 12 things, 4 amulets and the saw. The limit
  // leaves room for more and ends the loop if hints stop making progress.
  constexpr int kMostHints = 40;
  for (int hint = 1; hint <= kMostHints && !IsDone("win_checkpoint"); ++hint) {
    SCOPED_TRACE(hint);
    level().interface.ButtonHintReload(0);
    Do("wait 2\nclick obj_int_button_hint_button\nwait 1.1");
    const Object comet = Obj("fx_hint_place_ho_checkpoint");
    ASSERT_TRUE(comet) << "the hint shows nothing";
    const Vec2 at = comet.AbsolutePos();
    // A second comet, named after the first with this suffix, marks the hint as a drag; without it
    // the hint is a single place to click.
    if (const Object second = Obj(comet.name() + "_double_hint")) {
      // A drag: the hint shows the thing and where it goes, each of which the scene names.
      const auto& names = level().Find<HoScene>("ho_checkpoint")->ho_hint_progress_names;
      // The hint has to be about the first use in the scene's list that is not done yet.
      const auto event = std::ranges::find_if(names, [&](const auto& e) { return !IsDone(e); });
      ASSERT_NE(event, names.end());
      const HintRecord& hinted = level().game.hint.at(*event);
      // The two points are compared as a set because either comet may mark the thing or its
      // target.
      const std::set<std::pair<double, double>> shown = {
          {at.x, at.y}, {second.AbsolutePos().x, second.AbsolutePos().y}};
      const Vec2 from = Obj(hinted.inv_obj).AbsolutePos();
      const Vec2 to = Obj(hinted.use_place).AbsolutePos();
      EXPECT_EQ(shown, (std::set<std::pair<double, double>>{{from.x, from.y}, {to.x, to.y}}))
          << *event;
      Drag(hinted.inv_obj, hinted.use_place);
    } else {
      Do(Name("click {} {}", at.x, at.y));
    }
    Rest();
  }
  Do("until obj_int_dialog_ho_button");
  EXPECT_TRUE(IsDone("win_checkpoint"));
  // A win with hints is marked in the record and keeps the scene out of the set of scenes won
  // without them.
  EXPECT_TRUE(record().is_hint);
  EXPECT_TRUE(state().nohintho.empty());
}

// The saved list {7, 0} is too short and names a compass that does not exist, as they run from 1
// to 4. It is read as four empty doors, so that all compasses are free and compass 2 can go into
// door 2.
TEST_F(CheckpointTest, ADamagedListOfPlacedCompassesStartsEmpty) {
  SkipTo("use_holvl4compass1");
  ProgressRecord& saved = profile_.played().records["win_checkpoint"];
  saved.start = true;
  saved.stage = Stage{1, 2};
  saved.panel_doors = Doors{0, 0, 0, 0};
  saved.state_use = {7, 0};
  StartIn("ho_checkpoint");
  Rest();
  EXPECT_EQ(record().state_use, Layout({0, 0, 0, 0}));
  Open(2, 2);
  EXPECT_EQ(record().state_use, Layout({0, 2, 0, 0}));
}

// A damaged list of doors reads as four closed doors, but the silhouettes and amulets that the
// uses took are gone for good: the doors open as far as their uses went, and the scene is won.
TEST_F(CheckpointTest, ADamagedListOfDoorsOpensThemAsFarAsTheirUsesWent) {
  SkipTo("use_holvl4compass1");
  // Door 1 has both its uses done and door 2 only its compass. These marks, not the damaged list,
  // tell how far the doors went.
  MarkDone({"use_holvl4compass1", "use_holvl4amulet1", "use_holvl4compass2"});
  ProgressRecord& saved = profile_.played().records["win_checkpoint"];
  saved.start = true;
  saved.stage = Stage{1, 2};
  // The 9 is outside the range 0 to 3, which spoils the whole list. The finds below cover the
  // columns of doors 1 and 2.
  saved.panel_doors = Doors{0, 9, 0, 0};
  saved.state_use = {2, 1, 0, 0};
  for (const char* task : {"rope", "grenade", "spoon", "cauldron", "extinguisher", "mask"}) {
    saved.found.push_back({task, "", Task(task)});
  }
  StartIn("ho_checkpoint");
  Rest();
  // Door 1 comes back as 3 because its amulet was used, and door 2 as 2 because its compass was
  // used and its three things are found. Doors 3 and 4 have no uses and stay closed.
  EXPECT_EQ(record().panel_doors, (Doors{3, 2, 0, 0}));
  EXPECT_TRUE(CanClick(Amulet(2)));
  PlaceAmulet(2);
  // Compasses 2 and 1 are in the first two doors, so 3 and 4 are the ones still free.
  Open(3, 3);
  Open(4, 4);
  FindColumn(3);
  FindColumn(4);
  PlaceAmulet(3);
  PlaceAmulet(4);
  ASSERT_EQ(record().stage->current, 2);
  Click(Task("saw"));
  Do("until obj_int_dialog_ho_button\nsettle");
  EXPECT_TRUE(IsDone("win_checkpoint"));
}

// Lost in the second stage, the doors would hold the stage back and the saw would end nothing.
TEST_F(CheckpointTest, ADamagedListOfDoorsAtTheBigDoorStillLetsTheSawWin) {
  // Skipping to the win leaves the compass and amulet uses before it done, so all four doors can
  // be read as 3 although the saved list holds nothing usable.
  SkipTo("win_checkpoint");
  ProgressRecord& saved = profile_.played().records["win_checkpoint"];
  saved.start = true;
  saved.stage = Stage{2, 2};
  saved.panel_doors = Doors{9, 9, 9, 9};
  saved.state_use = {1, 2, 3, 4};
  for (const char* task : kTasks) saved.found.push_back({task, "", Task(task)});
  StartIn("ho_checkpoint");
  Rest();
  EXPECT_EQ(record().panel_doors, (Doors{3, 3, 3, 3}));
  Click(Task("saw"));
  Do("until obj_int_dialog_ho_button\nsettle");
  EXPECT_TRUE(IsDone("win_checkpoint"));
}

// A replay given up is closed once the story's track is back: what the bonus chapter has opened
// must not keep the replay's pieces on the shared panel.
TEST_F(CheckpointTest, AReplayGivenUpLeavesNoneOfItsPiecesOnThePanel) {
  // Marks uses in the story before the replay starts. ExpectNew below then shows that the replay
  // does not take them for its own.
  MarkDone({"use_holvl4compass1", "use_holvl4amulet3"});
  StartOnPageOf("ho_checkpoint");
  BeginReplay();
  ExpectNew();
  Open(2, 1);
  GiveUpReplay("grm_checkpoint_lvl4neartown");
  // Door 2 is left out, as its silhouette went when the replay opened it. Doors 1 and 3 matter
  // most here, since the story has a use done for each of them.
  for (const int door : {1, 3, 4}) EXPECT_EQ(Obj(Silhouette(door)).parent(), "") << door;
  for (int door = 1; door <= 4; ++door) EXPECT_EQ(Obj(Amulet(door)).parent(), "") << door;
}

// The first replay leaves doors in different states, door 2 with its amulet placed and door 3 just
// open, so the second has something of each kind to put back before it is solved to the end.
TEST_F(CheckpointTest, ReplaysStartWithTheDoorsClosedAndEverythingBack) {
  StartOnPageOf("ho_checkpoint");
  ExpectReplays(
      "grm_checkpoint_lvl4neartown",
      [this] {
        ExpectNew();
        EXPECT_TRUE(CanClick("int_button_hint"));
        Open(2, 1);
        FindColumn(2);
        PlaceAmulet(2);
        Open(3, 4);
      },
      [this] {
        ExpectNew();
        Solve();
        EXPECT_TRUE(IsSecretDone("win_checkpoint"));
        EXPECT_FALSE(Obj("grm_checkpoint_lvl4neartown").input());
      });
  EXPECT_FALSE(Obj("int_button_hint").visible());
  EXPECT_FALSE(Holds("inv_chainsaw"));
  for (int door = 1; door <= 4; ++door) {
    // The compasses used in the replays must not be left marked as done in this track, or the
    // doors there would count as opened.
    EXPECT_FALSE(state().track(Track::kExt).records[CompassEvent(door)].done) << door;
  }
}

}  // namespace
}  // namespace wh
