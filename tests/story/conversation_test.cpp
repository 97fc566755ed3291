#include "story/conversation.h"

#include "story/story_test.h"

namespace wh {
namespace {

using namespace steps;

// A guard on the stage, clicked to talk: two lines, then he hands over and the talk is over.
constexpr char kGuard[] = R"(
  <obj name="obj_stage_clk_guard" pos="512 384" rect="300 300" press="rm_stage.clk_guard"/>
  <obj name="obj_stage_dialog_guard" layer="100" alpha="0">
    <anim name="anm_stage_dialog_guard_body_2" alpha="0" input="0">
      <obj name="obj_stage_dialog_guard_head_2"/>
    </anim>
    <obj name="obj_stage_dialog_guard_head"><anim name="anm_stage_dialog_guard_head"/></obj>
    <timer name="tmr_stage_dialog_guard_timer"/>
  </obj>)";

class ConversationTest : public StoryTest {
 protected:
  void StartTalk() {
    AddEvents({"clk_guard"});
    AddStrings({{"bbt_dlg_guard_phrase_1", "Halt."}, {"bbt_dlg_guard_answer_1", "Let me in."}});
    StartStage(kGuard, [this](Place& stage) {
      Conversation& talk =
          Conversation::Add(stage, {.name = "guard",
                                    .lines = {{"phrase_1", "", 5}, {"answer_1", "", 4}},
                                    .handover = {[this] { ++handovers_; }, steps::Wait(3)},
                                    .after = {[this] { ++afters_; }}});
      stage.Click("guard").Script(Mark("clk_guard"), talk.Begin()).End(talk.Stand());
    });
    Click("obj_stage_clk_guard");
    Wait(1);
  }
  std::string Caption() { return Obj("txt_int_blackbartext").text(); }

  int handovers_ = 0;
  int afters_ = 0;
};

TEST_F(ConversationTest, TheLinesGoOnByClickOrByTimeAndEndInTheHandover) {
  StartTalk();
  EXPECT_EQ(Caption(), "bbt_dlg_guard_phrase_1");
  EXPECT_EQ(Obj("obj_stage_dialog_guard").alpha(), 1);
  Click("obj_character_dialog_continue");
  Wait(1);
  EXPECT_EQ(Caption(), "bbt_dlg_guard_answer_1");
  EXPECT_EQ(handovers_, 0);

  Wait(4);
  EXPECT_EQ(handovers_, 1);
  EXPECT_TRUE(status().locked);
  EXPECT_EQ(afters_, 0);
  Wait(3);
  EXPECT_EQ(afters_, 1);
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(handovers_, 1);
}

TEST_F(ConversationTest, TheSkipGoesStraightToTheHandover) {
  StartTalk();
  Until("spr_character_dialog_skip");
  Click("spr_character_dialog_skip");
  Wait(4);
  EXPECT_EQ(handovers_, 1);
  EXPECT_EQ(afters_, 1);
  Wait(10);
  EXPECT_EQ(handovers_, 1) << "the lines' timers are stopped";
  EXPECT_NE(Caption(), "bbt_dlg_guard_answer_1");
}

}  // namespace
}  // namespace wh
