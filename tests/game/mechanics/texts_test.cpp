/*
 * Runs the remark bar, the paper notes, the conversation buttons and the ban on using items during
 * a conversation inside a small chapter. The fixture's constructor registers the strings and a
 * study room and makes that room the starting one, so a test that plays elsewhere overwrites
 * currentroom before StartChapter. Tests call the level's objects or click in the scene, let game
 * time pass, and read the outcome back from scene objects by name. Captions are compared by their
 * string keys, not by translated text.
 */
#include "game/mechanics/texts.h"
#include "game/fixture_level.h"
#include "game/mechanics/character_buttons.h"
#include "game/mechanics/event_flags.h"

namespace wh {
namespace {

class TextsTest : public FixtureLevelTest {
 protected:
  TextsTest() {
    AddStrings({{"bbt_cold", "It is cold."}, {"bbt_obj_study_note", "A letter."}});
    AddRoom("rm_study", R"xml(
      <obj name="rm_study">
        <backdrop><svg viewBox="-171 0 1366 768"><part name="plank_wall"/></svg></backdrop>
        <obj name="obj_study_desk" pos="100 300" rect="80 80"
             release="common_impl.ShowNote(obj_study_note)"/>
        <surface name="obj_study_note" kind="paper" pos="512 350" layer="10" alpha="0" input="0"
                 release="common_impl.HideNote"/>
        <obj name="obj_study_dialog_ghost" layer="20"/>
      </obj>)xml");
    profile_.played().common.currentroom = "rm_study";
  }

