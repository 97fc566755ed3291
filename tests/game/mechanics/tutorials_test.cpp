/*
 * Checks which tutorials count as done when the game mode has none or when the player skips them
 * with the box's buttons. StartWith registers the events before the chapter starts and shows the
 * first one; Answer then presses a button, and Shown and IsDone read the result.
 */
#include "game/mechanics/tutorials.h"
#include "game/fixture_level.h"
#include "game/interface/interface.h"
#include "game/interface/inventory/inventory_bar.h"
#include "game/interface/text/tutorial_box.h"
#include "game/mechanics/achievements.h"
#include "game/mechanics/event_flags.h"

namespace wh {
namespace {

class TutorialsTest : public FixtureLevelTest {
 protected:
  void StartWith(std::vector<std::string> tutorials) {
    AddEvents(tutorials);
    StartChapter();
    level().tutorials.TutorialShow(tutorials.front());
  }
  void Answer(std::string_view side) {
    const std::string button = Name("obj_int_tutorial_buttons_{}", side);
    Until(button);
    Click(button);
    Wait(1);
  }
  // The key of the box's text; empty without a box.
  std::string Shown() {
    return level().Find<TutorialBox>()->IsActive() ? Obj("txt_int_tutorial").text() : "";
  }
  bool IsDone(std::string_view event) { return level().flags.IsEventDone(event); }
};

TEST_F(TutorialsTest, AModeWithoutTutorialsMarksThemDone) {
  profile_.gamemode = GameMode::kAdvanced;
  StartWith({"tutor_6"});
  EXPECT_EQ(Shown(), "");
  EXPECT_TRUE(IsDone("tutor_6"));
}

// A chapter names what its skip buttons pass over; other records stay as they are.
TEST_F(TutorialsTest, SkippingMarksWhatTheChapterNames) {
  catalogue_->SetChapter(kFixtureLevel, {.skipped_tutorials = {"tutor_20", "tutor_21"},
                                         .partly_skipped_tutorials = {"tutor_21"}});
  StartWith({"tutor_enable", "tutor_20", "tutor_21", "tutor_22", "tutor_6"});
  Answer("center");
  // The center button applies the partial list, which holds tutor_21 alone. tutor_20 stays open
  // until the right button applies the full list below.
  EXPECT_FALSE(IsDone("tutor_20"));
  EXPECT_TRUE(IsDone("tutor_21"));
  EXPECT_FALSE(state().lvl1_tutor_skip);

  level().tutorials.TutorialShow("tutor_22");
  Answer("right");
  EXPECT_TRUE(IsDone("tutor_20"));
  // tutor_6 is in neither list, so even the full skip leaves it undone.
  EXPECT_FALSE(IsDone("tutor_6"));
  EXPECT_TRUE(state().lvl1_tutor_skip);
  EXPECT_TRUE(state().bonus_tutors_shown.coll);
}

}  // namespace
}  // namespace wh
