/*
 * Tests how a puzzle uses the shared skip, reset, rules and hint buttons, and what the developer
 * keys do. Clock is a bare puzzle that registers itself, shows and hides the puzzle buttons with
 * its room, and counts the calls that reach it. The tests enter its room, or start a puzzle over
 * an open zone, and then read the charge, the dialog text and those counts. The time the skip
 * button reports falls towards 0 as it charges.
 */
#include "game/mechanics/mini_games.h"
#include "game/core/rooms.h"
#include "game/fixture_level.h"
#include "game/interface/interface.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/event_flags.h"

namespace wh {
namespace {

constexpr char kSkip[] = "obj_int_button_skip_button";
constexpr char kHint[] = "obj_int_button_hint_button";

class Clock : public Room, public PuzzleControls {
 public:
  explicit Clock(Level& level) : Room(level, "mg_clock") {}

  // Registered under the room's name before the room can open, so that the buttons find this
  // puzzle when MiniGameShow runs.
  void Init() override { level_.minigames.Register(name(), *this); }
  void Open() override { level_.minigames.MiniGameShow(); }
  // Leaving the room gives the hint button its place back and stops the skip charge until the next
  // visit.
  void PreClose() override { level_.minigames.MiniGameHide(); }
  void Reset() override { ++resets; }
  void Skip() override { ++skips; }

  int resets = 0;
  int skips = 0;
};

class MiniGamesTest : public FixtureLevelTest {
 protected:
  MiniGamesTest() {
    AddRoom<Clock>("mg_clock", R"(<obj name="mg_clock"/>)");
    // A puzzle's event is win_ with its short name: the room mg_clock has win_clock, and the zone
    // zz_chest has win_chest.
    AddEvents({"win_clock", "win_chest", "win_box"});
    AddStrings({{"info_clock", "Set the hands."}, {"info_clock_2", "Wind it up."}});
  }

