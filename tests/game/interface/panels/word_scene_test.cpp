/*
 * Plays hidden-object scenes on the word panel, from the first find through stage swaps to the win
 * dialog, a replay's result window or a scene's own ending. Tests fill in plan_, enter the attic
 * and then compare the word slots, the lock and the progress record, often across a resume. Settle
 * lets the running animations finish, while a short Wait stops inside one on purpose, so those
 * waits depend on the animation times.
 */
#include "engine/base/bus.h"
#include "game/core/rooms.h"
#include "game/interface/messages.h"
#include "game/interface/panels/attic.h"
#include "game/interface/panels/panel_control.h"
#include "game/mechanics/event_flags.h"
#include "game/mechanics/hidden_objects.h"

namespace wh {
namespace {

using WordSceneTest = AtticTest;

TEST_F(WordSceneTest, WaitingTasksTakeFreedSlotsAndTheSceneIsWonAcrossAResume) {
  plan_.word_stages = {Words(Things(14))};
  // Slot 1 may not take a new task, so the word found there stays struck out for the rest of the
  // stage.
  plan_.configure = [](HoScene& scene) { scene.forbidden_task_change = {1}; };
  Enter();
  EXPECT_FALSE(CanFind("crown"));

  Find({"key", "scissors"});
  Shot("words");
  EXPECT_TRUE(IsStruck(1));
  // The panel has twelve slots for fourteen tasks, so crown and horseshoe wait. Key frees slot 1,
  // which is barred from changing, and scissors frees slot 7, which crown therefore takes.
  EXPECT_EQ(Word(7).ShownText(), "Crown");
  EXPECT_FALSE(IsStruck(7));
  EXPECT_FALSE(CanFind("horseshoe"));
  Find({"crown"});

  screen_size_ = {1024, 768};
  ResumeInAttic();
  Shot("words_narrow");
  EXPECT_FALSE(Obj("spr_attic_crown"));
  EXPECT_FALSE(Obj("spr_attic_crown_shadow"));
  EXPECT_TRUE(IsStruck(1));
  EXPECT_EQ(Word(7).ShownText(), "Horseshoe");
  // Fourteen tasks less key, scissors and crown leave eleven.
  EXPECT_EQ(level().panels.taskpanel_countdown, 11);

  Find({"comb", "umbrella", "stethoscope", "feather", "hourglass", "teapot", "compass", "anchor",
        "ring", "lantern", "horseshoe"});
  Shot("win_narrow");
  EXPECT_TRUE(Heard("win"));
  TakeReward();
}

TEST_F(WordSceneTest, ATaskOfSeveralObjectsCountsDownAndAShortRowIsCentred) {
  plan_.word_stages = {Words(Things(4))};
  plan_.word_stages[0].push_back(Coins());
  Enter();
  EXPECT_EQ(Word(5).ShownText(), "Coins (3)");
  // The fifth task is alone in the second row of four columns, so its centre lies midway between
  // columns 2 and 3.
  EXPECT_EQ(Word(5).AbsolutePos().x, (Word(2).AbsolutePos().x + Word(3).AbsolutePos().x) / 2);
  EXPECT_EQ(Word(6).alpha(), 0);
  EXPECT_LT(Word(4).DrawnSize().x, 162) << "a long task must stay in its column";

  Find({"coin1"});
  ResumeInAttic();
  EXPECT_EQ(Word(5).ShownText(), "Coins (2)");
  // The coins are found out of order, since the count depends on how many are left and not on
  // which.
  Find({"coin3"});
  EXPECT_EQ(Word(5).ShownText(), "Coins (1)");
  EXPECT_FALSE(IsStruck(5));
  Find({"coin2"});
  // The last find drops the number altogether and strikes the word; until then the task stays
  // open.
  EXPECT_EQ(Word(5).ShownText(), "Coins");
  EXPECT_TRUE(IsStruck(5));
}

TEST_F(WordSceneTest, GermanAndFrenchTasksAreSetSmaller) {
  plan_.word_stages = {Words(Things(2))};
  platform_ = PlatformName::kAndroid;
  Enter();
  // Measured before a language is configured, as the yardstick for both languages below.
  const double usual = Word(1).DrawnSize().x;
  for (const char* language : {"de", "fr"}) {
    config_["phone.language"] = language;
    ResumeInAttic();
    EXPECT_LT(Word(1).DrawnSize().x, usual) << language;
  }
}

TEST_F(WordSceneTest, AMarkedTaskIsColouredAndUnfindableUntilUnmarked) {
  plan_.word_stages = {Words(Things(2))};
  plan_.marked = {"comb"};
  Enter();
  EXPECT_NE(Word(2).color(), Word(1).color());
  EXPECT_FALSE(CanFind("comb"));

  // The colour has to change at once on the panel that is already up, and the resume then shows
  // that the unmarking was saved.
  level().ho.UnmarkTask("attic", "comb");
  EXPECT_EQ(Word(2).color(), Word(1).color());
  ResumeInAttic();
  EXPECT_EQ(Word(2).color(), Word(1).color());
  EXPECT_TRUE(CanFind("comb"));
}

TEST_F(WordSceneTest, StagesSwapUnderTheLockAndAFinishedSceneEndsAgainAfterAResume) {
  plan_.word_stages = {Words({"key", "comb"}), Words({"ring"})};
  Enter();
  // Plain clicks are used here because Find would let the panel finish, and the test would miss
  // the swap.
  Click("spr_attic_key");
  Click("spr_attic_comb");
  Wait(1.2);
  EXPECT_TRUE(status().locked);
  Settle();
  EXPECT_EQ(Word(1).ShownText(), "Ring");
  // The second stage has a single task, so slot 2 must not keep a word of the first.
  EXPECT_EQ(Word(2).alpha(), 0);
  EXPECT_EQ(completions_, 0);

  Click("spr_attic_ring");
  // The resume cuts in right after the last find, before the win has run its course. The scene has
  // to end anew, or the reward could not be taken.
  ResumeInAttic();
  Shot("win");
  TakeReward();
}

TEST_F(WordSceneTest, QuittingAtTheLastClickKeepsTheReward) {
  plan_.word_stages = {Words({"key"})};
  Enter();
  Click("spr_attic_key");
  // Resume is used and not ResumeInAttic, because the scene is already won and the player comes
  // back in the yard with the reward.
  Resume();
  EXPECT_EQ(status().room, "rm_yard");
  EXPECT_EQ(status().inventory, std::vector<std::string>{"inv_bell"});
}

TEST_F(WordSceneTest, HidingThePanelDuringASwapUnlocks) {
  for (const auto change : {HoScene::StageChange::kSlide, HoScene::StageChange::kFade}) {
    plan_.word_stages = {Words({"key"}), Words({"comb"}), Words({"ring"})};
    plan_.configure = [change](HoScene& scene) { scene.change_stage_anim_type = change; };
    const bool is_first = change == HoScene::StageChange::kSlide;
    // The second round resumes the same scene, which stands at its second stage by now. That is
    // why it clicks comb and expects Ring, and why the new configure is picked up without a fresh
    // start.
    is_first ? Enter() : ResumeInAttic();
    Click(is_first ? "spr_attic_key" : "spr_attic_comb");
    Wait(1);
    ASSERT_TRUE(status().locked);

    // The swap holds the lock and would release it at its end. Hiding the panel cuts it short, so
    // the lock has to be released here, or the player would be stuck.
    level().panels.TaskPanelHide();
    EXPECT_FALSE(status().locked);
    LeaveAndReturn();
    // A fade that was cut off halfway must not leave the words transparent.
    EXPECT_EQ(Obj("obj_int_taskpanel_tasks").alpha(), 1);
    EXPECT_EQ(Word(1).ShownText(), is_first ? "Comb" : "Ring");
  }
}

TEST_F(WordSceneTest, TheInventoryTabShowsTheBarUntilAFindOrTheWayOut) {
  plan_.word_stages = {Words(Things(12))};
  // The key has to be in the inventory beforehand, so that the bar has an item to show.
  StartAfter({"get_key"});
  Enter();
  const Object bar = Obj("int_inventory_impl");
  const Object words = Obj("int_taskpanel_impl");
  Click("obj_int_taskheader_inventory");
  Wait(0.5);
  Shot("inventory_tab");
  EXPECT_TRUE(bar.visible() && !words.visible());
  // The tab only shows the bar: its items cannot be taken while the scene is on.
  EXPECT_FALSE(CanClick("inv_key"));
  Find({"comb"});
  EXPECT_TRUE(!bar.visible() && words.visible());

  Click("obj_int_taskheader_inventory");
  Click("grm_attic_yard");
  // On the way out the bar has to become usable again, even though the tab was still open when the
  // player left.
  Until("inv_key");
  EXPECT_TRUE(CanClick("spr_int_inventory_header"));
}

TEST_F(WordSceneTest, ASwapDuringTheRiseLeavesTheBarAwayAndTheTabsWorking) {
  plan_.word_stages = {Words({"key"})};
  Enter();
  PanelControl& panels = level().panels;
  panels.TaskPanelHide();
  Wait(2);
  panels.TaskPanelShow(Words({"key"}));
  // No wait stands between the two calls, so the new list arrives while the panel is still rising.
  panels.TaskPanelSetNewTask(Words({"comb"}));
  Wait(2);
  EXPECT_FALSE(Obj("int_inventory_impl").visible());
  EXPECT_TRUE(CanClick("obj_int_taskheader_inventory"));
}

TEST_F(WordSceneTest, TheHintShowsRunsOfFindableObjectsOnly) {
  plan_.word_stages = {{Coins(), Words({"comb"})[0]}};
  plan_.marked = {"comb"};
  Enter();
  std::vector<size_t> shown;
  const auto hints = engine().bus().Subscribe<Command_Effect_ShowHoHint>(
      [&](const Command_Effect_ShowHoHint& hint) { shown.push_back(hint.places.size()); });
  const auto nothing =
      engine().bus().Subscribe<Event_HoHint_NoObjects>([&](auto) { shown.push_back(0); });

  for (const auto& found :
       std::vector<std::vector<std::string>>{{}, {"coin2"}, {"coin1", "coin3"}}) {
    Find(found);
    level().panels.TaskPanelHoHintShow();
  }
  // At first the three coins are shown, without the marked comb. With coin2 gone, coin1 and coin3
  // are no longer neighbours and the run is one long. With no coin left, the event without objects
  // adds the 0.
  EXPECT_EQ(shown, (std::vector<size_t>{3, 1, 0}));
}

// The caption grows as it rises: at its widest and at the top of its rise it stays on screen.
TEST_F(WordSceneTest, TheCaptionRisesInsideTheScreenAndGoes) {
  plan_.word_stages = {Words(Things(8))};
  struct Case {
    Vec2 screen;
    std::string thing;
    Vec2 found_at;
  };
  const Case cases[] = {{{1024, 768}, "stethoscope", {1015, 20}},
                        {{1024, 768}, "hourglass", {4, 342}},
                        {{1366, 768}, "umbrella", {-168, 342}},
                        {{1366, 768}, "scissors", {1190, 30}}};
  Enter();
  for (const auto& [screen, thing, found_at] : cases) {
    // Cases with the same screen stand together, so the level is resumed only when the size
    // changes. Each case uses a thing of its own, since a found one is gone for good.
    if (screen != screen_size_) {
      screen_size_ = screen;
      ResumeInAttic();
    }
    Obj("spr_attic_" + thing).SetPos(found_at);
    Click("spr_attic_" + thing);
    const Object text = Obj(Name("txt_attic_{}_name", thing));
    // Screen positions count from a 1024 wide middle part, so a wider screen reaches equally far
    // beyond both sides: at 1366 the margin is 171 and x runs from -171 to 1195.
    const double margin = (screen.x - 1024) / 2;
    for (int step = 1; step <= 8; ++step) {
      Wait(0.24);
      // The position is the caption's centre, so half of its scaled size reaches to either side.
      const Vec2 half = text.DrawnSize() * (text.AbsoluteScale().x / 2);
      const Vec2 at = text.AbsolutePos();
      EXPECT_GE(at.x - half.x, -margin) << thing << " at " << step;
      EXPECT_LE(at.x + half.x, 1024 + margin) << thing << " at " << step;
      EXPECT_GE(at.y - half.y, 0) << thing << " at " << step;
      if (step == 4) Shot("caption_rise_" + thing);
    }
    // Eight steps of 0.24 and this wait make 2.12 seconds, by which time the caption must have
    // been removed.
    Wait(0.2);
    EXPECT_FALSE(text);
  }
}

TEST_F(WordSceneTest, APictureTaskCountsDownOnTheSmallPanel) {
  plan_.word_stages = {{Coins()}};
  plan_.configure = [](HoScene& scene) {
    scene.tasks_img = {"coin"};
    scene.task_count_show = 17;
  };
  Enter();
  Click("spr_attic_coin1");
  // The total starts from task_count_show, 17, and drops at the click, while the count beside the
  // picture follows only when the panel has settled.
  EXPECT_EQ(Obj("txt_int_taskpanel_task_count_text").ShownText(), "16");
  EXPECT_EQ(Obj("txt_attic_coin_task_img_count").ShownText(), "x 3");
  Settle();
  Shot("small");
  EXPECT_EQ(Obj("txt_attic_coin_task_img_count").ShownText(), "x 2");
  Find({"coin2", "coin3"});
  EXPECT_FALSE(Obj("spr_attic_coin_task_img"));
  TakeReward();
}

TEST_F(WordSceneTest, SpokenTasksStandBesideTheirPortraits) {
  plan_.word_stages = {Words({"key"}), Words({"comb"})};
  plan_.configure = [](HoScene& scene) {
    scene.is_voice = true;
    scene.change_stage_anim_type = HoScene::StageChange::kFade;
    scene.changed_name = {"spr_attic_ring", ""};
  };
  Enter();
  Shot("voice");
  EXPECT_EQ(Word(1).ShownText(), "Key to my study, please.");
  // The word is centred on its x, so x less half its width is its left edge; the portrait stands
  // 55 to the left of that edge.
  EXPECT_NEAR(Obj("obj_attic_key_portrait").x() + 55, Word(1).x() - Word(1).DrawnSize().x / 2, 2);
  EXPECT_TRUE(Obj("spr_attic_ring_panel_icon").IsInside("int_taskpanel"));
  EXPECT_EQ(Obj("spr_attic_ring_panel_icon").alpha(), 1);

  Click("spr_attic_key");
  // Caught between the find and the swap, while the answer to the find is shown in the slot.
  Wait(0.9);
  EXPECT_EQ(Word(1).ShownText(), "That's my key!");
  Settle();
  EXPECT_EQ(Word(1).ShownText(), "Comb");
  EXPECT_FALSE(Obj("obj_attic_key_portrait"));
  EXPECT_TRUE(Obj("obj_attic_comb_portrait").IsInside("int_taskpanel"));
}

TEST_F(WordSceneTest, TheWinDialogTakesOnePressAndOnlyWhenItHasGrown) {
  plan_.word_stages = {Words({"key"})};
  Enter();
  int closings = 0;
  const auto listener = engine().bus().Subscribe<Event_DialogHo_Hide>([&](auto) { ++closings; });
  Click("spr_attic_key");
  // The dialog is up but still growing, so the press that follows must be ignored, and the scene
  // behind it must be out of reach too.
  Wait(1);
  Click("100 100");
  EXPECT_EQ(closings, 0);
  EXPECT_FALSE(CanClick("grm_attic_yard"));
  Settle();
  Click("100 100");
  // This second press comes while the dialog is closing and must not send the event again.
  Click("100 100");
  Settle();
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(status().room, "rm_yard");
}

TEST_F(WordSceneTest, AReplayEndsInTheResultWindowAndGivesNoReward) {
  plan_.word_stages = {Words({"key"})};
  profile_.played().common.currentroom = "rm_yard";
  StartChapter();
  // The track is set both in the saved state and in the level's flags before the room is entered,
  // so that the scene is played on the secret track from the start.
  state().currentprogress = Track::kSecret;
  level().flags.SetCurrentProgress(Track::kSecret);
  level().rooms.GotoRoom("ho_attic", true);
  WaitForPanel();
  Shot("replay");
  EXPECT_FALSE(CanClick("obj_int_taskheader_inventory"));
  Find({"key"});
  Wait(1);
  EXPECT_TRUE(Obj("int_dialog_secretroom").TakesInput());
  EXPECT_FALSE(CanClick("obj_int_dialog_ho_button"));
  EXPECT_TRUE(record().done);
  // record() reads the track being played, so the replay is marked there and the standard track
  // stays untouched.
  EXPECT_FALSE(state().track(Track::kStd).records["win_attic"].done);
}

TEST_F(WordSceneTest, TheDeveloperSkipMarksTheScenesEventsAndReachesItsOwnEnding) {
  bool ended = false;
  developer_build_ = true;
  plan_.word_stages = {Words({"key"}), Words({"comb"})};
  plan_.configure = [&](HoScene& scene) {
    scene.ho_hint_progress_names = {"get_gem"};
    // A scene with its own win function ends in that function, and the win dialog does not come
    // up.
    scene.win = [&] { ended = true; };
  };
  Enter();
  Do("key 32");
  Settle();
  EXPECT_TRUE(ended);
  EXPECT_TRUE(record().done);
  // The skip also marks the events named for the hint, which the player would otherwise have
  // brought about by playing.
  EXPECT_TRUE(state().played().records["get_gem"].done);
  EXPECT_FALSE(CanClick("obj_int_dialog_ho_button"));
}

}  // namespace
}  // namespace wh
