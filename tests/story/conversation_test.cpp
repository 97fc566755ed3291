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

// A talk's event is done once what it plays has ended, and before its lead-in and its lines: a
// game closed while it plays has the whole of it still to do.
TEST_F(ConversationTest, ATalksEventIsDoneWhenWhatItPlaysHasEnded) {
  AddEvents({"clk_guard"});
  AddStrings({{"bbt_dlg_guard_phrase_1", "Halt."}});
  bool done_in_lead_in = false;
  StartStage(kGuard, [&](Place& stage) {
    Conversation& talk =
        Conversation::Add(stage, {.name = "guard", .lines = {{"phrase_1", "", 5}}});
    stage.Click("guard").Plays(steps::Wait(2)).Talks(talk, Names(std::vector<std::string>{}), [&] {
      done_in_lead_in = IsDone("clk_guard");
    });
  });
  Click("obj_stage_clk_guard");
  Wait(1);
  EXPECT_FALSE(IsDone("clk_guard"));
  EXPECT_TRUE(status().locked);
  Wait(1.5);
  EXPECT_TRUE(IsDone("clk_guard"));
  EXPECT_TRUE(done_in_lead_in);
  EXPECT_EQ(Caption(), "bbt_dlg_guard_phrase_1");
}

// A radio on the stage, clicked to listen: two lines without buttons, each moved on by its time or
// by a click anywhere, and then the radio falls silent.
constexpr char kRadio[] = R"(
  <obj name="obj_stage_clk_radio" pos="200 384" rect="200 200" press="rm_stage.clk_radio"/>
  <obj name="obj_stage_radio_continue" rect="1366 768" pos="512 384" layer="5000" input="0"/>
  <timer name="tmr_stage_radio_timer" into="rm_stage"/>)";

class RadioCallTest : public StoryTest {
 protected:
  void Listen() {
    AddEvents({"clk_radio"});
    AddStrings({{"bbt_dlg_radio_1", "Can you hear me?"}, {"bbt_dlg_radio_2", "Over."}});
    StartStage(kRadio, [this](Place& stage) {
      stage.Click("radio").Script(
          Mark("clk_radio"), Lock(),
          RadioCall("obj_stage_radio_continue", "tmr_stage_radio_timer",
                    {{"dlg_radio_1", "", 5}, {"dlg_radio_2", "", 4, {[this] { ++seconds_ = 1; }}}}),
          Unlock(), [this] { ++ends_; });
    });
    Click("obj_stage_clk_radio");
    Wait(1);
  }
  std::string Caption() { return Obj("txt_int_blackbartext").text(); }

  int seconds_ = 0;
  int ends_ = 0;
};

TEST_F(RadioCallTest, AClickAnywhereOrTheTimeMovesOnAndTheLastLineEndsTheCall) {
  Listen();
  EXPECT_EQ(Caption(), "bbt_dlg_radio_1");
  // It goes on through the lock, and shows no buttons.
  EXPECT_TRUE(status().locked);
  EXPECT_FALSE(CanClick("obj_character_dialog_continue"));
  Do("click 900 600\nwait 1");
  EXPECT_EQ(Caption(), "bbt_dlg_radio_2");
  EXPECT_EQ(seconds_, 1);
  Wait(2.5);
  EXPECT_EQ(ends_, 0);
  Wait(1);
  EXPECT_EQ(ends_, 1);
  EXPECT_FALSE(status().locked);
  EXPECT_FALSE(Obj("obj_stage_radio_continue"));
  // The timer that the click outran does not end it a second time.
  Wait(5);
  EXPECT_EQ(ends_, 1);
}

TEST_F(RadioCallTest, WithoutAClickEachLineRunsItsTime) {
  Listen();
  Wait(3.5);
  EXPECT_EQ(Caption(), "bbt_dlg_radio_1");
  Wait(1);
  EXPECT_EQ(Caption(), "bbt_dlg_radio_2");
  Wait(3.2);
  EXPECT_EQ(ends_, 0);
  Wait(0.5);
  EXPECT_EQ(ends_, 1);
}

}  // namespace
}  // namespace wh
