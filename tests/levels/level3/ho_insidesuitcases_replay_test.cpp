/*
 * Plays the suitcase scene twice as a replay. The first run empties one suitcase and leaves with
 * another open and a half picked; the second must find all of that undone and then play through to
 * the gloves.
 */
#include "levels/level3/ho_insidesuitcases/suitcase_rules.h"
#include "levels/level3/replay_test.h"

namespace wh {
namespace {

using namespace level3::suitcases;

class InsideSuitcasesReplayTest : public Level3ReplayTest {
 protected:
  static std::string Half(std::string_view word, int half) {
    return Name("spr_insidesuitcases_{}_{}", word, half);
  }
  // Reads the state from the screen: the open picture takes input only while its suitcase is open.
  bool IsOpen(int box) { return Obj(Name("obj_insidesuitcases_case_{}_open", box)).input(); }
  void Toggle(int box) {
    Click(Name("obj_insidesuitcases_case_{}_{}", box, IsOpen(box) ? "open" : "closed"));
    Settle();
  }
  void Match(std::string_view word) {
    const int first = BoxOf(word, 1);
    const int second = BoxOf(word, 2);
    // Shuts the other suitcases before opening the pair's own. With two strangers open, opening
    // the first of the pair would count as a third suitcase, and with one stranger open the second
    // would, which shuts the first again.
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
  // What only an open suitcase may offer.
  void ExpectEverythingShut() {
    for (int box = 1; box <= kBoxes; ++box) {
      EXPECT_FALSE(IsOpen(box)) << box;
      EXPECT_EQ(Obj(Name("anm_insidesuitcases_case_{}_win", box)).alpha(), 0) << box;
    }
    for (const std::string_view word : kItemNames) {
      EXPECT_FALSE(CanClick(Half(word, 1))) << word;
      EXPECT_FALSE(CanClick(Half(word, 2))) << word;
    }
  }
};

// The panel gives every first half its input; the replay takes it back from the shut suitcases.
TEST_F(InsideSuitcasesReplayTest, EveryReplayStartsWithEverySuitcaseShut) {
  StartOnPageOf("ho_insidesuitcases");
  ExpectReplays(
      "grm_insidesuitcases_terminal",
      [this] {
        ExpectEverythingShut();
        for (const char* word : {"toothbrush", "pill", "toy", "book"}) Match(word);
        // The four pairs above are all that suitcase 1 holds. Suitcase 2 is then left open with
        // one half of the nut picked, as leftovers for the next run.
        Toggle(2);
        Click(Half("nut", 1));
        EXPECT_EQ(Obj("anm_insidesuitcases_case_1_win").alpha(), 1);
      },
      [this] {
        ExpectEverythingShut();
        EXPECT_TRUE(Obj(Half("toothbrush", 1)));
        // A picked half pulses in size, so a scale of exactly 1 shows that the old pick is gone.
        EXPECT_EQ(Obj(Half("nut", 1)).scale(), (Vec2{1, 1}));
        for (const std::string_view word : kItemNames) Match(word);
        ASSERT_TRUE(CanClick("spr_insidesuitcases_gloves"));
        Click("spr_insidesuitcases_gloves");
        Rest();
        EXPECT_TRUE(IsSecretDone("win_insidesuitcases"));
        // A replay marks the secret win but puts no gloves into the inventory.
        EXPECT_FALSE(Holds("inv_rubbergloves"));
      });
}

}  // namespace
}  // namespace wh
