/*
 * Plays ho_notwaiting as part of the story: twelve things found from a panel, then a knife, which
 * ends in a reward window and the return to rm_evacuationcamp. Most tests begin with Enter and
 * move on through Find, which waits out each find before the next click. Tests that need a special
 * saved state prepare it before StartIn instead. Record gives the scene's saved progress, and
 * Resume reloads, so that later checks see what was kept.
 */
#include <array>

#include "game/mechanics/tutorials.h"
#include "levels/level3/scenes_stand_in.h"

namespace wh {
namespace {

// The order is the panel's: the first seven, rope to tin, are open at the start, while mug, the
// eighth, can be clicked only after a find. Going down the list therefore meets each thing when it
// can be found.
constexpr std::array<const char*, 12> kItems = {"rope",  "umbrella", "boot",  "scarf",
                                                "flask", "bracelet", "tin",   "mug",
                                                "hat",   "glasses",  "teddy", "thermos"};

class NotWaitingTest : public ScenesStandInTest {
 protected:
  void Enter() {
    SkipTo("win_notwaiting");
    StartIn("ho_notwaiting");
    Rest();
  }
  void Rest() { Do("settle\nwait 1\nsettle"); }
  void Find(std::string_view item) {
    Click(Name("spr_notwaiting_{}", item));
    Rest();
  }
  void FindAllTwelve() {
    for (const char* item : kItems) Find(item);
  }
  ProgressRecord& Record() { return state().played().records["win_notwaiting"]; }
};

TEST_F(NotWaitingTest, TwelveThingsThenTheKnifeThatTheSkeletonDropsGiveTheKnife) {
  Enter();
  Shot("notwaiting_stage_1");
  EXPECT_TRUE(Heard("env/aud_ho_nowating_env"));
  EXPECT_TRUE(CanClick("spr_notwaiting_rope"));
  EXPECT_TRUE(CanClick("spr_notwaiting_tin"));
  // Only the first seven of the panel can be found at first.
  EXPECT_FALSE(CanClick("spr_notwaiting_mug"));
  EXPECT_FALSE(CanClick("spr_notwaiting_knife"));
  EXPECT_TRUE(Obj("itm_notwaiting_thermos"));

  Find("umbrella");
  EXPECT_FALSE(Obj("spr_notwaiting_umbrella"));
  EXPECT_TRUE(CanClick("spr_notwaiting_mug"));
  EXPECT_EQ(Record().found.size(), 1u);
  EXPECT_EQ(Record().found[0].item, "itm_notwaiting_umbrella");

  for (const char* item : kItems) {
    if (std::string_view(item) != "umbrella") Find(item);
  }
  // Twelve finds complete stage 1; stage 2 has the knife alone, and the skeleton's touch area is
  // off from here.
  EXPECT_EQ(Record().stage->current, 2);
  EXPECT_EQ(Obj("anm_notwaiting_knife_2").alpha(), 1);
  EXPECT_FALSE(CanClick("obj_notwaiting_knife_touch"));
  Shot("notwaiting_stage_2");
  ASSERT_TRUE(CanClick("spr_notwaiting_knife"));

  // Read before the click, because the click sets the knife moving. The second reading comes right
  // after it, so 20 units leave room for only the start of the flight.
  const Vec2 knife = Obj("spr_notwaiting_knife").AbsolutePos();
  Click("spr_notwaiting_knife");
  const Vec2 taken = Obj("spr_notwaiting_knife").AbsolutePos();
  // It sets out from where it lay, not a margin away.
  EXPECT_NEAR(taken.x, knife.x, 20);
  EXPECT_NEAR(taken.y, knife.y, 20);
  Do("until obj_int_dialog_ho_button\nclick obj_int_dialog_ho_button\nsettle");
  EXPECT_EQ(status().room, "rm_evacuationcamp");
  EXPECT_TRUE(IsDone("win_notwaiting"));
  EXPECT_TRUE(Holds("inv_lvl3knife"));
  EXPECT_FALSE(Obj("gho_evacuationcamp_notwaiting"));
  // Won without a hint, so the scene is listed here; the test that plays by hints expects the
  // opposite.
  EXPECT_TRUE(state().nohintho.contains("win_notwaiting"));
}

// The flower left lying beside the reward's window is picked by a click on it, which the window's
// surround took for "Take", closing the scene with the flower in it; it stays picked after the
// scene and after a load. A click on the bare surround still takes the reward.
TEST_F(NotWaitingTest, TheFlowerLeftBesideTheRewardIsPickedByAClickOnIt) {
  Enter();
  FindAllTwelve();
  Find("knife");
  Do("until obj_int_dialog_ho_button");
  const int before = state().bonus_count;
  const Vec2 flower = Obj("spr_bonus_32").AbsolutePos();
  Do(Name("click {} {}\nwait 1", flower.x, flower.y));
  // Flower 32 has index 31, since the list counts from zero.
  EXPECT_TRUE(state().bonus[31]);
  EXPECT_EQ(state().bonus_count, before + 1);
  EXPECT_EQ(status().room, "ho_notwaiting");
  ASSERT_TRUE(CanClick("obj_int_dialog_ho_button"));

  Do("click 80 200\nsettle");
  EXPECT_EQ(status().room, "rm_evacuationcamp");
  EXPECT_TRUE(Holds("inv_lvl3knife"));
  Resume();
  EXPECT_TRUE(state().bonus[31]);
  EXPECT_EQ(state().bonus_count, before + 1);
}

TEST_F(NotWaitingTest, TheHintAloneFindsEverythingAndTheKnife) {
  Enter();
  // Twenty is only a cap: twelve things and the knife need 13 finds. The loop ends earlier once
  // the win is recorded or the reward's button can be clicked.
  for (int hint = 1; hint <= 20 && !IsDone("win_notwaiting"); ++hint) {
    SCOPED_TRACE(hint);
    ASSERT_TRUE(ClickWhereTheHintShows());
    if (Obj("obj_int_dialog_ho_button") && CanClick("obj_int_dialog_ho_button")) break;
  }
  EXPECT_EQ(Record().found.size(), 13u);
  EXPECT_TRUE(Record().is_hint);
  Do("until obj_int_dialog_ho_button\nclick obj_int_dialog_ho_button\nsettle");
  EXPECT_TRUE(Holds("inv_lvl3knife"));
  EXPECT_FALSE(state().nohintho.contains("win_notwaiting"));
}

TEST_F(NotWaitingTest, TheSkeletonShakesItsKnifeOnlyInTheFirstStage) {
  Enter();
  Click("obj_notwaiting_knife_touch");
  // A tenth of a second falls inside the shake, while the touch area is off; the full second below
  // outlasts it.
  Wait(0.1);
  EXPECT_FALSE(Obj("obj_notwaiting_knife_touch").input());
  EXPECT_TRUE(Heard("aud_ho_notwaiting_hand"));
  Wait(1);
  EXPECT_TRUE(CanClick("obj_notwaiting_knife_touch"));
  // Every touch shakes it from the start again.
  Click("obj_notwaiting_knife_touch");
  Wait(0.1);
  EXPECT_FALSE(Obj("obj_notwaiting_knife_touch").input());
  EXPECT_GT(Obj("anm_notwaiting_knife_1").frame(), 0);
  Wait(1);
  EXPECT_TRUE(CanClick("obj_notwaiting_knife_touch"));
}

TEST_F(NotWaitingTest, ComesBackInItsStageWithoutWhatWasFound) {
  Enter();
  Find("rope");
  Find("boot");
  Resume();
  ASSERT_EQ(status().room, "ho_notwaiting");
  Rest();
  EXPECT_FALSE(Obj("spr_notwaiting_rope"));
  EXPECT_FALSE(Obj("spr_notwaiting_boot_shadow"));
  EXPECT_FALSE(Obj("itm_int_itempanel_notwaiting_rope"));
  EXPECT_TRUE(CanClick("spr_notwaiting_hat"));

  for (const char* item : kItems) {
    // Rope and boot stay deleted after the reload, so this check skips them and ten finds remain
    // to finish the stage.
    if (Obj(Name("spr_notwaiting_{}", item))) Find(item);
  }
  Resume();
  Rest();
  // The knife lies where it fell, and is asked for at once.
  EXPECT_EQ(Obj("anm_notwaiting_knife_2").alpha(), 1);
  EXPECT_EQ(Obj("anm_notwaiting_knife_1").alpha(), 0);
  EXPECT_TRUE(CanClick("spr_notwaiting_knife"));
  EXPECT_EQ(Obj("txt_int_taskpanel_task_1").ShownText(), "Knife");
}

TEST_F(NotWaitingTest, AWonSceneEntedAgainEndsAtOnce) {
  SkipTo("win_notwaiting");
  // Stage 3 of 2 lies past the last one, so the scene has nothing left to find and goes straight
  // to its reward, which is still handed out.
  profile_.played().records["win_notwaiting"].stage = Stage{3, 2};
  profile_.played().records["win_notwaiting"].start = true;
  StartIn("ho_notwaiting");
  Do("until obj_int_dialog_ho_button");
  EXPECT_FALSE(CanClick("spr_notwaiting_rope"));
  Do("click obj_int_dialog_ho_button\nsettle");
  EXPECT_TRUE(Holds("inv_lvl3knife"));
}

TEST_F(NotWaitingTest, TheNoteIsReadAndPutAway) {
  Enter();
  Click("obj_notwaiting_note_small");
  Wait(1);
  EXPECT_EQ(Obj("obj_notwaiting_note").alpha(), 1);
  Click("obj_notwaiting_note");
  Wait(1);
  EXPECT_EQ(Obj("obj_notwaiting_note").alpha(), 0);
}

TEST_F(NotWaitingTest, TheFirstVisitShowsThePicturePanelsTutorial) {
  profile_.lvl1_tutor_skip = false;
  SkipTo("win_notwaiting");
  // Taken back to not done, so that the tutorial is still due on this visit.
  MarkDone({"tutor_30"}, false);
  StartIn("ho_notwaiting");
  Rest();
  EXPECT_EQ(level().tutorials.current, "tutor_30");
}

TEST_F(NotWaitingTest, APlayerWhoSkippedTheTutorialsIsNotShownThePicturePanel) {
  SkipTo("win_notwaiting");
  // The tutorial is still due here as well, but the skip flag is not cleared as in the test above,
  // and that keeps the panel's tutorial away.
  MarkDone({"tutor_30"}, false);
  StartIn("ho_notwaiting");
  Rest();
  EXPECT_EQ(level().tutorials.current, "");
}

TEST_F(NotWaitingTest, TheExitGateLeadsBackToTheCamp) {
  Enter();
  Do("click grm_notwaiting_evacuationcamp\nsettle");
  EXPECT_EQ(status().room, "rm_evacuationcamp");
}

}  // namespace
}  // namespace wh
