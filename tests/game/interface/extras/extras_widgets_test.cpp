#include <cmath>

#include "engine/services/screen.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/dialogs/dialogs.h"
#include "game/fixture_level.h"
#include "game/interface/extras/extras_facade.h"
#include "game/interface/extras/result_window.h"
#include "game/interface/extras/toasts.h"
#include "game/interface/interface.h"
#include "game/mechanics/achievements.h"
#include "game/mechanics/tutorials.h"

namespace wh {
namespace {

// A garden with things to find, which also stands in for the runner of replays.
class Garden : public Room, public ReplayHooks {
 public:
  explicit Garden(Level& level) : Room(level, "rm_garden") {}

  ReplayTime StopChallenge() override { return stopwatch; }
  void GoToSecretroom_end() override { ++ends; }

  ReplayTime stopwatch;
  int ends = 0;
};

class SecretRoom : public Room, public SecretRoomHooks {
 public:
  explicit SecretRoom(Level& level) : Room(level, "rm_secretroom") {
    cur_progress = Track::kSecret;
  }
};

class ExtrasWidgetsTest : public FixtureLevelTest {
 protected:
  ExtrasWidgetsTest() {
    AddRoom<Garden>("rm_garden", R"xml(<obj name="rm_garden">
      <backdrop pic="assets/interface/guide/screens/town"/>
      <repeat count="4" pos="450 600" step="80 0">
        <flower num="$i" worth="$i" room="rm_garden"/>
      </repeat>
      <collectable num="12" room="rm_garden" pos="800 600"/>
      <obj name="grm_garden_yard" pos="170 150" rect="160 120"
           press="common_impl.GotoRoomMDown(garden_yard)"
           release="common_impl.GotoRoomMUp(garden_yard, rm_yard)"/>
    </obj>)xml");
    AddRoom("rm_achievements", R"(<obj name="rm_achievements"/>)");
    profile_.played().common.currentroom = "rm_garden";
    profile_.lvl1_tutor_skip = true;
  }

