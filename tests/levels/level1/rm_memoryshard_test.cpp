/*
 * Plays the memory shard of chapter 1, above all its file cabinet, where a radio wave puzzle
 * yields a code and a safe with four dials follows. Two plain tests drive the puzzle rules without
 * a room. The others skip to an event, start in the room and play on, often with a Resume to see
 * that the saved layout brings back the same state. Puzzle records are written before the start,
 * since the room reads them as it is built.
 */
#include <functional>

#include "levels/level1/level1_test.h"
#include "levels/level1/rm_memoryshard/radio_wave_rules.h"
#include "levels/level1/rm_memoryshard/safe_dial_rules.h"

namespace wh {
namespace {

using level1::RadioWaveRules;
using level1::SafeDialRules;

class MemoryShardTest : public Level1Test {
 protected:
  void StartAt(std::string_view event) {
    SkipTo(event);
    StartIn("rm_memoryshard");
  }
  void Turn(std::initializer_list<int> switches) {
    for (const int number : switches) Do(Name("click spr_filecabinet_switch_{}\nsettle", number));
  }
  // The switches' positions, or the dials'.
  std::vector<int> Positions(const std::string& event) {
    // Both puzzles store their layout in the same kind of record. The dial rules are tried first,
    // and a layout they refuse is read as a wave. If the wave rules refuse it too, value() throws
    // and the test fails.
    const Layout& saved = state().played().records[event].state;
    if (const auto dials = SafeDialRules::From(saved)) return dials->positions;
    return RadioWaveRules::From(saved).value().positions;
  }
  std::string Caption() { return Obj("txt_int_blackbartext").text(); }
};

TEST(RadioWaveRulesTest, RefusesALayoutWhoseNextMoveWouldLeaveTheScale) {
  EXPECT_TRUE(RadioWaveRules::From(RadioWaveRules().ToLayout()));
  EXPECT_TRUE(RadioWaveRules::From(RadioWaveRules::Solved().ToLayout()));
  // The first layout has switch 1 at 3 and still heading up, so its next step would be 4. The
  // second has a direction of 0, which leads nowhere, and the third has three switches instead of
  // four.
  for (const RadioWaveRules& bad :
       {RadioWaveRules{{3, 2, 3, 2}, {1, 1, -1, 1}}, RadioWaveRules{{1, 2, 3, 2}, {1, 0, -1, 1}},
        RadioWaveRules{{1, 2, 3}, {1, 1, -1}}}) {
    EXPECT_FALSE(RadioWaveRules::From(bad.ToLayout()));
  }
}

TEST(SafeDialRulesTest, TheAdviceLeadsToTheCodeFromAnywhere) {
  for (int start = 1; start <= SafeDialRules::kPositions; ++start) {
    SafeDialRules dials{{start, start, start, start}};
    // The cap of 24 presses makes advice that goes round in circles end in a failed check instead
    // of an endless loop.
    for (int press = 0; press < 24 && !dials.IsSolved(); ++press) dials.Press(dials.Advice());
    EXPECT_TRUE(dials.IsSolved()) << start;
  }
  // An earlier dial is put right before a later one. With 2 and 4 in place the advice moves on to
  // dial 3; with 8 on dial 2 it stays there, though dial 3 is wrong as well.
  EXPECT_EQ((SafeDialRules{{2, 4, 1, 1}}.Advice()),
            (SafeDialRules::Button{3, SafeDialRules::kDown}));
  EXPECT_EQ((SafeDialRules{{2, 8, 1, 1}}.Advice()), (SafeDialRules::Button{2, SafeDialRules::kUp}));
}

TEST_F(MemoryShardTest, TheCrowLeavesWhenTouchedAndComesBack) {
  StartAt("opn_memoryshard");
  Shot("shard");
  EXPECT_EQ(Caption(), "bbt_memoryshard_open");
  EXPECT_FALSE(CanClick("grm_memoryshard_talesofthepast"));
  Click("obj_memoryshard_crow_touch");
  // Long enough for the crow to have gone. Until then waits for it to be clickable again, however
  // long that takes.
  Wait(10);
  EXPECT_FALSE(CanClick("obj_memoryshard_crow_touch"));
  Until("obj_memoryshard_crow_touch");
  EXPECT_TRUE(Heard("crow_appears"));
}

TEST_F(MemoryShardTest, ThingsThatWantAnItemAnswerATouch) {
  StartAt("opn_memoryshard");
  for (const auto& [event, remark] :
       {std::pair{"use_vesselwithpoison", "bbt_obj_warddoor_use_vesselwithpoison"},
        {"use_heart", "bbt_obj_hospitalwheelchair_use_heart"},
        {"use_snakehead", "bbt_obj_filecabinet_use_snakehead"},
        {"use_mechanicalhand", "bbt_obj_filecabinet_use_mechanicalhand"}}) {
    GoToPlaceOf(event);
    Shot(Name("shard_{}", event));
    // The spot to touch is taken from the hint's own entry for the event, so the test also covers
    // that the hint points at something that answers.
    Do(Name("click {}\nsettle\nwait 1", level().game.hint.at(event).use_place));
    EXPECT_EQ(Caption(), remark);
  }
  Do("click obj_filecabinet_touch_box\nsettle\nwait 1");
  EXPECT_EQ(Caption(), "bbt_obj_filecabinet_box_touch");
  EXPECT_FALSE(CanClick("spr_filecabinet_case_small"));
}

TEST_F(MemoryShardTest, TheSnakesPoisonOpensTheWardAndBringsTheStethoscopeAlong) {
  SkipTo("use_snakehead");
  // The stethoscope is marked as not taken, so the check after the load shows that opening the
  // ward brought it along.
  MarkDone({"get_stethoscope"}, false);
  StartIn("rm_memoryshard");
  GoToPlaceOf("use_snakehead");
  EXPECT_FALSE(CanClick("spr_snakestatue_doctorfigurine"));
  Play({"use_snakehead"});
  Resume();
  Play({"get_doctorfigurine"});
  Shot("shard_snake");
  Play({"get_vesselwithpoison", "use_vesselwithpoison"});
  EXPECT_FALSE(Obj("gzz_memoryshard_snakestatue"));
  EXPECT_EQ(status().zone, "");

  Resume();
  Shot("shard_open");
  EXPECT_TRUE(Holds("inv_stethoscope"));
  EXPECT_TRUE(CanClick("grm_memoryshard_talesofthepast"));
}

TEST_F(MemoryShardTest, TheHeartOpensTheWheelchairsChest) {
  StartAt("use_heart");
  GoToPlaceOf("use_heart");
  EXPECT_FALSE(CanClick("spr_hospitalwheelchair_stonepetal"));
  Play({"use_heart"});
  Shot("shard_chest");
  // The petal is left behind on purpose: it has to survive the load, and the zone goes away once
  // it is taken too.
  Play({"get_signetring2", "get_chameleon"});
  Resume();
  Play({"get_stonepetal"});
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("gzz_memoryshard_hospitalwheelchair"));
  EXPECT_EQ(level().game.map_rooms["rm_memoryshard"].tasks_left, 3);
}

TEST_F(MemoryShardTest, TheRadioWaveIsResetLeftResumedAndSolved) {
  StartAt("get_blueeye");
  Play({"get_blueeye", "use_radio"});
  Wait(1);
  Shot("shard_wave");
  // Switch 2 starts at 2, goes up to 3, turns round and is at 2 again, now heading down. Every
  // position is as at the start, so the reset finds nothing to do and keeps the direction. The
  // next turn therefore leads to 1; had the reset acted, it would have led to 3.
  Turn({2, 2});
  PressReset();
  Turn({2});
  EXPECT_EQ(Positions("win_filecabinet"), (std::vector{1, 1, 3, 2})) << "nothing was to be reset";
  PressReset();
  EXPECT_EQ(Positions("win_filecabinet"), (std::vector{1, 2, 3, 2}));

  Turn({1, 2, 2, 2});
  CloseZone();
  GoToPlaceOf("win_filecabinet");
  // Reopening the cabinet does not reopen the wave's screen. Its switches stay out of reach until
  // the screen is clicked, and the safe's buttons until the wave is won.
  EXPECT_FALSE(CanClick("spr_filecabinet_switch_1"));
  EXPECT_FALSE(CanClick("spr_filecabinet_safe_button_1_1"));

  Resume();
  GoToPlaceOf("win_filecabinet");
  Do("click gmg_filecabinet_radiowave\nsettle");
  // Switch 3 stood at the top of its scale through the load, so these two turns bring it from 3
  // down to 1.
  Turn({3, 3});
  // The wait ends while the win is still being shown, so the code is read from the puzzle's screen
  // before the settle moves on.
  Do("click spr_filecabinet_switch_4\nwait 1.8");
  Shot("shard_wave_won");
  EXPECT_EQ(Obj("txt_filecabinet_game_code").ShownText(), "2483");
  Settle();
  EXPECT_TRUE(state().noskipgames.contains("win_filecabinet"));
  EXPECT_TRUE(CanClick("spr_filecabinet_safe_button_1_1"));
}

TEST_F(MemoryShardTest, TheWavesButtonsComeUpWithItsScreen) {
  StartAt("win_filecabinet");
  GoToPlaceOf("win_filecabinet");
  // At 1.3 seconds the puzzle counts as started but its switches take no click yet; at 1.6 they
  // do. Both limits depend on how long the screen takes to come up.
  Do("click gmg_filecabinet_radiowave\nwait 1.3");
  EXPECT_TRUE(state().played().records["win_filecabinet"].start);
  EXPECT_FALSE(CanClick("spr_filecabinet_switch_1"));
  Wait(0.3);
  EXPECT_TRUE(CanClick("spr_filecabinet_switch_1"));
}

TEST_F(MemoryShardTest, AWaveLeftInTuneIsWonWhenItsScreenComesUp) {
  // No switch is turned in this test. The stored layout is already solved, so opening the screen
  // has to be enough to win.
  profile_.played().records["win_filecabinet"].state = RadioWaveRules::Solved().ToLayout();
  StartAt("win_filecabinet");
  GoToPlaceOf("win_filecabinet");
  Do("click gmg_filecabinet_radiowave\nsettle");
  EXPECT_TRUE(IsDone("win_filecabinet"));
}

TEST_F(MemoryShardTest, ASkippedWaveStillGivesTheCode) {
  StartAt("use_radio");
  Play({"use_radio"});
  SkipPuzzle();
  EXPECT_TRUE(IsDone("win_filecabinet"));
  // A win by skipping must not be listed here, unlike the one played to the end in the wave test.
  EXPECT_TRUE(state().noskipgames.empty());
  EXPECT_EQ(Obj("spr_filecabinet_radio_win").alpha(), 1);
}

TEST_F(MemoryShardTest, TheHintLeadsThroughTheSafeWhichGivesTheRadioBack) {
  SkipTo("win_filecabinet2");
  // The stored 99 must not stick: five presses later the second dial stands at 4.
  profile_.played().records["win_filecabinet2"].state = {1, 99, 1, 1};
  StartIn("rm_memoryshard");
  const auto follow_hint = [this](int presses) {
    GoToPlaceOf("win_filecabinet2");
    while (presses-- > 0) {
      // The hint is asked again before each press, because the right button changes as the dials
      // turn. It takes nine presses in all: five, then three after the load, and a last one that
      // opens the safe.
      Do(Name("click {}\nsettle", level().game.hint.at("win_filecabinet2").use_place));
    }
  };
  follow_hint(5);
  Shot("shard_dial");
  EXPECT_EQ(Positions("win_filecabinet2"), (std::vector{2, 4, 10, 1}));
  Resume();
  follow_hint(3);
  // Dial 1 has stood at 2 since before the load and its button takes no more clicks.
  EXPECT_FALSE(CanClick("spr_filecabinet_safe_button_1_1"));
  follow_hint(1);
  Shot("shard_safe");
  EXPECT_TRUE(Holds("inv_radio2"));
  EXPECT_TRUE(state().noskipgames.empty());
}

// Once the radio has gone in, and out again as the second one, its socket asks for none.
TEST_F(MemoryShardTest, TheCabinetShowsNoRadioOnceBothAreTaken) {
  StartAt("get_greeneye");
  GoToPlaceOf("get_greeneye");
  std::vector<std::string> shown;
  // Follows the tree as the player sees it: alpha is multiplied from parent to child, and a hidden
  // or fully transparent object ends its branch. Names are collected instead of counted so that a
  // failure can say which object is to blame.
  const std::function<void(const std::string&, double)> look = [&](const std::string& name,
                                                                   double alpha) {
    const Object object = Obj(name);
    alpha *= object.alpha();
    if (!object.visible() || alpha <= 0) return;
    if (object.picture().starts_with("assets/items/radio")) shown.push_back(name);
    for (const std::string& child : object.children()) look(child, alpha);
  };
  look("zz_filecabinet", 1);
  // The message is built on failure alone, when the list has an entry, so front() is never called
  // on an empty list.
  EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(MemoryShardTest, TheCaseHoldsAFileAndTheGreenEye) {
  StartAt("clk_filecabinetcase");
  Play({"clk_filecabinetcase"});
  Do("wait 1\nclick obj_filecabinet_note_1\nsettle\nwait 1");
  Shot("shard_note");
  Do("click obj_filecabinet_note_2\nsettle\nwait 1");
  EXPECT_EQ(Caption(), "bbt_obj_filecabinet_note_3");
  Do("click obj_filecabinet_note_3\nwait 1");
  Shot("shard_case");
  Play({"get_greeneye"});

  // The case is left with the papers read through. Opened again, it must begin with the first note
  // and not with the open one.
  Do("click spr_filecabinet_case_small_2\nwait 1");
  EXPECT_TRUE(CanClick("obj_filecabinet_note_1"));
  EXPECT_EQ(Obj("spr_filecabinet_note_open").alpha(), 0);
}

// The room draws the small case in the safe as the close-up leaves it: shut, then open.
TEST_F(MemoryShardTest, TheRoomsCaseOpensWithItsCloseUpAlsoAfterAResume) {
  StartAt("clk_filecabinetcase");
  // A missing object counts as not drawn, and its alpha is not asked for. The check for the shut
  // case thus holds whether the object was removed or faded out.
  const auto drawn = [this](const char* name) { return Obj(name) && Obj(name).alpha() == 1; };
  EXPECT_TRUE(drawn("spr_memoryshard_cabinet_case"));
  EXPECT_FALSE(drawn("spr_memoryshard_cabinet_case_open"));
  Play({"clk_filecabinetcase"});
  Do("click obj_int_frame_subroom_button\nsettle");
  // The first pass sees what the close-up left behind, the second what a load builds from the
  // record.
  for (const bool resumed : {false, true}) {
    if (resumed) Resume();
    EXPECT_FALSE(drawn("spr_memoryshard_cabinet_case")) << resumed;
    EXPECT_TRUE(drawn("spr_memoryshard_cabinet_case_open")) << resumed;
  }
}

// The room's cabinet keeps the tuned wave's code on its screen, as the close-up does.
TEST_F(MemoryShardTest, TheRoomsCabinetShowsTheCodeOnceTheWaveIsTuned) {
  // With a solved layout in the record, opening the wave's screen wins it, and the test needs no
  // turns.
  profile_.played().records["win_filecabinet"].state = RadioWaveRules::Solved().ToLayout();
  StartAt("win_filecabinet");
  const auto shows_code = [this] { return Obj("spr_memoryshard_cabinet_code").alpha() == 1; };
  EXPECT_FALSE(shows_code());
  GoToPlaceOf("win_filecabinet");
  Do("click gmg_filecabinet_radiowave\nsettle");
  ASSERT_TRUE(IsDone("win_filecabinet"));
  Do("click obj_int_frame_subroom_button\nsettle");
  EXPECT_TRUE(shows_code());
  Resume();
  EXPECT_TRUE(shows_code());
}

TEST_F(MemoryShardTest, TheHandWaitsForTheSafe) {
  SkipTo("use_mechanicalhand");
  // Takes back the safe's win and the radio from it, so the hand is in the inventory before its
  // turn has come.
  MarkDone({"win_filecabinet2", "get_radio2"}, false);
  StartIn("rm_memoryshard");
  GoToPlaceOf("use_mechanicalhand");
  Apply("inv_mechanicalhand", "obj_filecabinet_use_mechanicalhand");
  EXPECT_TRUE(Holds("inv_mechanicalhand"));
  EXPECT_TRUE(Heard("use_stuff_wrong"));
}

}  // namespace
}  // namespace wh
