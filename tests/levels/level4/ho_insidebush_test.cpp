/*
 * Plays the bush's hidden-object scene through clicks, drags and waits, then checks the objects on
 * screen, the saved progress and the sounds. Twelve finds win it: six things lie free, and six
 * targets take a click once the thing that belongs to them has been dropped in its place. The
 * story tests go in through Enter(), and the helpers let the scene come to rest after an action.
 * Where a test looks at a moment in between, it calls Click or Drag itself and waits a short,
 * fixed time. The replay tests at the end have a fixture of their own and share the two tables of
 * names.
 */
#include <array>
#include <string>
#include <vector>

#include "game/core/event_queue.h"
#include "levels/level4/scenes_stand_in.h"

namespace wh {
namespace {

// Task names that double as the tails of the pictures' names: "key" is found by clicking
// spr_insidebush_key, with nothing to place first.
constexpr std::array<const char*, 6> kFree = {"butterfly", "key",      "ruffle",
                                              "slingshot", "windmill", "disk"};

// A thing of the bush, the place where it goes, and what it shows there.
struct Use {
  // Tail of three names: "drum" is dragged as spr_insidebush_drum onto obj_insidebush_use_drum,
  // and that marks use_holvl4drum done.
  const char* thing;
  // Key of the task in the record's unmark map.
  const char* task;
  // Spelled out in full because the prefix varies: the fish and the pen are spr_, the other four
  // obj_.
  const char* object;  // of the task
};
// The order matters, as tests pick rows by index: 0 is the drum, 2 the opener, 4 the bone and 5
// the glass.
constexpr std::array<Use, 6> kUses = {{
    {"drum", "soldier", "obj_insidebush_soldier"},
    {"compact", "powder", "obj_insidebush_powder"},
    {"opener", "fish", "spr_insidebush_fish"},
    {"zipper", "pen", "spr_insidebush_pen"},
    {"bone", "collar", "obj_insidebush_collar"},
    {"glass", "loupe", "obj_insidebush_loupe"},
}};

class InsideBushTest : public ScenesStandInTest {
 protected:
  void Enter() {
    // Stopping the skip at the drum's use leaves all six placings still to do.
    SkipTo("use_holvl4drum");
    StartIn("rm_lvl4townsquare");
    Click("gho_lvl4townsquare_insidebush");
    Rest();
    // A fatal assertion needs a void function and leaves Enter() alone: the calling test runs on
    // with the failure recorded.
    ASSERT_EQ(status().room, "ho_insidebush");
  }
  void Find(const std::string& object) {
    Click(object);
    Rest();
  }
  // Drops the thing on its own place and lets it settle. The task's object is then ready but not
  // found; that takes a Find(use.object) afterwards.
  void Place(const Use& use) {
    Drag(Name("spr_insidebush_{}", use.thing), Name("obj_insidebush_use_{}", use.thing));
    Rest();
  }
  void FindTheFree() {
    for (const char* task : kFree) Find(Name("spr_insidebush_{}", task));
  }
  void PlaceAndFindTheRest() {
    for (const Use& use : kUses) {
      Place(use);
      Find(use.object);
    }
  }
  // The scene's progress is kept under the name of its win. In it, unmark has an entry for each
  // task that needs a placing, and found lists the tasks already found.
  ProgressRecord& Record() { return state().played().records["win_insidebush"]; }
};

TEST_F(InsideBushTest, TwelveFindsAndSixPlacingsGiveTheTinSoldier) {
  // Set before Enter(), so that the scene opens at this size.
  screen_size_ = {1024, 768};
  Enter();
  Shot("insidebush_start");
  EXPECT_TRUE(Heard("env/aud_ho_insidebush_env"));
  // A phone's finger drags the bush's things, not the view.
  EXPECT_TRUE(Logged("drag mode off"));
  // Six and not twelve: the free things need no placing and have no entry here.
  EXPECT_EQ(Record().unmark.size(), 6u);
  for (const Use& use : kUses) {
    SCOPED_TRACE(use.task);
    EXPECT_FALSE(CanClick(use.object));
    EXPECT_FALSE(Record().unmark.at(use.task).done);
  }
  FindTheFree();

  Place(kUses[0]);
  EXPECT_TRUE(Heard("sfx/aud_ho_insidebush_3"));
  EXPECT_TRUE(IsDone("use_holvl4drum"));
  // Gone here means that no such object is left. The soldier's second picture is there from the
  // start and merely goes from alpha 0 to 1, so it is checked by its alpha.
  EXPECT_FALSE(Obj("spr_insidebush_drum"));
  EXPECT_FALSE(Obj("obj_insidebush_use_drum"));
  EXPECT_EQ(Obj("spr_insidebush_soldier_2").alpha(), 1);
  EXPECT_TRUE(Record().unmark.at("soldier").done);
  EXPECT_TRUE(CanClick("obj_insidebush_soldier"));
  Find("obj_insidebush_soldier");

  // The drum was placed and its soldier found at once; the other five are all placed before the
  // first of their finds, so both orders of play are covered.
  for (size_t use = 1; use < kUses.size(); ++use) Place(kUses[use]);
  Shot("insidebush_all_placed");
  for (size_t use = 1; use < kUses.size(); ++use) Find(kUses[use].object);
  Do("until obj_int_dialog_ho_button");
  Shot("insidebush_won");
  Do("click obj_int_dialog_ho_button\nsettle");
  Shot("insidebush_tin_soldier_held");
  EXPECT_EQ(status().room, "rm_lvl4townsquare");
  EXPECT_TRUE(IsDone("win_insidebush"));
  EXPECT_TRUE(Holds("inv_tinsoldier"));
  // The win came without a hint; the hint test below expects the opposite.
  EXPECT_TRUE(state().nohintho.contains("win_insidebush"));
  EXPECT_TRUE(state().playedhops.contains("win_insidebush"));
  EXPECT_TRUE(Logged("drag mode on"));

  // The town square shows the bush emptied, after a load too.
  for (int round = 0; round < 2; ++round) {
    // Round 0 looks at the square as play left it, and round 1 at what the load built from the
    // save.
    SCOPED_TRACE(round);
    EXPECT_FALSE(Obj("gho_lvl4townsquare_insidebush"));
    EXPECT_FALSE(Obj("spr_lvl4townsquare_bush_ho"));
    EXPECT_EQ(Obj("spr_lvl4townsquare_bush_ho_2").alpha(), 1);
    // The square's other two tasks, the wasps and the bus, come before the bush in the story.
    EXPECT_EQ(level().game.map_rooms.at("rm_lvl4townsquare").tasks_left, 0);
    EXPECT_TRUE(Holds("inv_tinsoldier"));
    Resume();
  }
}

// A remark on the scene goes as the scene is won: it never stands over "You found it!".
TEST_F(InsideBushTest, TheWinLeavesNoRemarkStandingOverIt) {
  Enter();
  FindTheFree();
  // Stops one short, at index 4, so that eleven finds are made and the glass with its loupe is
  // left for the win.
  for (size_t use = 0; use + 1 < kUses.size(); ++use) {
    Place(kUses[use]);
    Find(kUses[use].object);
  }
  Click("obj_insidebush_use_glass");
  Wait(0.5);
  // Asserted because the last check would prove nothing if the remark had never been up.
  ASSERT_EQ(Caption(), "bbt_obj_insidebush_use_glass");
  // Drag and not Place(), whose Rest() would put more time between the remark and the win.
  Drag("spr_insidebush_glass", "obj_insidebush_use_glass");
  Do("until obj_insidebush_loupe");
  Click("obj_insidebush_loupe");
  Do("until obj_int_dialog_ho_button");
  Wait(0.3);
  EXPECT_EQ(Obj("int_blackbartext_impl").alpha(), 0);
}

// The drum's place is the wrong one for three of the cases. The drum would fit there, so it is
// dropped on the glass's place.
TEST_F(InsideBushTest, AThingDroppedElsewhereGoesBackWhereItLay) {
  Enter();
  struct Case {
    const char* thing;
    // Parent that the thing hangs in before the drag and must hang in again after it.
    const char* home;
    const char* shadow;  // empty when it has none
  };
  // The four cases pair a holder of its own or none with a shadow or none: compact has just the
  // holder, opener neither, bone both, drum just the shadow.
  for (const Case& each :
       {Case{"compact", "obj_insidebush_compact", ""}, Case{"opener", "ho_insidebush", ""},
        Case{"bone", "obj_insidebush_bone", "spr_insidebush_bone_shadow"},
        Case{"drum", "ho_insidebush", "spr_insidebush_drum_shadow"}}) {
    SCOPED_TRACE(each.thing);
    const std::string thing = Name("spr_insidebush_{}", each.thing);
    // Measured within the parent, so the position proves the return together with the check of the
    // parent.
    const Vec2 at = Obj(thing).pos();
    const double angle = Obj(thing).angle();
    // Otherwise the wrong-use sound of the case before would satisfy this one.
    mixer_.played.clear();
    // Onto another thing's place.
    Drag(thing, each.thing == std::string("drum") ? "obj_insidebush_use_glass"
                                                  : "obj_insidebush_use_drum");
    Rest();
    EXPECT_TRUE(Heard("aud_game_use_stuff_wrong"));
    EXPECT_EQ(Obj(thing).parent(), each.home);
    EXPECT_EQ(Obj(thing).pos(), at);
    EXPECT_EQ(Obj(thing).angle(), angle);
    if (*each.shadow) {
      EXPECT_EQ(Obj(each.shadow).alpha(), 1);
    }
  }
  // Three wrong things were dropped on the drum's place, and it still waits for the drum.
  EXPECT_TRUE(Obj("obj_insidebush_use_drum"));
  EXPECT_FALSE(IsDone("use_holvl4compact"));
  EXPECT_FALSE(CanClick("obj_insidebush_powder"));
}

TEST_F(InsideBushTest, ALoadKeepsWhatWasPlacedAndFoundWithoutPlayingItAgain) {
  Enter();
  Find("spr_insidebush_key");
  // With the key found, the opener placed and the bone both placed and its collar found, the save
  // holds a task in each state that a load must rebuild.
  Place(kUses[2]);
  Place(kUses[4]);
  Find("obj_insidebush_collar");
  // Cleared before the load, so that a sound heard below can come from nothing but the load and
  // the rest after it.
  mixer_.played.clear();
  Resume();
  ASSERT_EQ(status().room, "ho_insidebush");
  Rest();
  EXPECT_FALSE(Heard("sfx/aud_ho_insidebush_"));
  EXPECT_FALSE(Obj("spr_insidebush_key"));
  EXPECT_FALSE(Obj("spr_insidebush_key_shadow"));
  EXPECT_FALSE(Obj("spr_insidebush_opener"));
  EXPECT_FALSE(Obj("obj_insidebush_use_opener"));
  EXPECT_FALSE(Obj("obj_insidebush_collar"));
  EXPECT_FALSE(Obj("spr_insidebush_bone_shadow"));
  EXPECT_TRUE(CanClick("spr_insidebush_fish"));
  // Standing still but past frame 0: the load puts the can in a later pose instead of playing it
  // or starting it over.
  EXPECT_FALSE(Obj("anm_insidebush_can").playing());
  EXPECT_GT(Obj("anm_insidebush_can").frame(), 0);
  // What is still to do is as it was.
  EXPECT_FALSE(CanClick("obj_insidebush_soldier"));
  EXPECT_TRUE(CanClick("spr_insidebush_drum"));
  // The key and the collar. The fish has its opener but does not count before its click.
  EXPECT_EQ(Record().found.size(), 2u);

  // With two found before the load, the fish, five free things and four pairs make up the twelve.
  Find("spr_insidebush_fish");
  for (const char* task : kFree) {
    if (std::string(task) != "key") Find(Name("spr_insidebush_{}", task));
  }
  for (const Use& use : kUses) {
    // One side is a std::string because two const char* would be compared by address, not by text.
    if (use.thing == std::string("opener") || use.thing == std::string("bone")) continue;
    Place(use);
    Find(use.object);
  }
  Do("until obj_int_dialog_ho_button\nclick obj_int_dialog_ho_button\nsettle");
  EXPECT_TRUE(Holds("inv_tinsoldier"));
}

// While it is held, a thing of the bush rides above the rest with the taking sound; its shadow
// stays on the ground unseen, and the opener tilts in the hand.
TEST_F(InsideBushTest, AThingHeldRidesAboveTheBush) {
  Enter();
  struct Case {
    const char* thing;
    const char* shadow;  // empty when it has none
    double angle;        // while held
  };
  for (const Case& each :
       {Case{"drum", "spr_insidebush_drum_shadow", 0}, Case{"opener", "", -1.8},
        Case{"compact", "", 0.2}, Case{"glass", "spr_insidebush_glass_shadow", 0}}) {
    SCOPED_TRACE(each.thing);
    const std::string thing = Name("spr_insidebush_{}", each.thing);
    mixer_.played.clear();
    // The pointer needs the place on the screen, whatever holder the thing hangs in.
    const Vec2 at = Obj(thing).AbsolutePos();
    // Written out step by step because Drag would let go at the end, and the checks below need the
    // thing still in the hand.
    Do(Name("move {} {}\npress\nmove {} {}\nmove {} {}\nwait 0.3", at.x, at.y, at.x + 20, at.y - 30,
            at.x + 60, at.y - 90));
    EXPECT_TRUE(Heard("sfx/aud_ho_hointrunk_take"));
    EXPECT_EQ(Obj(thing).parent(), "obj_insidebush_fly");
    EXPECT_DOUBLE_EQ(Obj(thing).angle(), each.angle);
    if (*each.shadow) {
      EXPECT_EQ(Obj(each.shadow).alpha(), 0);
    }
    // Let go away from its place, the thing leaves the layer for held things and its shadow shows
    // again.
    Do("release\nwait 0.3\nsettle");
    EXPECT_NE(Obj(thing).parent(), "obj_insidebush_fly");
    if (*each.shadow) {
      EXPECT_EQ(Obj(each.shadow).alpha(), 1);
    }
  }
  EXPECT_FALSE(IsDone("use_holvl4drum"));
}

// These hang in holders a wide screen's margin to the left, and are moved by that margin as they
// are found: the flight and the name start where the thing lay.
TEST_F(InsideBushTest, AThingInAShiftedHolderFliesFromWhereItLay) {
  Enter();
  for (const char* task : {"key", "windmill", "butterfly", "slingshot"}) {
    SCOPED_TRACE(task);
    const std::string thing = Name("spr_insidebush_{}", task);
    // Taken before the click, since finding the thing moves it.
    const Vec2 at = Obj(thing).AbsolutePos();
    Click(thing);
    const Object caption = Obj(Name("obj_insidebush_{}_name", task));
    ASSERT_TRUE(caption);
    EXPECT_NEAR(caption.AbsolutePos().x, at.x, 1);
    // Wider than the caption's margin of 1, as the thing may already be on its way.
    EXPECT_NEAR(Obj(thing).AbsolutePos().x, at.x, 10);
    Rest();
  }
}

// A game closed while a thing settles in its place has not used it yet.
TEST_F(InsideBushTest, AGameClosedDuringAPlacingFindsTheThingLooseAgain) {
  Enter();
  Drag("spr_insidebush_glass", "obj_insidebush_use_glass");
  Wait(0.1);
  // The loose picture goes as soon as the thing starts to settle, well before the use counts as
  // done; the load has to bring it back.
  EXPECT_FALSE(Obj("spr_insidebush_glass"));
  Resume();
  Rest();
  EXPECT_FALSE(IsDone("use_holvl4glass"));
  EXPECT_EQ(Obj("spr_insidebush_loupe_2").alpha(), 0);
  EXPECT_FALSE(CanClick("obj_insidebush_loupe"));
  Place(kUses[5]);
  EXPECT_TRUE(IsDone("use_holvl4glass"));
  EXPECT_TRUE(CanClick("obj_insidebush_loupe"));
}

TEST_F(InsideBushTest, OnceTheFreeThingsAreFoundTheHintLeadsThroughThePlacings) {
  Enter();
  // The disk is left over so that the first hint still has a free thing to lead to and the second
  // must turn to the placings.
  for (const char* task : kFree) {
    if (std::string(task) != "disk") Find(Name("spr_insidebush_{}", task));
  }
  // The disk, six placings and six finds are 13 steps. The limit of 20 ends the test if the hints
  // stop getting anywhere.
  for (int hint = 1; hint <= 20 && !IsDone("win_insidebush"); ++hint) {
    SCOPED_TRACE(hint);
    ASSERT_TRUE(FollowHint());
    Rest();
    if (hint == 2) {
      EXPECT_TRUE(IsDone("use_holvl4drum")) << "the drum comes first";
    }
  }
  EXPECT_TRUE(IsDone("use_holvl4glass"));
  EXPECT_TRUE(Record().is_hint);
  Do("until obj_int_dialog_ho_button\nclick obj_int_dialog_ho_button\nsettle");
  EXPECT_TRUE(Holds("inv_tinsoldier"));
  EXPECT_FALSE(state().nohintho.contains("win_insidebush"));
}

// A thing of the bush moves no item: its placing tells the bush its beginning and its end, and
// nothing else.
TEST_F(InsideBushTest, APlacingFiresItsBeginningAndItsEndOnly) {
  Enter();
  std::vector<std::string> fired;
  for (const char* phase : {"inv", "beg", "mid", "end"}) {
    // phase is copied because the loop variable is gone when the event fires; fired is taken by
    // reference, so it must outlive the play below.
    level().queue.AddSubscriber(Name("use_holvl4drum_{}", phase),
                                [&fired, phase] { fired.emplace_back(phase); });
  }
  Place(kUses[0]);
  ASSERT_TRUE(IsDone("use_holvl4drum"));
  // Comparing the whole list also catches a wrong order, a phase fired twice, and an "inv" or
  // "mid" that should not come.
  EXPECT_EQ(fired, (std::vector<std::string>{"beg", "end"}));
}

TEST_F(InsideBushTest, TheKittenJumpsWhenTouchedAndCanBeTouchedAgain) {
  Enter();
  Click("obj_insidebush_kitten_touch");
  Wait(0.1);
  EXPECT_TRUE(Heard("aud_ho_insidebush_1"));
  EXPECT_EQ(Obj("anm_insidebush_kitten").clip(), "func_kitten_click");
  // Input is off during the jump, so a second click cannot start it over; it is back once the idle
  // clip runs again.
  EXPECT_FALSE(Obj("obj_insidebush_kitten_touch").input());
  Wait(1);
  EXPECT_EQ(Obj("anm_insidebush_kitten").clip(), "func_kitten");
  EXPECT_TRUE(CanClick("obj_insidebush_kitten_touch"));
  // The kitten is a toy and no task: touching it adds nothing to the finds.
  EXPECT_TRUE(Record().found.empty());
}

TEST_F(InsideBushTest, TheExitLeadsBackToTheSquare) {
  Enter();
  Do("click grm_insidebush_lvl4townsquare\nsettle");
  EXPECT_EQ(status().room, "rm_lvl4townsquare");
  // Leaving without a win keeps the way in, which a won bush loses.
  Click("gho_lvl4townsquare_insidebush");
  Rest();
  EXPECT_EQ(status().room, "ho_insidebush");
}

class InsideBushReplayTest : public Level4ReplayTest {
 protected:
  void Find(const std::string& object) {
    Click(object);
    Rest();
  }
  // Takes the bare name, as this fixture has a different base and shares no helpers with the story
  // tests.
  void Place(const char* thing) {
    Drag(Name("spr_insidebush_{}", thing), Name("obj_insidebush_use_{}", thing));
    Rest();
  }
};

// A replay puts back what play changes in the bush, and only that: what play never touches is
// left as it stands, and so is a shadow of a thing found at once until its finding takes it.
TEST_F(InsideBushReplayTest, AReplayPutsBackWhatPlayChangesAndNothingElse) {
  StartOnPageOf("ho_insidebush");
  BeginReplay();
  Find("spr_insidebush_key");
  Place("drum");
  // Half alpha serves as a mark: had the new replay set these two objects, the value would be 1 or
  // 0 instead of 0.5.
  Obj("spr_insidebush_jacket").SetAlpha(0.5);
  Obj("spr_insidebush_ruffle_shadow").SetAlpha(0.5);
  GiveUpReplay("grm_insidebush_lvl4townsquare");
  BeginReplay();
  EXPECT_TRUE(CanClick("spr_insidebush_key"));
  EXPECT_EQ(Obj("spr_insidebush_key_shadow").alpha(), 1);
  EXPECT_TRUE(CanClick("spr_insidebush_drum"));
  EXPECT_TRUE(Obj("obj_insidebush_use_drum"));
  EXPECT_EQ(Obj("spr_insidebush_soldier_2").alpha(), 0);
  EXPECT_EQ(Obj("spr_insidebush_jacket").alpha(), 0.5);
  EXPECT_EQ(Obj("spr_insidebush_ruffle_shadow").alpha(), 0.5);
}

TEST_F(InsideBushReplayTest, StartsWholeAndIsWonTwiceInARow) {
  StartOnPageOf("ho_insidebush");
  ExpectReplays(
      "grm_insidebush_lvl4townsquare",
      [this] {
        // The first function leaves a replay unfinished, with one find and two placings whose
        // targets are not yet clicked.
        EXPECT_TRUE(CanClick("int_button_hint"));
        Find("spr_insidebush_key");
        Place("drum");
        Place("opener");
      },
      [this] {
        // The second function must meet none of that: the key and the drum are back, and the
        // soldier and the fish wait for their things again.
        EXPECT_TRUE(CanClick("spr_insidebush_key"));
        EXPECT_TRUE(Obj("spr_insidebush_key_shadow"));
        EXPECT_TRUE(CanClick("spr_insidebush_drum"));
        EXPECT_EQ(Obj("spr_insidebush_soldier_2").alpha(), 0);
        EXPECT_FALSE(CanClick("obj_insidebush_soldier"));
        EXPECT_FALSE(CanClick("spr_insidebush_fish"));
        EXPECT_FALSE(IsSecretDone("use_holvl4drum"));
        for (const char* task : kFree) Find(Name("spr_insidebush_{}", task));
        for (const Use& use : kUses) {
          Place(use.thing);
          Find(use.object);
        }
        // A replay keeps its progress apart, asked for through IsSecretDone; its win closes the
        // exit and puts no tin soldier on the bar.
        EXPECT_TRUE(IsSecretDone("win_insidebush"));
        EXPECT_FALSE(Obj("grm_insidebush_lvl4townsquare").input());
        EXPECT_FALSE(Holds("inv_tinsoldier"));
      });
}

}  // namespace
}  // namespace wh
