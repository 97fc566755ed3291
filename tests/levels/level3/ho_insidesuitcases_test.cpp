/*
 * Plays the suitcase scene in a running level. A pair needs its two suitcases open, a click on one
 * half and a click on its twin; when all twelve pairs are gone, the second stage offers the
 * gloves. Match does the whole sequence for a word, while the tests of sounds, picks and timing
 * make the clicks one by one. Tests of saved states either reload a played game or write the
 * record into the profile before starting the room.
 */
#include <algorithm>

#include "game/mechanics/hidden_objects.h"
#include "game/mechanics/ho_scene.h"
#include "levels/level3/ho_insidesuitcases/suitcase_rules.h"
#include "levels/level3/scenes_stand_in.h"

namespace wh {
namespace {

using namespace level3::suitcases;

class InsideSuitcasesTest : public ScenesStandInTest {
 protected:
  void Enter() {
    SkipTo("win_insidesuitcases");
    StartIn("ho_insidesuitcases");
    Rest();
  }
  void Rest() { Do("settle\nwait 1\nsettle"); }
  static std::string Half(std::string_view word, int half) {
    return Name("spr_insidesuitcases_{}_{}", word, half);
  }
  static std::string Closed(int box) { return Name("obj_insidesuitcases_case_{}_closed", box); }
  static std::string Opened(int box) { return Name("obj_insidesuitcases_case_{}_open", box); }
  bool IsOpen(int box) { return Obj(Opened(box)).input(); }
  void Toggle(int box) {
    // Each suitcase has one picture for open and one for closed, and the click must go to the one
    // that is showing now.
    Click(IsOpen(box) ? Opened(box) : Closed(box));
    Settle();
  }
  // Leaves the two suitcases of the pair open, and matches it.
  void Match(std::string_view word) {
    const int first = BoxOf(word, 1);
    const int second = BoxOf(word, 2);
    // Strangers are shut first, since a third open suitcase would shut the other two, one of which
    // may belong to this pair.
    for (int box = 1; box <= kBoxes; ++box) {
      if (box != first && box != second && IsOpen(box)) Toggle(box);
    }
    for (const int box : {first, second}) {
      if (!IsOpen(box)) Toggle(box);
    }
    Click(Half(word, 1));
    Click(Half(word, 2));
    Rest();
  }
  ProgressRecord& Record() { return state().played().records["win_insidesuitcases"]; }
  // The half that the hint takes as picked.
  std::string scene_changed() { return level().ho.current()->changed_name->front(); }
  // A pair counts as one find, not two, and the gloves add a thirteenth.
  int Finds() { return static_cast<int>(Record().found.size()); }
};

TEST_F(InsideSuitcasesTest, TwelvePairsFromTheSuitcasesThenTheGlovesUnderTheBag) {
  Enter();
  Shot("insidesuitcases_closed");
  EXPECT_FALSE(CanClick(Half("toothbrush", 1)));
  Toggle(1);
  Toggle(2);
  Shot("insidesuitcases_two_open");
  EXPECT_TRUE(CanClick(Half("toothbrush", 1)));
  EXPECT_TRUE(CanClick(Half("toothbrush", 2)));
  // The toothbrushes lie in suitcases 1 and 2. The first half of the pen lies in suitcase 3, which
  // is still shut.
  EXPECT_FALSE(CanClick(Half("pen", 1)));
  for (const std::string_view word : kItemNames) {
    SCOPED_TRACE(word);
    Match(word);
    EXPECT_FALSE(Obj(Half(word, 1)));
    // The second half has a companion object with the suffix _sh, which must disappear along with
    // it.
    EXPECT_FALSE(Obj(Half(word, 2) + "_sh"));
  }
  EXPECT_EQ(Finds(), 12);
  EXPECT_EQ(Record().complete, Layout(std::vector<int>(12, 1)));
  EXPECT_EQ(Record().stage->current, 2);
  for (int box = 1; box <= kBoxes; ++box) {
    EXPECT_EQ(Obj(Name("anm_insidesuitcases_case_{}_win", box)).alpha(), 1) << box;
    // An emptied suitcase cannot be opened again, so its closed picture takes no clicks.
    EXPECT_FALSE(CanClick(Closed(box))) << box;
  }
  Shot("insidesuitcases_bag");
  ASSERT_TRUE(CanClick("spr_insidesuitcases_gloves"));
  Click("spr_insidesuitcases_gloves");
  Do("until obj_int_dialog_ho_button\nclick obj_int_dialog_ho_button\nsettle");
  EXPECT_EQ(status().room, "rm_terminal");
  EXPECT_TRUE(Holds("inv_rubbergloves"));
  EXPECT_FALSE(Obj("gho_terminal_insidesuitcases"));
}

// The hint shows a picked half's twin, or the shut suitcase that holds it; clicking only where it
// shows wins the scene.
TEST_F(InsideSuitcasesTest, TheHintAloneLeadsThroughThePairsToTheGloves) {
  Enter();
  // Twelve pairs need 24 clicks on halves and the gloves one more. The limit leaves 55 for opening
  // suitcases, and it ends the loop if the hint goes round in circles.
  constexpr int kMostHints = 80;
  for (int hint = 1; hint <= kMostHints && !Record().done; ++hint) {
    SCOPED_TRACE(hint);
    ASSERT_TRUE(ClickWhereTheHintShows()) << "the hint shows nothing";
  }
  EXPECT_TRUE(Record().done);
  EXPECT_EQ(Finds(), 13);
}

TEST_F(InsideSuitcasesTest, AThirdSuitcaseShutsTheOtherTwoWithOneSound) {
  Enter();
  Toggle(1);
  Toggle(2);
  // Forgets the sounds of the first two suitcases, so the count below covers the third click
  // alone.
  mixer_.played.clear();
  Toggle(3);
  EXPECT_TRUE(IsOpen(3));
  EXPECT_FALSE(IsOpen(1));
  EXPECT_FALSE(IsOpen(2));
  EXPECT_FALSE(CanClick(Half("toothbrush", 1)));
  EXPECT_TRUE(CanClick(Half("pen", 1)));
  EXPECT_EQ(std::ranges::count_if(mixer_.played,
                                  [](const auto& sound) {
                                    // Matching the end of the name leaves out
                                    // aud_ho_insidesuitcase_close_absolutely, which merely
                                    // contains the shorter name.
                                    return sound.id.ends_with("aud_ho_insidesuitcase_close");
                                  }),
            1);
  // Slot 2 is free again: a fourth suitcase joins the third.
  Toggle(5);
  EXPECT_TRUE(IsOpen(3));
  EXPECT_TRUE(IsOpen(5));
}

TEST_F(InsideSuitcasesTest, ClosingASuitcaseDropsThePickedHalfSilently) {
  Enter();
  Toggle(3);
  Toggle(5);
  Click(Half("pen", 1));
  EXPECT_EQ(scene_changed(), Half("pen", 1));
  Click(Half("book", 1));
  EXPECT_EQ(scene_changed(), Half("book", 1));
  // A second click on the picked half lets it go, whereas a click on a half of another pair, as
  // above, moves the pick.
  Click(Half("book", 1));
  EXPECT_EQ(scene_changed(), "");
  Click(Half("pen", 1));
  Settle();
  mixer_.played.clear();
  // Suitcase 3 holds the picked half, so shutting it must drop the pick.
  Toggle(3);
  EXPECT_EQ(scene_changed(), "");
  EXPECT_FALSE(Heard("aud_ho_insidesuitcase"));
  Toggle(3);
  // Both halves are within reach again, but with the pick gone this click is a first pick and not
  // a match. That is why no find is counted and the half is still there.
  Click(Half("pen", 2));
  Rest();
  EXPECT_EQ(Finds(), 0);
  EXPECT_TRUE(Obj(Half("pen", 2)));
}

// The picked half does not snap back to its size when its twin is clicked: it shrinks as it flies.
TEST_F(InsideSuitcasesTest, APickedHalfLetsItsPulseGoGentlyAsThePairSetsOut) {
  Enter();
  Toggle(1);
  Toggle(2);
  Click(Half("toothbrush", 1));
  const Object picked = Obj(Half("toothbrush", 1));
  // Waits in steps of 0.05 seconds, one second at most, until the pulse has grown the half past
  // 1.1. The checks below need a size clearly above 1 to start from.
  for (int step = 0; step < 20 && picked.scale().x < 1.1; ++step) Wait(0.05);
  const double pulsed = picked.scale().x;
  ASSERT_GT(pulsed, 1.1);
  Click(Half("toothbrush", 2));
  Wait(0.05);
  // Shortly after the click the size must lie between the two: above 1.02, so it did not snap back
  // to 1, and below the pulse, so it is already shrinking.
  EXPECT_GT(picked.scale().x, 1.02);
  EXPECT_LT(picked.scale().x, pulsed);
  Rest();
  EXPECT_EQ(Finds(), 1);
}

TEST_F(InsideSuitcasesTest, APairThatEmptiesBothOpenCasesShutsThemWithOneSound) {
  Enter();
  // Everything of suitcases 1 and 2 but the toothbrushes, which lie one in each.
  for (const char* word : {"pill", "toy", "book", "nut", "shoes", "hairbrush"}) Match(word);
  // After the hairbrushes, suitcase 2 may stand open beside one of the others. Opening 1 then
  // shuts both, and opening 2 puts it next to 1, so the suitcases from 3 on are shut, as checked
  // below.
  for (const int box : {1, 2}) {
    if (!IsOpen(box)) Toggle(box);
  }
  for (int box = 3; box <= kBoxes; ++box) EXPECT_FALSE(IsOpen(box)) << box;
  mixer_.played.clear();
  Click(Half("toothbrush", 1));
  Click(Half("toothbrush", 2));
  // Stops part of the way through: the emptied suitcases already refuse clicks, but their win
  // pictures do not show yet. After the rest, those pictures have replaced the ordinary ones.
  Wait(0.55);
  for (const int box : {1, 2}) {
    EXPECT_EQ(Obj(Name("anm_insidesuitcases_case_{}_win", box)).alpha(), 0) << box;
    EXPECT_FALSE(CanClick(Closed(box))) << box;
  }
  Rest();
  for (const int box : {1, 2}) {
    EXPECT_EQ(Obj(Name("anm_insidesuitcases_case_{}_win", box)).alpha(), 1) << box;
    EXPECT_EQ(Obj(Name("anm_insidesuitcases_case_{}", box)).alpha(), 0) << box;
  }
  EXPECT_EQ(
      std::ranges::count_if(mixer_.played,
                            [](const auto& sound) {
                              // Both suitcases empty with the same pair, so this sound must come
                              // once and not once for each.
                              return sound.id.ends_with("aud_ho_insidesuitcase_close_absolutely");
                            }),
      1);
  // Both slots are free: two more suitcases open side by side.
  Toggle(3);
  Toggle(5);
  EXPECT_TRUE(IsOpen(3));
  EXPECT_TRUE(IsOpen(5));
}

// Within one game the scene is left as it stood: the suitcases stay open and the pick is kept.
TEST_F(InsideSuitcasesTest, LeftAndEnteredAgainItKeepsItsOpenSuitcasesAndThePickedHalf) {
  Enter();
  Toggle(1);
  Toggle(2);
  Click(Half("toothbrush", 1));
  // Leaves through the gate without a reload, so the game in memory carries the open suitcases and
  // the pick across the visit.
  Do("click grm_insidesuitcases_terminal\nsettle");
  ASSERT_EQ(status().room, "rm_terminal");
  Do("click gho_terminal_insidesuitcases\nsettle");
  ASSERT_EQ(status().room, "ho_insidesuitcases");
  Rest();
  EXPECT_TRUE(IsOpen(1));
  EXPECT_TRUE(IsOpen(2));
  EXPECT_FALSE(CanClick(Half("pen", 1)));
  EXPECT_EQ(scene_changed(), Half("toothbrush", 1));
  // One click is enough to complete the pair, which proves that the pick from before still works
  // and is not just displayed.
  Click(Half("toothbrush", 2));
  Rest();
  EXPECT_EQ(Finds(), 1);
}

TEST_F(InsideSuitcasesTest, ComesBackAfterALoadWithItsPairsGoneAndEveryCaseShut) {
  Enter();
  // Suitcase 1 empties with these four.
  for (const char* word : {"toothbrush", "pill", "toy", "book"}) Match(word);
  // A fifth pair from other suitcases: suitcase 1 is empty by now, while suitcase 2 has only lost
  // its nut.
  Match("nut");
  EXPECT_EQ(Obj("anm_insidesuitcases_case_1_win").alpha(), 1);
  // Unlike leaving through the gate, a load keeps the pairs but not which suitcases stood open.
  Resume();
  ASSERT_EQ(status().room, "ho_insidesuitcases");
  Rest();
  Shot("insidesuitcases_after_load");
  EXPECT_EQ(Finds(), 5);
  // The number in brackets is what is left: 12 pairs less the 5 found gives 7.
  EXPECT_EQ(Obj("txt_int_taskpanel_task_1").ShownText(),
            "Twins: open two cases, then click a thing in one and its twin in the other (7)");
  EXPECT_FALSE(Obj(Half("nut", 1)));
  EXPECT_FALSE(Obj(Half("nut", 2) + "_sh"));
  EXPECT_EQ(Obj("anm_insidesuitcases_case_1_win").alpha(), 1);
  EXPECT_EQ(Obj("anm_insidesuitcases_case_1").alpha(), 0);
  EXPECT_FALSE(CanClick(Closed(1)));
  for (int box = 2; box <= kBoxes; ++box) EXPECT_FALSE(IsOpen(box)) << box;
  EXPECT_FALSE(CanClick(Half("shoes", 1)));
  // Matching one more pair shows that the suitcases still open and count after the load.
  Match("shoes");
  EXPECT_EQ(Finds(), 6);
}

TEST_F(InsideSuitcasesTest, EnteredInTheSecondStageShowsTheDroppedBagAndTheGloves) {
  SkipTo("win_insidesuitcases");
  // The record must be complete before StartIn, as the scene builds its stage from it on entry.
  ProgressRecord& record = profile_.played().records["win_insidesuitcases"];
  record.start = true;
  record.stage = Stage{2, 2};
  record.complete = std::vector<int>(12, 1);
  for (const std::string_view word : kItemNames) {
    // A found pair is recorded under its fly object and not under either of its halves, with one
    // entry for each word.
    record.found.push_back({.task = "pairs", .object = Name("obj_insidesuitcases_fly_{}", word)});
  }
  StartIn("ho_insidesuitcases");
  Rest();
  EXPECT_EQ(Obj("anm_insidesuitcases_last_case_2").alpha(), 1);
  EXPECT_EQ(Obj("anm_insidesuitcases_last_case").alpha(), 0);
  EXPECT_TRUE(CanClick("spr_insidesuitcases_gloves"));
  // No pairs remain in the second stage, so there is no twin for a double hint to show.
  EXPECT_TRUE(level().ho.current()->double_hint.empty());
  EXPECT_EQ(Obj("txt_int_taskpanel_task_1").ShownText(), "Rubber gloves");
}

TEST_F(InsideSuitcasesTest, PastItsLastStageTheSceneShowsTheWinAtOnce) {
  SkipTo("win_insidesuitcases");
  ProgressRecord& record = profile_.played().records["win_insidesuitcases"];
  record.start = true;
  // Stage 3 lies past the last one, 2. The record is not marked done, so it is the stage that
  // brings up the win.
  record.stage = Stage{3, 2};
  record.complete = std::vector<int>(12, 1);
  StartIn("ho_insidesuitcases", "");
  Do("until obj_int_dialog_ho_button\nclick obj_int_dialog_ho_button\nsettle");
  EXPECT_EQ(status().room, "rm_terminal");
  EXPECT_TRUE(Holds("inv_rubbergloves"));
}

TEST_F(InsideSuitcasesTest, ADamagedListOfPairsGivesTheStartLayout) {
  SkipTo("win_insidesuitcases");
  ProgressRecord& record = profile_.played().records["win_insidesuitcases"];
  record.start = true;
  record.stage = Stage{1, 2};
  // The list is wrong in two ways: it has three entries instead of twelve, and a 5 where the other
  // lists hold 0 or 1.
  record.complete = std::vector<int>{1, 1, 5};
  StartIn("ho_insidesuitcases");
  Rest();
  // The whole list starts afresh at twelve zeros. The two entries marked 1 are dropped with the
  // rest, not carried over.
  EXPECT_EQ(Record().complete, Layout(std::vector<int>(12, 0)));
  EXPECT_TRUE(Obj(Half("toothbrush", 1)));
}

TEST_F(InsideSuitcasesTest, TheExitGateLeadsBackToTheTerminal) {
  Enter();
  Do("click grm_insidesuitcases_terminal\nsettle");
  EXPECT_EQ(status().room, "rm_terminal");
}

}  // namespace
}  // namespace wh