  void Enter(const std::string& room) {
    level().rooms.GotoRoom(room);
    Settle();
    Wait(1);
  }
  // Presses a button, and reads and closes the text that it brings up.
  std::string AnswerTo(std::string_view button) {
    Click(button);
    Wait(1);
    const std::string key = Obj("txt_int_dialog").text();
    level().interface.DialogHide();
    Wait(1);
    return key;
  }
};

TEST_F(MiniGamesTest, TheSkipChargeRestsWhileThePlayerIsAway) {
  StartChapter();
  Enter("mg_clock");
  EXPECT_FALSE(CanClick(kHint));
  Wait(5);
  const double charge_left = level().interface.ButtonSkipGetTime();
  // The charge has to be under way but not over, or the same reading after the return would prove
  // nothing.
  EXPECT_GT(charge_left, 0.3);
  EXPECT_LT(charge_left, 0.95);

  Enter("rm_yard");
  EXPECT_TRUE(CanClick(kHint));
  EXPECT_FALSE(CanClick("obj_int_button_reset"));
  // Far longer than the first wait, so a charge that ran on while the player was away would miss
  // the tolerance of 0.1.
  Wait(20);
  Resume();
  Enter("mg_clock");
  EXPECT_NEAR(level().interface.ButtonSkipGetTime(), charge_left, 0.1);
}

TEST_F(MiniGamesTest, TheSkipChargeIsSavedWhenTheGameClosesOnThePuzzle) {
  StartChapter();
  Enter("mg_clock");
  Wait(10);
  const double charge_left = level().interface.ButtonSkipGetTime();
  // A charge that began again from about 1 would then be off by some 0.15, well outside the 0.05
  // allowed below.
  ASSERT_LT(charge_left, 0.85);
  Resume();
  EXPECT_NEAR(level().interface.ButtonSkipGetTime(), charge_left, 0.05);
}

TEST_F(MiniGamesTest, TheButtonsServeThePuzzleOnScreen) {
  StartChapter();
  Enter("mg_clock");
  Click("obj_int_button_reset");
  EXPECT_EQ(level().Find<Clock>()->resets, 1);
  EXPECT_EQ(AnswerTo("obj_int_button_info"), "info_clock");
  // The stage picks the text: with none set the key is info_clock, and at stage 2 it is
  // info_clock_2.
  level().flags.FindRecord("win_clock")->stage = Stage{2, 3};
  EXPECT_EQ(AnswerTo("obj_int_button_info"), "info_clock_2");

  EXPECT_EQ(AnswerTo(kSkip), "skip_not_ready");
  Wait(60);
  // The button is charged by now, so the refusal comes from the mode and not from the charge.
  state().gamemode = GameMode::kHardcore;
  EXPECT_EQ(AnswerTo(kSkip), "skp_hardcore");
  state().gamemode = GameMode::kAdvanced;
  Click(kSkip);
  Settle();
  // The press merely asks; the puzzle is skipped once the left button of the dialog confirms it,
  // and the charge then starts over.
  EXPECT_EQ(level().Find<Clock>()->skips, 0);
  Click("dialog_common_button_left");
  Settle();
  EXPECT_EQ(level().Find<Clock>()->skips, 1);
  EXPECT_GT(level().interface.ButtonSkipGetTime(), 0.9);
}

// As a zone's puzzle opens, the skip button takes the hint button's place without the two standing
// over each other, and answers at once: a click on it while it charges, even in the moment the
// puzzle opens, says so rather than reaching the field round the zone, which would close it.
TEST_F(MiniGamesTest, TheSkipButtonTakesTheHintsPlaceAndAnswersAtOnce) {
  profile_.played().common.currentroom = "rm_shed";
  StartChapter();
  Do("click gzz_shed_chest\nsettle");
  level().minigames.MiniGameShow();
  const Object hint = Obj("int_button_hint");
  const Object skip = Obj("int_button_skip");
  // Looks at 40 single frames, two thirds of a second, because an overlap could be gone a frame
  // later. The click at frame 6 falls a tenth of a second in, while the buttons are still changing
  // places.
  for (int frame = 0; frame < 40; ++frame) {
    ASSERT_FALSE(hint.alpha() > 0 && skip.visible() && skip.alpha() > 0) << frame;
    if (frame == 6) Click("940 675");
    Wait(1.0 / 60);
  }
  EXPECT_EQ(skip.alpha(), 1);
  EXPECT_EQ(status().zone, "zz_chest");
  EXPECT_EQ(Obj("txt_int_dialog").text(), "skip_not_ready");
}

TEST_F(MiniGamesTest, AGivenNameWinsOverTheOpenZone) {
  profile_.played().common.currentroom = "rm_shed";
  StartChapter();
  Do("click gzz_shed_chest\nsettle");
  // The named puzzle goes first, while win_chest has not been started yet. The call without a name
  // then takes its event from the open zone, zz_chest.
  level().minigames.MiniGameShow("box");
  EXPECT_TRUE(level().flags.IsEventStart("win_box"));
  EXPECT_FALSE(level().flags.IsEventStart("win_chest"));
  level().minigames.MiniGameShow();
  EXPECT_TRUE(level().flags.IsEventStart("win_chest"));
}

using DeveloperKeysTest = FixtureLevelTest;

TEST_F(DeveloperKeysTest, UnlockTheExtras) {
  developer_build_ = true;
  StartChapter();
  // The keys are held as int so that their codes are written into the script rather than the
  // letters.
  for (const int key : {'3', '4', '5', '6', '7', 'U'}) Do(Name("key {}", key));
  EXPECT_TRUE(state().achiev.at("all_mg_without_skip").IsComplete());
  EXPECT_EQ(state().bonus_count_total, 50);
  EXPECT_EQ(state().collectable.size(), 12u);
  EXPECT_EQ(state().playedhops.size(), 15u);
  EXPECT_EQ(state().playedgames.size(), 11u);
  EXPECT_TRUE(state().track(Track::kStd).common.gamewin);
  EXPECT_EQ(state().track(Track::kExt).common.chapter, "level4");
  Do(Name("key {}", int{'T'}));
  EXPECT_FALSE(state().track(Track::kStd).common.gamewin);
}

TEST_F(DeveloperKeysTest, HideTheInterfaceAndStopTheMusicInDeveloperBuildsOnly) {
  for (const bool developer : {false, true}) {
    developer_build_ = developer;
    StartChapter();
    level().audio.PlayBackgroundMusic();
    for (const int key : {'I', 'M'}) Do(Name("key {}", key));
    // Both builds get the same keys: the hint button must be gone exactly when the build is a
    // developer one, and the music likewise.
    EXPECT_NE(CanClick(kHint), developer);
    EXPECT_EQ(level().audio.mus().empty(), developer);
    Do(Name("key {}", int{'V'}));
    EXPECT_TRUE(CanClick(kHint));
    // Ends this game so that the next pass starts a chapter with the other kind of build.
    Close();
  }
}

}  // namespace
}  // namespace wh
