/*
 * Runs the first chapter's lessons inside the small fixture level and checks what each answer to
 * the tutorial box leads to. The fixture's constructor prepares the catalogue and the lessons
 * before a level exists; a test then declares its tutorial events, starts the chapter and shows a
 * lesson, in that order. Answers go through the box's own buttons, or through a key on the phone
 * platform. Results are read from the box's text key, the event flags, the saved state and whether
 * the room takes clicks again.
 */
#include "levels/level1/tutorials1.h"

#include <memory>

#include "game/fixture_level.h"
#include "game/interface/buttons/map_button.h"
#include "game/interface/interface.h"
#include "game/interface/inventory/inventory_bar.h"
#include "game/interface/text/tutorial_box.h"
#include "game/mechanics/achievements.h"
#include "game/mechanics/event_flags.h"
#include "game/mechanics/tutorials.h"
#include "levels/level1/level1.h"

namespace wh::level1 {
namespace {

// The small chapter, with the first chapter's lessons and numbers.
class LessonsTest : public FixtureLevelTest {
 protected:
  // Puts level1's chapter data under the fixture level's own name. The lessons object is made only
  // when a level initialises, and that level takes ownership of it.
  LessonsTest() {
    Catalogue game;
    AddModules(game);
    catalogue_->SetChapter(kFixtureLevel, game.Chapter("level1"));
    OnInit([](Level& level) { level.Adopt(std::make_unique<Tutorials1>(level)); });
  }

  // Declares every event but shows only the first; the others can appear only as follow-ups. The
  // list must not be empty, since front() is called on it.
  void StartWith(std::vector<std::string> tutorials) {
    AddEvents(tutorials);
    StartChapter();
    level().tutorials.TutorialShow(tutorials.front());
  }
  // Side is the end of the button's name: "left" clicks obj_int_tutorial_buttons_left. The closing
  // second lets a follow-up box come up before Shown() is read.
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

class LessonsOnAPhoneTest : public LessonsTest {
 protected:
  LessonsOnAPhoneTest() { platform_ = PlatformName::kAndroid; }
};

// Each left answer finishes one lesson and brings the next: tutor_enable, then tutor_6, then
// tutor_7, then no box.
TEST_F(LessonsTest, YesLeadsThroughTheFirstLessons) {
  StartWith({"tutor_enable", "tutor_6", "tutor_7"});
  for (const char* next : {"str_tutor_6", "str_tutor_7", ""}) {
    Answer("left");
    EXPECT_EQ(Shown(), next);
  }
  // A lesson that is already done stays away when asked for again, and the room keeps its clicks.
  level().tutorials.TutorialShow("tutor_6");
  EXPECT_EQ(Shown(), "");
  EXPECT_TRUE(CanClick("spr_yard_key"));
}

// The center answer marks tutor_6 and tutor_16 done without showing them and leaves tutor_14
// pending. Unlike the right answer it does not set the skip flag.
TEST_F(LessonsTest, SomeKeepsOnlyTheExtras) {
  StartWith({"tutor_enable", "tutor_6", "tutor_14", "tutor_16"});
  Answer("center");
  EXPECT_TRUE(IsDone("tutor_6"));
  EXPECT_TRUE(IsDone("tutor_16"));
  EXPECT_FALSE(IsDone("tutor_14"));
  EXPECT_FALSE(state().lvl1_tutor_skip);
}

TEST_F(LessonsTest, SkipEndsThemAll) {
  StartWith({"tutor_6", "tutor_7", "tutor_17"});
  Answer("right");
  EXPECT_EQ(Shown(), "");
  EXPECT_TRUE(IsDone("tutor_17"));
  EXPECT_TRUE(state().lvl1_tutor_skip);
  EXPECT_TRUE(state().bonus_tutors_shown.coll);
}

// Three lessons with two answers each make six rounds, and each starts with the bar's auto-hide
// switched off although the profile wants it on.
TEST_F(LessonsTest, EitherAnswerGivesABarThatWasHeldOpenItsAutoHideBack) {
  profile_.inventory_autohide = true;
  const std::vector<std::string> tutorials{"tutor_4", "tutor_8", "tutor_9"};
  AddEvents(tutorials);
  StartChapter();
  for (const std::string& tutorial : tutorials) {
    for (const char* side : {"left", "right"}) {
      // The previous round left this lesson done, and a done lesson would not be shown again.
      level().flags.FindRecord(tutorial)->done = false;
      level().Find<InventoryBar>()->SetAutohide(false);
      level().tutorials.TutorialShow(tutorial);
      Answer(side);
      EXPECT_TRUE(level().interface.InventoryAutoHideGet()) << tutorial << " " << side;
    }
  }
}

TEST_F(LessonsTest, AFollowUpThatCannotBeShownLeavesNoBoxUp) {
  const std::vector<std::string> tutorials{"tutor_enable", "tutor_13", "tutor_8", "tutor_14"};
  AddEvents({"tutor_11"});
  profile_.bonus.front() = true;
  StartWith(tutorials);
  for (const std::string& tutorial : tutorials) {
    // In the first round StartWith has already shown tutor_enable, so it is asked for twice; one
    // left answer must still clear the box.
    level().tutorials.TutorialShow(tutorial);
    Wait(1);
    Answer("left");
    EXPECT_EQ(Shown(), "") << tutorial;
    EXPECT_TRUE(CanClick("spr_yard_key")) << tutorial;
  }
}

// The achievement arrives while tutor_14 is up, so its lesson tutor_11 has to wait for the answer.
// The toast stays on screen (x above 0) for as long as tutor_11 is open, even after six seconds,
// and slides out to the left only once that is answered.
TEST_F(LessonsTest, TheFlowerLessonHandsOverToAWaitingAchievement) {
  StartWith({"tutor_14", "tutor_11"});
  level().achievements.CompleteAchiev("collect_1_flower");
  Wait(1);
  EXPECT_EQ(Shown(), "str_tutor_14");
  Answer("left");
  EXPECT_EQ(Shown(), "str_tutor_11");
  Wait(6);
  EXPECT_GT(Obj("spr_int_achiev_1").x(), 0);
  Answer("left");
  Wait(6);
  EXPECT_LT(Obj("spr_int_achiev_1").x(), 0);
}

TEST_F(LessonsTest, TheFirstChaptersMapClickShowsItsTutorial) {
  AddEvents({"tutor_10", "opn_maptutor", "tutor_16"});
  StartAfter({"tutor_10"});
  StartChapter();
  Click(kMapButtonObject);
  EXPECT_FALSE(Obj(kMapButtonObject).input());
  EXPECT_TRUE(state().played().records["opn_maptutor"].done);
  EXPECT_EQ(level().tutorials.current, "tutor_16");
}

// On this platform key 27 does the work of the left button: the first press moves on to tutor_6,
// the second closes the box and frees the room.
TEST_F(LessonsOnAPhoneTest, AnswersATutorial) {
  AddEvents({"tutor_enable", "tutor_6"});
  StartChapter();
  level().tutorials.TutorialShow("tutor_enable");
  Until("obj_int_tutorial_buttons_left");
  Do("key 27\nsettle");
  Wait(1);
  EXPECT_EQ(Obj("txt_int_tutorial").text(), "str_tutor_6");
  Do("key 27\nsettle");
  Wait(1);
  EXPECT_TRUE(CanClick("grm_yard_shed"));
}

}  // namespace
}  // namespace wh::level1
