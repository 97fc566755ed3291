/*
 * Feeds wins, finds and skips to the achievements and checks the counters, the toasts and the
 * phone's reports. Win runs a whole scene: it starts the room's timer, lets the time pass and ends
 * the timer, and the achievements judge the length. Counters and the streak live in the saved
 * state, so a test can seed them through the profile before the chapter starts. Wins within a test
 * build on each other, which makes their order part of what is checked.
 */
#include "game/mechanics/achievements.h"
#include "game/core/rooms.h"
#include "game/fixture_level.h"
#include "game/interface/extras/toasts.h"
#include "game/mechanics/collectables.h"
#include "game/mechanics/event_flags.h"

namespace wh {
namespace {

class AchievementsTest : public FixtureLevelTest {
 protected:
  AchievementsTest() {
    AddRoom("ho_attic", R"(<obj name="ho_attic"/>)");
    AddRoom("mg_clock", R"(<obj name="mg_clock"/>)");
    AddEvents({"win_attic", "win_clock"});
    profile_.gamemode = GameMode::kAdvanced;
  }

  Achievements& achievements() { return level().achievements; }
  int Count(const std::string& name) { return state().achiev.at(name).count; }
  void Enter(const std::string& room) {
    level().rooms.GotoRoom(room);
    Settle();
  }
  // Leaves the player where they are: a test enters the room itself and can then win it
  // repeatedly.
  void Win(const std::string& room, double seconds) {
    achievements().StartTimePassing(room);
    Wait(seconds);
    achievements().EndTimePassing(room);
  }
};

TEST_F(AchievementsTest, TwoCountsWithinOneHoldToastEachTargetOnce) {
  profile_.achiev.at("one_mg_without_skip").count = 2;
  profile_.achiev.at("three_mg_without_skip").count = 2;
  profile_.achiev.at("seven_mg_without_skip").count = 3;
  StartChapter();
  // While the hold lasts, counts are made but no card is shown. Both checks fall within it, and
  // the release then has to bring one card for each target reached and none twice.
  achievements().PauseAchiev(true);
  achievements().CheckAchiev(AchievementGroup::kMg);
  achievements().CheckAchiev(AchievementGroup::kMg);
  EXPECT_FALSE(level().Find<Toasts>()->busy_panel(1));
  achievements().PauseAchiev(false);
  // One card at a time: the second follows in the first's place once it has slid out.
  EXPECT_EQ(Obj("txt_int_achiev_1").text(), "ce_ach_three_mg_without_skip");
  EXPECT_FALSE(level().Find<Toasts>()->busy_panel(2));
  // Long enough for the first card to slide out. The next one takes over panel 1, panel 2 stays
  // free, and the empty queue proves that there were just two cards.
  Wait(5.5);
  EXPECT_EQ(Obj("txt_int_achiev_1").text(), "ce_ach_seven_mg_without_skip");
  EXPECT_FALSE(level().Find<Toasts>()->busy_panel(2));
  EXPECT_FALSE(level().Find<Toasts>()->HasWaitingToasts());
}

TEST_F(AchievementsTest, ScenesAreJudgedByTheirTime) {
  StartChapter();
  Enter("ho_attic");
  // Each limit is passed by one second: 61 misses one minute, 181 breaks the three-minute streak
  // and 601 exceeds ten minutes.
  Win("ho_attic", 61);
  EXPECT_EQ(Count("one_ho_less_one_min"), 0);
  Win("ho_attic", 1);
  EXPECT_EQ(Count("three_ho_three_min"), 0);
  // The third win in a row under three minutes completes the streak; the one of 61 seconds was
  // part of it. The counter for a win under a minute stays at 1 although two wins have qualified.
  Win("ho_attic", 1);
  EXPECT_EQ(Count("one_ho_less_one_min"), 1);
  EXPECT_EQ(Count("three_ho_three_min"), 1);
  Win("ho_attic", 181);
  EXPECT_EQ(state().ho_count, 0);
  EXPECT_EQ(Count("one_ho_more_ten_min"), 0);
  Win("ho_attic", 601);
  EXPECT_EQ(Count("one_ho_more_ten_min"), 1);
}

TEST_F(AchievementsTest, ASkipChangesNothingAndASecondVisitBreaksTheStreak) {
  // The streak starts at two, so the test can tell a skip, which leaves it at two, from a second
  // visit, which sets it to zero.
  profile_.ho_count = 2;
  StartChapter();
  Enter("mg_clock");
  level().flags.FindRecord("win_clock")->skip = true;
  Win("mg_clock", 1);
  EXPECT_EQ(state().ho_count, 2);
  EXPECT_TRUE(state().start_room.empty());

  level().flags.FindRecord("win_clock")->skip = false;
  // Win starts the timer again, so this is a second start before any end. That win neither
  // continues the streak nor counts as quick; the next one, started once, does count.
  achievements().StartTimePassing("mg_clock");
  Win("mg_clock", 1);
  EXPECT_EQ(state().ho_count, 0);
  EXPECT_EQ(Count("one_mg_less_one_min"), 0);
  Win("mg_clock", 1);
  EXPECT_EQ(Count("one_mg_less_one_min"), 1);
}

// A phone reports each win with the place's name; a name given without its kind is the room's
// on screen.
TEST_F(AchievementsTest, APhoneReportsTheWonPlaceByName) {
  platform_ = PlatformName::kIos;
  AllowUnknown("clock");  // where the timer is hung
  StartChapter();
  Enter("mg_clock");
  for (const char* room : {"mg_clock", "clock"}) {
    SCOPED_TRACE(room);
    Win(room, 1);
    EXPECT_TRUE(Logged("analytics 15 clock no"));
    // Without this the line from the first pass would satisfy the check in the second.
    log_.clear();
  }
}

TEST_F(AchievementsTest, QuickFindsCountWithinOneVisit) {
  StartChapter();
  Enter("ho_attic");
  level().flags.FindRecord("win_attic")->stage = Stage{1, 1};
  const auto find_after = [this](std::initializer_list<double> pauses) {
    for (const double pause : pauses) {
      Wait(pause);
      achievements().StopwatchHoFind();
    }
  };
  // The finds come at 0, 4, 4.1 and 4.2 seconds. The last three are close together and still earn
  // nothing, so the late find at 4 seconds is not the first of a new run.
  find_after({0, 4, 0.1, 0.1});
  achievements().StopwatchHoClose();
  EXPECT_EQ(Count("three_item_ho"), 0);
  // Closing has dropped the earlier finds, so the run starts anew. These two and the next one span
  // 1 + 1.5 = 2.5 seconds and are the first three that count.
  find_after({9, 1});
  EXPECT_EQ(Count("three_item_ho"), 0);
  find_after({1.5});
  EXPECT_EQ(Count("three_item_ho"), 1);
  EXPECT_EQ(Count("five_item_ho"), 0);
}

TEST_F(AchievementsTest, ACollectableIsTakenForGood) {
  AddRoom("rm_loft", R"xml(
    <obj name="rm_loft">
      <obj name="obj_col_3" pos="600 300" rect="64 64" press="common_impl.GetCollectable(3)">
        <spr name="spr_col_3_1" icon="key"/> <spr name="spr_col_3_2" icon="emerald" alpha="0"/>
      </obj>
    </obj>)xml");
  profile_.played().common.currentroom = "rm_loft";
  StartChapter();
  Click("obj_col_3");
  Wait(0.9);
  Shot("collectable");
  // The player is locked out while the collectable is being taken, and the card is already up by
  // then.
  EXPECT_TRUE(status().locked);
  EXPECT_EQ(Obj("txt_int_achiev_1").text(), "ce_col_3");
  Settle();
  EXPECT_FALSE(Obj("obj_col_3"));
  Resume();
  // The check is repeated after resuming because the room's description still contains the object;
  // it has to be removed again from what was saved.
  EXPECT_FALSE(Obj("obj_col_3"));
  EXPECT_FALSE(level().collectables.IsCollectableAvailible(3));
  EXPECT_TRUE(level().collectables.IsCollectableAvailible(4));
}

}  // namespace
}  // namespace wh
