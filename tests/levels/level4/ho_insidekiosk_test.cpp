/*
 * Plays the kiosk's scene, where sixteen stages each ask for one thing, by a click in the scene or
 * by dragging a picture over from the task panel. KioskPlay holds that play as a template over the
 * fixture, so the story tests and the replay tests run the same stages on different bases.
 * PlayStages has to start at the stage the scene stands at and go up from there, because it checks
 * the panel's count before each one. A won story scene ends with a dialog, which TakeFork() waits
 * for and closes.
 */
#include <array>
#include <string>

#include "levels/level4/scenes_stand_in.h"

namespace wh {
namespace {

// One a stage; the even ones below 16 are put in their places from the panel.
constexpr std::array<const char*, 16> kOrder = {
    "candy", "trinket", "fork", "gloves", "sponge", "scissors", "whistle", "clock",
    "tongs", "dog",     "key",  "tap",    "knife",  "spices",   "coin",    "sugar"};

// Stages count from 1. The seven even ones from 2 to 14 are placed; 16, the sugar, is even too but
// is clicked like the odd ones.
bool IsPlaced(int stage) { return stage % 2 == 0 && stage < 16; }

// What a stage of the kiosk asks for, and how it is played.
template <typename Fixture>
class KioskPlay : public Fixture {
 protected:
  // Plays first to last, both included, and lets the scene rest after each. The range must stay
  // within 1 to 16, as kOrder is indexed without a check.
  void PlayStages(int first, int last) {
    for (int stage = first; stage <= last; ++stage) {
      SCOPED_TRACE(stage);
      // Stage 1 is index 0, the candy, and stage 16 is index 15, the sugar.
      const std::string task = kOrder[stage - 1];
      // The count includes the stage being played: 16 at stage 1, 14 at stage 3, 1 at stage 16.
      // The base depends on the template's parameter, so its members are reached through this->.
      EXPECT_EQ(this->Obj("txt_int_taskpanel_task_count_text").text(), std::to_string(17 - stage));
      if (IsPlaced(stage)) {
        Place(task);
      } else {
        this->Click("spr_insidekiosk_" + task);
      }
      this->Rest();
    }
  }
  // Without a second name the picture goes to its own outline; with one it is dropped on that
  // other thing. It does not rest afterwards, so a caller can look at, or break off, the settling.
  void Place(const std::string& task, const std::string& on = {}) {
    this->Drag(Name("spr_insidekiosk_{}_task_img_2", task),
               "spr_insidekiosk_" + (on.empty() ? task : on));
  }
};

class InsideKioskTest : public KioskPlay<ScenesStandInTest> {
 protected:
  void Enter() {
    SkipTo("win_insidekiosk");
    StartIn("rm_lvl4street");
    Click("gho_lvl4street_insidekiosk");
    Rest();
    ASSERT_EQ(status().room, "ho_insidekiosk");
  }
  // To be called once the last stage is over: it waits until the dialog's button is there and
  // presses it.
  void TakeFork() { Do("until obj_int_dialog_ho_button\nclick obj_int_dialog_ho_button\nsettle"); }
  // Holds the stage to play next and the last one, 16; after the win the current stage stands at
  // 17.
  ProgressRecord& Record() { return state().played().records["win_insidekiosk"]; }
};

TEST_F(InsideKioskTest, SixteenStagesOfFindingAndPlacingGiveTheFork) {
  screen_size_ = {1024, 768};
  Enter();
  Shot("insidekiosk_stage_1");
  EXPECT_TRUE(Heard("env/aud_ho_insidekiosk_env"));
  EXPECT_EQ(Record().stage->last, 16);
  EXPECT_TRUE(CanClick("spr_insidekiosk_candy"));
  for (const char* later : {"fork", "sugar", "trinket"}) {
    // The things of stages 3, 16 and 2 are in the scene from the start but take no click before
    // their turn.
    EXPECT_FALSE(CanClick(Name("spr_insidekiosk_{}", later))) << later;
  }
  PlayStages(1, 1);

  Shot("insidekiosk_stage_2");
  // At stage 2 the thing to take hold of is the picture on the panel, not the one in the scene.
  ASSERT_TRUE(CanClick("spr_insidekiosk_trinket_task_img_2"));
  PlayStages(2, 2);
  EXPECT_TRUE(Heard("sfx/aud_ho_insidekiosk_1"));
  EXPECT_EQ(Obj("spr_insidekiosk_trinket_2").alpha(), 1);
  // The placed picture's shadow shows while it fades in, and then goes.
  EXPECT_FALSE(Obj("spr_insidekiosk_trinket_2_sh"));
  EXPECT_FALSE(Obj("spr_insidekiosk_trinket"));
  EXPECT_EQ(Record().stage->current, 3);
  EXPECT_EQ(Obj("txt_int_taskpanel_task_count_text").text(), "14");

  PlayStages(3, 15);
  Shot("insidekiosk_stage_16");
  PlayStages(16, 16);
  // One past the last stage is how the record says that all are played.
  EXPECT_EQ(Record().stage->current, 17);
  Do("until obj_int_dialog_ho_button");
  Shot("insidekiosk_won");
  TakeFork();
  Shot("insidekiosk_fork_held");
  EXPECT_EQ(status().room, "rm_lvl4street");
  EXPECT_TRUE(IsDone("win_insidekiosk"));
  EXPECT_TRUE(state().nohintho.contains("win_insidekiosk"));
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_TRUE(Holds("inv_twoprongedfork"));
    EXPECT_FALSE(Obj("gho_lvl4street_insidekiosk"));
    EXPECT_FALSE(Obj("spr_lvl4street_kiosk_2_ho"));
    Resume();
  }
}

// The placed things stay on their shelves across a restart.
TEST_F(InsideKioskTest, ALoadShowsWhatWasPutInItsPlace) {
  Enter();
  // Eight stages put four things in place, those of stages 2, 4, 6 and 8, and bring the scene to
  // the tongs.
  PlayStages(1, 8);
  Resume();
  ASSERT_EQ(status().room, "ho_insidekiosk");
  Rest();
  Shot("insidekiosk_after_load");
  for (const char* placed : {"trinket", "gloves", "scissors", "clock"}) {
    SCOPED_TRACE(placed);
    EXPECT_EQ(Obj(Name("spr_insidekiosk_{}_2", placed)).alpha(), 1);
    EXPECT_FALSE(Obj(Name("spr_insidekiosk_{}", placed)));
    EXPECT_FALSE(Obj(Name("spr_insidekiosk_{}_task_img", placed)));
  }
  // Stage 10 is still ahead, so the dog's placed picture must stay unseen, while the fork, clicked
  // at stage 3, must not come back.
  EXPECT_EQ(Obj("spr_insidekiosk_dog_2").alpha(), 0);
  EXPECT_FALSE(Obj("spr_insidekiosk_fork"));
  EXPECT_TRUE(CanClick("spr_insidekiosk_tongs"));
  EXPECT_FALSE(CanClick("spr_insidekiosk_key"));
  PlayStages(9, 16);
  TakeFork();
  EXPECT_TRUE(Holds("inv_twoprongedfork"));
}

TEST_F(InsideKioskTest, APictureDroppedElsewhereOnlySoundsAndGoesBack) {
  Enter();
  PlayStages(1, 1);
  mixer_.played.clear();
  // The fork's turn is stage 3, so at stage 2 it is a wrong target.
  Place("trinket", "fork");
  Rest();
  EXPECT_TRUE(Heard("aud_ho_instroller_drop"));
  // The kiosk answers a miss with a drop sound of its own, in place of the wrong-use sound and
  // remark found elsewhere in the game.
  EXPECT_FALSE(Heard("aud_game_use_stuff_wrong"));
  EXPECT_NE(Caption(), "bbt_wrongapply");
  EXPECT_EQ(Record().stage->current, 2);
  // Back under the panel's picture that it was dragged from, ready for another try.
  EXPECT_EQ(Obj("spr_insidekiosk_trinket_task_img_2").parent(), "spr_insidekiosk_trinket_task_img");
  EXPECT_EQ(Obj("spr_insidekiosk_trinket_2").alpha(), 0);
  PlayStages(2, 2);
  EXPECT_EQ(Record().stage->current, 3);
}

// A click on the outline of a thing to be put there says that the panel's picture is carried over,
// and puts nothing there.
TEST_F(InsideKioskTest, AClickedOutlineSaysThatThePictureIsDraggedThere) {
  Enter();
  PlayStages(1, 1);
  Click("spr_insidekiosk_trinket");
  Rest();
  EXPECT_EQ(Caption(), "bbt_insidekiosk_place");
  EXPECT_EQ(Record().stage->current, 2);
  EXPECT_EQ(Obj("spr_insidekiosk_trinket_2").alpha(), 0);
  PlayStages(2, 2);
  EXPECT_EQ(Record().stage->current, 3);
}

// A game closed while a picture settles in its place has the stage still to play.
TEST_F(InsideKioskTest, AGameClosedDuringAPlacingAsksForThePictureAgain) {
  Enter();
  PlayStages(1, 1);
  // No Rest() here: the load has to come 0.1 after the drop, while the picture is still settling.
  Place("trinket");
  Wait(0.1);
  Resume();
  Rest();
  EXPECT_EQ(Record().stage->current, 2);
  EXPECT_EQ(Obj("spr_insidekiosk_trinket_2").alpha(), 0);
  EXPECT_TRUE(CanClick("spr_insidekiosk_trinket_task_img_2"));
  PlayStages(2, 3);
  EXPECT_EQ(Obj("spr_insidekiosk_trinket_2").alpha(), 1);
}

TEST_F(InsideKioskTest, APictureLeavesThePanelWithTheSceneAndComesBackToIt) {
  Enter();
  // Three stages played make the gloves' picture, stage 4, the one on the panel.
  PlayStages(1, 3);
  const std::string picture = "spr_insidekiosk_gloves_task_img";
  // Just the start of the name is compared, which leaves open the slot of the panel that holds it.
  EXPECT_TRUE(Obj(picture).parent().starts_with("obj_int_taskpanel_task_"));
  Do("click grm_insidekiosk_lvl4street\nsettle");
  ASSERT_EQ(status().room, "rm_lvl4street");
  EXPECT_EQ(Obj(picture).parent(), "");
  Click("gho_lvl4street_insidekiosk");
  Rest();
  EXPECT_TRUE(Obj(picture).parent().starts_with("obj_int_taskpanel_task_"));
  PlayStages(4, 4);
  EXPECT_EQ(Obj("spr_insidekiosk_gloves_2").alpha(), 1);
}

TEST_F(InsideKioskTest, TheHintAloneLeadsThroughEveryStage) {
  Enter();
  // Sixteen stages fit in 20 hints, and the limit ends the loop if the hints lead nowhere.
  for (int hint = 1; hint <= 20 && !IsDone("win_insidekiosk"); ++hint) {
    SCOPED_TRACE(hint);
    ASSERT_TRUE(FollowHint());
    Rest();
    // The stages may be over before the win is marked done; without this a hint could be asked for
    // with nothing left to find.
    if (Record().stage->current > 16) break;
  }
  EXPECT_EQ(Record().stage->current, 17);
  TakeFork();
  EXPECT_TRUE(Holds("inv_twoprongedfork"));
  EXPECT_FALSE(state().nohintho.contains("win_insidekiosk"));
}

TEST_F(InsideKioskTest, AWonSceneEnteredAgainEndsAtOnce) {
  SkipTo("win_insidekiosk");
  // Current 17 of 16: every stage played, but the win not yet marked. It goes into the profile
  // before StartIn, so that the scene opens on it.
  profile_.played().records["win_insidekiosk"].stage = Stage{17, 16};
  profile_.played().records["win_insidekiosk"].start = true;
  StartIn("ho_insidekiosk");
  // Nothing is played here, so the dialog has to come from the record alone.
  Do("until obj_int_dialog_ho_button");
  EXPECT_FALSE(CanClick("spr_insidekiosk_candy"));
  TakeFork();
  EXPECT_TRUE(Holds("inv_twoprongedfork"));
}

// Adds nothing of its own: the stages are played as in the story, on the base for replays.
class InsideKioskReplayTest : public KioskPlay<Level4ReplayTest> {};

TEST_F(InsideKioskReplayTest, StartsAtTheFirstStageAndIsWonTwiceInARow) {
  StartOnPageOf("ho_insidekiosk");
  ExpectReplays(
      "grm_insidekiosk_lvl4street",
      [this] {
        EXPECT_TRUE(CanClick("int_button_hint"));
        // Two clicks and two placings, so the unfinished replay leaves both kinds of change
        // behind.
        PlayStages(1, 4);
      },
      [this] {
        EXPECT_TRUE(CanClick("spr_insidekiosk_candy"));
        EXPECT_TRUE(Obj("spr_insidekiosk_candy_shadow"));
        EXPECT_EQ(Obj("spr_insidekiosk_trinket_2").alpha(), 0);
        // Placing the trinket takes this shadow away, so its presence shows that the new replay
        // restored it.
        EXPECT_TRUE(Obj("spr_insidekiosk_trinket_2_sh"));
        PlayStages(1, 16);
        EXPECT_TRUE(IsSecretDone("win_insidekiosk"));
        EXPECT_FALSE(Obj("grm_insidekiosk_lvl4street").input());
        EXPECT_FALSE(Holds("inv_twoprongedfork"));
      });
}

// The menu's track is back on by the time the scene closes: the picture of the replay's own stage
// leaves the panel all the same.
TEST_F(InsideKioskReplayTest, APictureLeftOnThePanelGoesWithTheReplay) {
  StartOnPageOf("ho_insidekiosk");
  BeginReplay();
  // Stops at stage 4 with the gloves' picture hanging on the panel when the replay is given up.
  PlayStages(1, 3);
  const std::string picture = "spr_insidekiosk_gloves_task_img";
  EXPECT_TRUE(Obj(picture).parent().starts_with("obj_int_taskpanel_task_"));
  GiveUpReplay("grm_insidekiosk_lvl4street");
  EXPECT_EQ(Obj(picture).parent(), "");
  BeginReplay();
  // The new replay is at the candy again, so the gloves' picture must not be on the panel yet; it
  // comes with stage 4.
  EXPECT_FALSE(Obj(picture).parent().starts_with("obj_int_taskpanel_task_"));
  PlayStages(1, 4);
  EXPECT_EQ(Obj("spr_insidekiosk_gloves_2").alpha(), 1);
}

}  // namespace
}  // namespace wh
