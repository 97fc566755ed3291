/*
 * Plays the cave scene, where two groups of three finds each yield a loose part that opens one of
 * two doors, and the things behind both doors yield the key to the dancer's box. The helpers
 * follow that order and check on the way that nothing can be taken too early. They therefore
 * expect the scene in the state that the helper before them left, and OpenSecondDoor comes before
 * FinishFirstStage.
 */
#include "game/mechanics/ho_scene.h"
#include "game/mechanics/tutorials.h"
#include "levels/level1/scene_test.h"

namespace wh {
namespace {

class InCaveTest : public SceneTest {
 protected:
  InCaveTest() : SceneTest("incave") {}

  void FindAll(std::initializer_list<const char*> things) {
    for (const char* thing : things) Find(thing);
  }
  // The part and its target share a name: the handle goes from spr_incave_handle to
  // obj_incave_use_handle.
  void Use(std::string_view part) {
    Drag(Name("spr_incave_{}", part), Name("obj_incave_use_{}", part));
    LetPanelRest();
  }
  // Needs a scene in which none of the three things is found yet: the handle must still be out of
  // reach after two of them and come with the third.
  void OpenSecondDoor() {
    EXPECT_FALSE(CanClick("spr_incave_radio"));
    FindAll({"perfume", "book"});
    EXPECT_FALSE(CanClick("spr_incave_handle"));
    Find("mirror");
    Use("handle");
  }
  // The radio lies behind the door that the handle opens, so that one must be open already. Ends
  // with the key loose on the panel, unused, so that a test can first try it elsewhere.
  void FinishFirstStage() {
    EXPECT_FALSE(CanClick("spr_incave_key"));
    FindAll({"microscope", "syringe", "stethoscope"});
    Use("number");
    Shot("cave_open");
    FindAll({"radio", "alarm", "phone", "umbrella", "comb", "shoe"});
    FindAll({"seal", "eye", "cube", "inkwell", "cardiogram", "icebag"});
    EXPECT_FALSE(CanClick("spr_incave_dancer"));
  }
  // Counts the pairs of loose part and target that the hint can show.
  size_t HintPairs() { return level().Find<HoScene>("ho_incave")->double_hint.size(); }
};

TEST_F(InCaveTest, AHintAtALoosePartBringsThePanelBeforeTheInventory) {
  Enter("monsterhouse", "use_lvl1hokey");
  FindAll({"perfume", "book", "mirror"});
  // The inventory now covers the panel with the loose handle, so the hint's first click has to
  // bring the panel back.
  Click("obj_int_taskheader_inventory");
  ASSERT_FALSE(CanClick("spr_incave_handle"));
  Click("int_button_hint");
  EXPECT_TRUE(CanClick("spr_incave_handle"));
}

TEST_F(InCaveTest, IsWonAcrossRestartsInBothStages) {
  Enter("monsterhouse", "use_lvl1hokey");
  OpenSecondDoor();
  Resume();
  LetPanelRest();
  EXPECT_FALSE(Obj("spr_incave_perfume_shadow"));
  FinishFirstStage();

  // A part dropped on nothing returns to its spot on the panel and does not count as used.
  const Vec2 home = Obj("spr_incave_key").AbsolutePos();
  Drag("spr_incave_key", "200 200");
  LetPanelRest();
  EXPECT_EQ(Obj("spr_incave_key").AbsolutePos(), home);
  EXPECT_FALSE(IsDone("use_lvl1hokey"));
  Use("key");

  Resume();
  LetPanelRest();
  Shot("cave_dancer");
  EXPECT_FALSE(Obj("spr_incave_key"));
  Find("dancer");
  TakeReward();
  EXPECT_EQ(status().room, "rm_monsterhouse");
  EXPECT_TRUE(Holds("inv_dancer"));
  EXPECT_FALSE(Obj("gho_monsterhouse_incave"));
}

TEST_F(InCaveTest, SavesTheUsedPartsByNameAndTheColumnsFlagByFlag) {
  const auto record = [this] { return state().played().records["win_incave"]; };
  Enter("monsterhouse", "use_lvl1hokey");
  EXPECT_EQ(record().state, Layout(Layout::Named{{"use_handle", 0}, {"use_number", 0}}));
  FindAll({"perfume", "mirror", "syringe"});
  Resume();
  LetPanelRest();
  // The first column reads perfume, book, mirror, hence 1 0 1; the second microscope, syringe,
  // stethoscope, hence 0 1 0.
  EXPECT_EQ(record().complete, Layout({Layout({1, 0, 1}), Layout({0, 1, 0})}));

  Find("book");
  Use("handle");
  Resume();
  LetPanelRest();
  EXPECT_EQ(record().state, Layout(Layout::Named{{"use_handle", 1}, {"use_number", 0}}));
  EXPECT_TRUE(CanClick("spr_incave_radio"));
  // The handle opens only its own door; the umbrella waits behind the one for the number.
  EXPECT_FALSE(CanClick("spr_incave_umbrella"));
}

TEST_F(InCaveTest, ThePartsWaitOnThePanelAndFitOnlyTheirOwnDoor) {
  Enter("monsterhouse", "use_lvl1hokey");
  FindAll({"perfume", "book", "mirror", "microscope", "syringe", "stethoscope"});
  EXPECT_FALSE(CanClick("spr_incave_seal"));
  Shot("cave_parts");

  // Leaving with both parts unused must clear them and the doors away, and coming back must offer
  // them again.
  Do("click grm_incave_monsterhouse\nsettle");
  EXPECT_EQ(Obj("obj_incave_doors").parent(), "");
  EXPECT_EQ(Obj("obj_int_taskpanel_task_1").alpha(), 1);
  Do("wait 1\nclick gho_monsterhouse_incave");
  LetPanelRest();

  // The handle on the number's door changes nothing, so both pairs remain.
  Drag("spr_incave_handle", "obj_incave_use_number");
  LetPanelRest();
  EXPECT_EQ(HintPairs(), 2);
  Use("number");
  EXPECT_EQ(HintPairs(), 1);
  EXPECT_TRUE(CanClick("spr_incave_comb"));
  EXPECT_FALSE(CanClick("spr_incave_radio"));
  Use("handle");
  EXPECT_EQ(HintPairs(), 0);
}

TEST_F(InCaveTest, HintsAloneLeadThroughBothDoorsAndTheBox) {
  Enter("monsterhouse", "use_lvl1hokey");
  EXPECT_TRUE(Logged("drag mode off"));
  WinByHints();
  EXPECT_TRUE(Logged("drag mode on"));
}

TEST_F(InCaveTest, TheFirstVisitExplainsTheDoors) {
  profile_.lvl1_tutor_skip = false;
  // Takes back the tutorial's done mark before the scene is entered, since the visit itself brings
  // it up.
  MarkDone({"tutor_17"}, false);
  Enter("monsterhouse", "use_lvl1hokey");
  Shot("cave_tutorial");
  EXPECT_EQ(level().tutorials.current, "tutor_17");
}

TEST_F(InCaveTest, Replays) {
  // The first function plays only a part of the scene, the second all of it up to the dancer.
  ExpectReplays(
      "grm_incave_monsterhouse", [this] { OpenSecondDoor(); },
      [this] {
        OpenSecondDoor();
        FinishFirstStage();
        Use("key");
        Find("dancer");
      });
}

}  // namespace
}  // namespace wh
