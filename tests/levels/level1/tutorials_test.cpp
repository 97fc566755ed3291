/*
 * Plays lessons in the real first chapter, in rm_neartown, and follows where their highlighted
 * places, the left button and the back key lead. StartWith sets the story and reopens the wanted
 * lessons before the room is entered, so that the room finds them pending. The tests then press
 * places one at a time and read the box's text key, the current room and the toast's x, which is
 * below 0 once the toast has gone.
 */
#include "game/mechanics/tutorials.h"

#include "game/core/rooms.h"
#include "game/interface/text/tutorial_box.h"
#include "game/mechanics/achievements.h"
#include "levels/level1/level1_test.h"

namespace wh {
namespace {

constexpr char kOk[] = "obj_int_tutorial_buttons_left";
constexpr char kToast[] = "spr_int_achiev_1";

class RoadTutorialsTest : public Level1Test {
 protected:
  // The lessons are reopened after SkipTo, so that they are pending whatever it recorded, and
  // before StartIn, which loads the room that shows them.
  void StartWith(const std::vector<std::string>& pending, std::string_view next_event) {
    profile_.lvl1_tutor_skip = false;
    SkipTo(next_event);
    MarkDone(pending, false);
    StartIn("rm_neartown");
    Wait(1);
  }
  void EarnAchievement() {
    level().achievements.CompleteAchiev("one_ho_without_hint");
    Wait(1.5);
  }
  // The place is pasted into the click command, so an object's name and a pair of coordinates such
  // as "320 145" both work.
  void Press(std::string_view place) { Do(Name("click {}\nsettle\nwait 1", place)); }
  // The key of the box's text; empty without a box.
  std::string Shown() {
    return level().Find<TutorialBox>()->IsActive() ? Obj("txt_int_tutorial").text() : "";
  }
  // "collectable" stands for both rm_collectable and obj_collectable_exit. The hint button must
  // take clicks after the return, which shows that the lesson no longer holds the interface.
  void ExpectVisitAndReturn(const std::string& side_room) {
    EXPECT_EQ(status().room, "rm_" + side_room);
    EXPECT_EQ(Shown(), "");
    Press(Name("obj_{}_exit", side_room));
    EXPECT_EQ(status().room, "rm_neartown");
    EXPECT_TRUE(CanClick("obj_int_button_hint_button"));
  }
};

TEST_F(RoadTutorialsTest, TheFlowerLeadsToTheCollectableAndThatToItsRoom) {
  profile_.bonus_tutors_shown.ach = true;
  StartWith({"tutor_14", "tutor_15"}, "use_collectivephoto");
  ASSERT_EQ(Shown(), "str_tutor_14");
  Shot("tutor_14");
  Press("obj_tutorial_tutor_14_1");
  ASSERT_EQ(Shown(), "str_tutor_15");
  Shot("tutor_15");
  Press("obj_tutorial_tutor_15_1");
  ExpectVisitAndReturn("collectable");
  EXPECT_EQ(Shown(), "");
}

TEST_F(RoadTutorialsTest, TheAchievementsLessonLeadsToTheirRoomButNotDuringASwitch) {
  screen_size_ = {1024, 768};
  StartWith({"tutor_11"}, "use_collectivephoto");
  EarnAchievement();
  Shot("tutor_11");
  // The switch is not waited for, so the next press lands in the middle of it and must leave the
  // lesson open. That press then settles, which lets the following one count.
  level().rooms.Switch("rm_neartown");
  Press("obj_tutorial_tutor_11_1");
  EXPECT_EQ(Shown(), "str_tutor_11");

  Press("320 145");  // the far end of the toast
  ExpectVisitAndReturn("achievements");
  Wait(5);
  EXPECT_LT(Obj(kToast).x(), 0);
}

TEST_F(RoadTutorialsTest, TheAchievementsLessonHandsOverToTheOneItHeldBack) {
  StartWith({"tutor_11"}, "use_collectivephoto");
  for (const std::string next : {"tutor_15", "tutor_2"}) {
    // Both records are reopened each round, because the round before answered both lessons.
    for (const std::string& event : {next, std::string("tutor_11")}) {
      state().played().records[event].done = false;
    }
    // True in the tutor_15 round and false in the tutor_2 round: tutor_2 follows only while this
    // click is still to come.
    state().played().records["clk_neartownfirst"].done = next != "tutor_2";
    level().tutorials.TutorialShow("tutor_11");
    Wait(1);
    Press(kOk);
    EXPECT_EQ(Shown(), "str_" + next);
    Press(kOk);
  }
}

TEST_F(RoadTutorialsTest, TheBackKeyLetsTheToastGo) {
  platform_ = PlatformName::kAndroid;
  StartWith({"tutor_11"}, "use_collectivephoto");
  EarnAchievement();
  ASSERT_EQ(Shown(), "str_tutor_11");
  Do("key 27\nwait 6");
  EXPECT_LT(Obj(kToast).x(), 0);
}

}  // namespace
}  // namespace wh