  Texts& texts() { return level().texts; }
  std::string CaptionSoon() {
    Wait(1);
    return Obj("txt_int_blackbartext").text();
  }
};

TEST_F(TextsTest, AWrongUseBrieflyHoldsOtherRemarksOff) {
  StartChapter();
  texts().WrongApply();
  texts().ShowBbt("cold");
  EXPECT_EQ(CaptionSoon(), "bbt_wrongapply");
  // The wait inside the first CaptionSoon lets the hold run out, so the very same request now gets
  // through.
  texts().ShowBbt("cold");
  EXPECT_EQ(CaptionSoon(), "bbt_cold");
}

// A second wrong use must look like an answer: the line goes and comes back, and stays its whole
// reading time again.
TEST_F(TextsTest, TheSameWrongUseAgainShowsItsLineAnew) {
  profile_.played().common.currentroom = "rm_yard";
  StartChapter();
  Click("spr_yard_key");
  Settle();
  const Object bar = Obj("int_blackbartext_impl");
  Drag("inv_key", "512 200");
  Wait(2.5);
  ASSERT_EQ(Obj("txt_int_blackbartext").text(), "bbt_wrongapply");
  ASSERT_EQ(bar.alpha(), 1);
  Drag("inv_key", "512 200");
  Wait(0.2);
  EXPECT_LT(bar.alpha(), 0.9);
  // At least 4.2 have passed since the first wrong use but only about 1.7 since the second, so
  // full alpha here means the reading time was counted afresh.
  Wait(1.5);
  EXPECT_EQ(bar.alpha(), 1);
  EXPECT_EQ(Obj("txt_int_blackbartext").text(), "bbt_wrongapply");
}

TEST_F(TextsTest, TheCustomModeSilencesRemarksButNotConversations) {
  profile_.gamemode = GameMode::kCustom;
  profile_.custom_gamemode.texts = false;
  StartChapter();
  texts().WrongApply();
  texts().ShowBbt("cold");
  EXPECT_EQ(CaptionSoon(), "");
  EXPECT_TRUE(Heard("stuff_wrong"));
  texts().ShowDlgBbt("cold");
  EXPECT_EQ(CaptionSoon(), "bbt_cold");
}

TEST_F(TextsTest, ANoteCanBeClosedAgainWhateverInterruptedItsFade) {
  StartChapter();
  // Each step runs right after the click that closes the note, while it is still fading. The plain
  // step at the end follows the reopening click on the desk, and shows that even this leaves a
  // note that opens and closes normally.
  const Callback interruptions[] = {
      [] {},
      [this] { texts().HideNote(); },
      [this] { texts().HideNote({.fade = false}); },
      [this] { Click("obj_study_desk"); },
      [] {},
  };
  for (const Callback& interrupt : interruptions) {
    Click("obj_study_desk");
    EXPECT_EQ(CaptionSoon(), "bbt_obj_study_note");
    EXPECT_EQ(texts().GetCurrentNote(), "obj_study_note");
    Shot("note");
    Click("obj_study_note");
    interrupt();
    Wait(0.4);
  }
  EXPECT_EQ(texts().GetCurrentNote(), "");
  EXPECT_FALSE(CanClick("obj_study_note"));
  // The back must be detached once the last note is gone.
  EXPECT_EQ(Obj("spr_common_note_back").parent(), "");
}

TEST_F(TextsTest, ConversationButtonsAnswerOnlyWhileTheyAreIn) {
  StartChapter();
  CharacterButtons& buttons = level().character_buttons;
  std::string answers;
  buttons.CharacterDialogButtonsShow("obj_study_dialog_ghost", [&] { answers += "skip "; });
  buttons.SetContinue([&] { answers += "continue "; });
  // At 0.4 the buttons still refuse a click and at 0.6 they accept one.
  Wait(0.4);
  EXPECT_FALSE(CanClick("spr_character_dialog_skip"));
  Wait(0.2);
  EXPECT_EQ(Obj("obj_character_dialog_buttons").x(), 1104);
  Click("spr_character_dialog_continue");
  Wait(0.4);
  Shot("conversation_buttons");
  Click("spr_character_dialog_skip");
  EXPECT_EQ(answers, "continue skip ");

  buttons.CharacterDialogButtonsHide();
  // There is no wait after hiding: the buttons must stop answering at once, not when they are out
  // of sight.
  EXPECT_FALSE(CanClick("spr_character_dialog_skip"));
  // Deleting the object the buttons were shown for must not take them along, since the next call
  // shows them for another one.
  Obj("obj_study_dialog_ghost").Delete();
  buttons.CharacterDialogButtonsShow(
      "rm_study", [] {}, /*with_continue=*/false);
  Wait(0.6);
  EXPECT_TRUE(CanClick("spr_character_dialog_skip"));
  EXPECT_FALSE(CanClick("spr_character_dialog_continue"));
}

TEST_F(TextsTest, ConversationButtonsKeepToANarrowScreen) {
  screen_size_ = {1024, 768};
  StartChapter();
  level().character_buttons.CharacterDialogButtonsShow("obj_study_dialog_ghost", [] {});
  Wait(0.6);
  Shot("conversation_buttons_narrow");
  // The distance to the right edge is kept. The study's backdrop ends at -171 + 1366 = 1195, and
  // 1195 - 1104 = 91; on this screen 1024 - 933 = 91 as well.
  EXPECT_EQ(Obj("obj_character_dialog_buttons").x(), 933);
  EXPECT_TRUE(CanClick("spr_character_dialog_skip"));
}

// While the character stands on screen. One left behind in another room keeps nothing back there,
// where the drop the hint points at would fail with nothing leading back to them.
TEST_F(TextsTest, NoItemAppliesDuringAConversation) {
  StartAfter({"get_key"});
  profile_.played().common.currentroom = "rm_shed";
  StartChapter();
  Do("click gzz_shed_chest\nsettle");
  const Object ghost = Obj("obj_study_dialog_ghost");
  ASSERT_TRUE(ghost);
  level().character_buttons.current_dialog = ghost.name();
  // Inside the open chest the ghost is on screen, so the drop is refused. Below, it moves to the
  // study while current_dialog still names it, and the same drop works.
  ghost.AttachTo("zz_chest");
  Do("drag inv_key to obj_chest_use_key\nsettle");
  EXPECT_FALSE(level().flags.IsEventDone("use_key"));
  ghost.AttachTo("rm_study");
  Do("drag inv_key to obj_chest_use_key\nsettle");
  EXPECT_TRUE(level().flags.IsEventDone("use_key"));
}

}  // namespace
}  // namespace wh