  void HoldFlowers(int count) { profile_.bonus_count = profile_.bonus_count_total = count; }
  // The same play on a screen without wings and then, resumed from what that left, on one with
  // them.
  template <typename Play>
  void OnBothScreens(Play play) {
    for (const double width : {1024, 1366}) {
      SCOPED_TRACE(width);
      screen_size_ = {width, 768};
      width == 1024 ? StartChapter() : Resume();
      play(width);
    }
  }
  // What the three windows of the counter show.
  int Counter() {
    int number = 0;
    for (int column = 1; column <= 3; ++column) {
      const long digit = std::lround(-Obj(Name("spr_int_bonus_count_{}", column)).y() / 50);
      number = number * 10 + static_cast<int>((digit + 10) % 10);
    }
    return number;
  }
  std::string Title(int panel) { return Obj(Name("txt_int_achiev_{}", panel)).text(); }
  // Lets time pass until the first panel shows the toast, for up to 15 s.
  bool WaitForTitle(const std::string& title) {
    for (int step = 0; step < 60 && Title(1) != title; ++step) Wait(0.25);
    return Title(1) == title;
  }
  void Complete(std::string_view name) { level().achievements.CompleteAchiev(name); }
};

TEST_F(ExtrasWidgetsTest, CounterEndsOnTheCountHoweverPicksOverlap) {
  HoldFlowers(95);
  profile_.secretroom.prize_unlocked = {true, true};
  StartChapter();
  const std::pair<int, double> picks[] = {{4, 2.1}, {1, 0.1}, {3, 2.1}, {2, 0.5}};
  for (const auto& [flower, pause] : picks) {
    Click(Name("spr_bonus_{}", flower));
    Wait(pause);
  }
  Shot("flowers");
  Wait(3);
  EXPECT_EQ(Counter(), 105);
  EXPECT_EQ(state().collect_found["rm_garden"], 4);
  EXPECT_TRUE(state().achiev["collect_100_flowers"].IsComplete());
  EXPECT_FALSE(state().achiev["collect_200_flowers"].IsComplete());
  EXPECT_TRUE(CanClick("spr_int_bonus"));
  Wait(3);
  EXPECT_FALSE(CanClick("spr_int_bonus"));
}

// Out, the counter shows whole on the screen; back, it is wholly away.
TEST_F(ExtrasWidgetsTest, TheCounterShowsWholeWhenOut) {
  profile_.secretroom.prize_unlocked = {true, true, true};
  screen_size_ = {1024, 768};
  StartChapter();
  for (const int flower : {1, 2}) {
    if (flower == 2) {
      screen_size_ = {1366, 768};
      Resume();
    }
    const double right = 1024 + (screen_size_.x - 1024) / 2;
    const Object plate = Obj("spr_int_bonus_plate");
    const auto edges = [&] {
      const double half = plate.DrawnSize().x / 2;
      return std::pair{plate.AbsolutePos().x - half, plate.AbsolutePos().x + half};
    };
    EXPECT_GE(edges().first, right) << "away before a pick-up";
    Click(Name("spr_bonus_{}", flower));
    Wait(1.2);
    Shot(Name("counter_out_{}", screen_size_.x));
    EXPECT_LE(edges().second, right) << screen_size_.x;
    EXPECT_GT(edges().first, right - 300) << screen_size_.x;
    Wait(6);
    EXPECT_GE(edges().first, right) << screen_size_.x;
  }
}

// Out, the counter leaves a caption, even one that fills its line, to be read, on a screen with
// wings and on one without.
TEST_F(ExtrasWidgetsTest, TheCounterLeavesTheCaptionClear) {
  AddStrings({{"bbt_long",
               "Wasps! A whole nest of them over the lane. I'd need something to put "
               "them to sleep."}});
  profile_.secretroom.prize_unlocked = {true, true, true};
  OnBothScreens([&](double width) {
    level().interface.BBTShow("bbt_long");
    Click(Name("spr_bonus_{}", width == 1024 ? 1 : 2));
    Wait(1.2);
    Shot(Name("counter_caption_{}", width));
    EXPECT_FALSE(Obj("spr_int_bonus_plate").Overlaps("txt_int_blackbartext")) << width;
    Wait(6);
  });
}

// The flower counter, out, and the objective card, in, stand apart, on a screen with wings and on
// one without.
TEST_F(ExtrasWidgetsTest, TheCounterAndTheObjectiveCardStandApart) {
  profile_.secretroom.prize_unlocked = {true, true, true};
  profile_.global_task_first = 7;
  OnBothScreens([&](double width) {
    level().extras.ShowGlobalTask();
    Click(Name("spr_bonus_{}", width == 1024 ? 1 : 2));
    Wait(1.2);
    Shot(Name("counter_objective_{}", width));
    EXPECT_FALSE(Obj("spr_int_bonus_plate").Overlaps("spr_int_global_task_card")) << width;
    Wait(6);
  });
}

// A flower worth three takes the count from 154 to 157: the toast for more than 155 comes as the
// counter passes 155, not while it still shows 154.
TEST_F(ExtrasWidgetsTest, TheFlowerToastComesAsTheCounterReachesItsTotal) {
  HoldFlowers(154);
  profile_.secretroom.prize_unlocked = {true, true, true};
  for (const char* done : {"collect_1_flower", "collect_5_flowers", "collect_15_flowers",
                           "collect_30_flowers", "collect_100_flowers"}) {
    profile_.achiev[done].count = 1;
  }
  StartChapter();
  Click("spr_bonus_3");
  EXPECT_TRUE(state().achiev["collect_200_flowers"].IsComplete());
  std::optional<int> shown_at;
  for (int step = 0; step < 100 && !shown_at; ++step) {
    Wait(0.05);
    if (Title(1) == "ce_ach_collect_200_flowers") shown_at = Counter();
  }
  ASSERT_TRUE(shown_at);
  EXPECT_GE(*shown_at, 156);
  Wait(1);
  EXPECT_EQ(Counter(), 157);
  EXPECT_EQ(Title(2), "");
}

TEST_F(ExtrasWidgetsTest, AFlowerCountsOnceAndNeverInAReplay) {
  StartChapter();
  Click("spr_bonus_2");
  level().extras.GetBonus(2, 2, "rm_garden");
  state().currentprogress = Track::kSecret;
  Click("spr_bonus_3");
  state().currentprogress = Track::kStd;
  Resume();
  EXPECT_EQ(state().bonus_count_total, 2);
  EXPECT_EQ(state().collect_found["rm_garden"], 1);
  EXPECT_FALSE(Obj("spr_bonus_2").Exists());
  EXPECT_TRUE(CanClick("spr_bonus_3"));
}

TEST_F(ExtrasWidgetsTest, ReachingAPortalsCostInvitesThePlayer) {
  HoldFlowers(32);
  StartChapter();
  Click("spr_bonus_2");
  EXPECT_FALSE(level().dialogs.is_open());
  Click("spr_bonus_1");
  EXPECT_TRUE(level().dialogs.is_open());
  EXPECT_TRUE(state().secretroom.prize_unlocked[0]);
}

TEST_F(ExtrasWidgetsTest, TheCounterLeadsIntoTheSecretRoom) {
  AddRoom<SecretRoom>("rm_secretroom", R"(<obj name="rm_secretroom"/>)");
  StartChapter();
  Click("spr_bonus_1");
  Wait(1);
  Click("spr_int_bonus");
  Settle();
  EXPECT_EQ(level().rooms.GetCurrent(), "rm_secretroom");
  EXPECT_EQ(level().Find<SecretRoom>()->cur_progress, Track::kStd);
  EXPECT_FALSE(CanClick("int_button_menu"));
}

TEST_F(ExtrasWidgetsTest, ToastsWaitForAFreePanelAndThePointerHoldsOne) {
  StartChapter();
  for (const char* name : {"three_item_ho", "five_item_ho", "ten_item_ho", "three_ho_three_min"}) {
    Complete(name);
  }
  Wait(1);
  Do("move 0 145");
  Wait(4.5);
  // One card at a time: the second waits while the pointer holds the first.
  EXPECT_EQ(Title(1), "ce_ach_three_item_ho");
  EXPECT_EQ(Title(2), "");
  EXPECT_EQ(Title(3), "");
  Do("move 600 400");
  Wait(5.5);
  EXPECT_EQ(Title(1), "ce_ach_five_item_ho");
  EXPECT_EQ(Title(2), "");

  Click("spr_int_achiev_1");
  Settle();
  EXPECT_EQ(level().rooms.GetCurrent(), "rm_achievements");
  EXPECT_EQ(level().rooms.GetCurrentRoom(), "rm_garden");
}

// A toast that slides in over the way on must not take the click meant for it.
TEST_F(ExtrasWidgetsTest, AToastLetsTheClickThroughToTheWayUnderIt) {
  screen_size_ = {1024, 768};
  StartChapter();
  Complete("three_item_ho");
  Complete("five_item_ho");
  Wait(1.2);
  Shot("toast_over_gate");
  ASSERT_EQ(Title(1), "ce_ach_three_item_ho");
  Click("170 150");
  Settle();
  EXPECT_EQ(level().rooms.GetCurrent(), "rm_yard");
  EXPECT_EQ(Title(1), "ce_ach_three_item_ho");
}

// Over an open zone a click belongs to the zone, which a toast on it must not take away. On a wide
// screen the toasts stand clear of it.
TEST_F(ExtrasWidgetsTest, AToastOverAnOpenZoneLeavesTheClickToIt) {
  screen_size_ = {1024, 768};
  profile_.played().common.currentroom = "rm_shed";
  StartChapter();
  Complete("three_item_ho");
  Complete("five_item_ho");
  Do("tap gzz_shed_chest");
  Shot("toast_over_zone");
  Click("290 313");
  Settle();
  EXPECT_EQ(level().rooms.GetCurrent(), "rm_shed");
  EXPECT_EQ(status().zone, "zz_chest");
}

// A toast that comes while a close-up is open would stand over the close-up's left part on a screen
// without wings, so there it waits until the close-up has closed.
TEST_F(ExtrasWidgetsTest, OnANarrowScreenAToastWaitsForTheCloseUpToClose) {
  profile_.played().common.currentroom = "rm_shed";
  OnBothScreens([&](double width) {
    Do("tap gzz_shed_chest");
    Complete(width == 1024 ? "three_item_ho" : "five_item_ho");
    Wait(1.2);
    Shot(Name("toast_in_zone_{}", width));
    EXPECT_EQ(Title(1) == "", width == 1024);
    level().zones.CloseSubRoom();
    Wait(1.5);
    EXPECT_NE(Title(1), "");
    Wait(5);
  });
}

// One that is out as a close-up opens on a screen without wings makes way for it.
TEST_F(ExtrasWidgetsTest, OnANarrowScreenAToastThatIsOutMakesWayForACloseUp) {
  screen_size_ = {1024, 768};
  profile_.played().common.currentroom = "rm_shed";
  StartChapter();
  Complete("three_item_ho");
  Wait(1.2);
  const Object panel = Obj("spr_int_achiev_1");
  ASSERT_GT(panel.AbsolutePos().x, 0);
  Do("tap gzz_shed_chest");
  Wait(1.2);
  Shot("toast_gone_for_zone");
  EXPECT_LE(panel.AbsolutePos().x + panel.DrawnSize().x / 2, 0);
}

// A collectable's toast goes with the view it was found in, as a caption does, where an
// achievement's stays its time.
TEST_F(ExtrasWidgetsTest, ACollectablesToastGoesWithItsView) {
  screen_size_ = {1366, 768};
  StartChapter();
  Click("obj_col_12");
  Wait(1.5);
  const Object panel = Obj("spr_int_achiev_1");
  ASSERT_EQ(Title(1), "ce_col_12");
  Complete("three_item_ho");
  Wait(0.5);
  // The achievement waits for the card that is out, which goes with its view.
  ASSERT_EQ(Title(2), "");
  Click("170 150");
  Settle();
  ASSERT_EQ(level().rooms.GetCurrent(), "rm_yard");
  const double out_x = panel.x();
  Wait(0.5);
  EXPECT_LT(panel.x(), out_x);
  Wait(1);
  EXPECT_EQ(Title(1), "ce_ach_three_item_ho");
  EXPECT_EQ(Title(2), "");
}

TEST_F(ExtrasWidgetsTest, TheTwelfthCollectableMakesACollector) {
  screen_size_ = {1024, 768};
  for (int num = 1; num < kCollectableCount; ++num) profile_.collectable.push_back({num});
  StartChapter();
  Click("spr_bonus_1");
  Wait(2.5);  // the flower's toast comes once it has landed
  Click("obj_col_12");
  // Each card in turn, in the first panel.
  ASSERT_TRUE(WaitForTitle("ce_col_12"));
  Shot("toasts");
  EXPECT_EQ(Obj("txt_int_achiev_1_collectable").text(), "12/12");
  EXPECT_TRUE(WaitForTitle("ce_ach_collector"));
  EXPECT_EQ(state().collect_found["rm_garden"], 2);
}

TEST_F(ExtrasWidgetsTest, TheFirstAchievementStaysBesideItsTutorial) {
  profile_.lvl1_tutor_skip = false;
  AddEvents({"tutor_11"});
  StartChapter();
  Complete("three_item_ho");
  Wait(8);
  Shot("toast_tutorial");
  EXPECT_EQ(level().tutorials.current, "tutor_11");
  EXPECT_TRUE(state().bonus_tutors_shown.ach);
  EXPECT_EQ(Title(1), "ce_ach_three_item_ho");
}

TEST_F(ExtrasWidgetsTest, EveryToastHasItsPictureAndTextsThatFit) {
  StartChapter();
  std::vector<std::string> toasts;
  for (const auto& [name, record] : state().achiev) toasts.push_back(name);
  for (int num = 1; num <= kCollectableCount; ++num) toasts.push_back(Name("ce_col_{}", num));
  for (const std::string& toast : toasts) {
    level().extras.ShowAchiev(toast);
    EXPECT_LT(Obj("txt_int_achiev_1").DrawnSize().x, 230) << toast;
    EXPECT_LT(Obj("txt_int_achiev_1_text").DrawnSize().y, 60) << toast;
    EXPECT_GT(Obj("spr_int_achiev_pic_1").DrawnSize().x, 0) << toast;
    level().Find<Toasts>()->AchMouseLeave(1, true);
    Wait(1.1);
  }
}

TEST_F(ExtrasWidgetsTest, PopupWaitsAndStaysOnScreen) {
  StartChapter();
  const Object popup = Obj("int_popup_achievements");
  const std::vector<PopupEntry> entries{{"ce_col_2", "ce_col_2_text"}};
  level().extras.PopupAchievementShow(entries);
  Wait(0.2);
  level().extras.PopupAchievementHide();
  Wait(1);
  EXPECT_FALSE(popup.visible());

  for (const Vec2 pointer : {Vec2{-165, 400}, Vec2{1190, 400}, Vec2{-165, 10}, Vec2{1190, 10}}) {
    Do(Name("move {} {}", pointer.x, pointer.y));
    level().extras.PopupAchievementShow(entries);
    Wait(1);
    const Vec2 size = Obj("grd_int_popup_achievements").DrawnSize();
    EXPECT_TRUE(popup.visible());
    EXPECT_LT(std::abs(popup.x() - 512) + size.x / 2, engine().screen().width() / 2);
    EXPECT_GT(popup.y() - size.y / 2, 0);
  }
  Shot("popup");
}

TEST_F(ExtrasWidgetsTest, ResultWindowSavesOnlyABetterTime) {
  StartChapter();
  Garden& replay = *level().Find<Garden>();
  const struct {
    ReplayTime played;
    const char* shown;
    const char* best_shown;
    ReplayTime stored;
  } runs[] = {{{0, 12, 3}, "12:03", "12:03", {0, 12, 3}},
              {{1, 5, 3}, "1:05:03", "12:03", {0, 12, 3}},
              {{0, 0, 59}, "0:59", "0:59", {0, 0, 59}}};
  for (const auto& run : runs) {
    replay.stopwatch = run.played;
    level().Find<ResultWindow>()->StopTimer();
    level().extras.ShowStarsWindow();
    Wait(1);
    Shot("result");
    EXPECT_EQ(Obj("txt_int_dialog_secretroom_time_new_count").text(), run.shown);
    EXPECT_EQ(Obj("txt_int_dialog_secretroom_time_best_count").text(), run.best_shown);
    EXPECT_EQ(Stored().replay_time["win_garden"], run.stored);
    Click("obj_int_dialog_secretroom_button");
    Wait(1);
  }
  EXPECT_EQ(replay.ends, 3);
}

}  // namespace
}  // namespace wh
