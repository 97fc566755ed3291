/*
 * Plays the fixture chapter and checks the buttons of its interface: how they charge, when they
 * take clicks and what they set off. The test class is itself the puzzle of rm_yard, the room
 * where the chapter starts, so showing the mini-game brings up the puzzle's buttons and a click on
 * reset comes back to the test. Results are read from the reload timers, the sounds played and the
 * scene's objects.
 */
#include "game/fixture_level.h"
#include "game/interface/buttons/hint_button.h"
#include "game/interface/buttons/info_button.h"
#include "game/interface/buttons/map_button.h"
#include "game/interface/interface.h"
#include "game/interface/messages.h"
#include "game/interface/screens/strategy_guide.h"
#include "game/interface/widgets.h"
#include "game/mechanics/mini_games.h"
#include "game/mechanics/tutorials.h"

namespace wh {
namespace {

constexpr char kReadySound[] = "aud_game_hint_is_ready";

class ButtonsTest : public FixtureLevelTest, public PuzzleControls {
 protected:
  ButtonsTest() {
    AddEvents({"win_yard"});
    AddStrings({{"info_yard", "Find the key."}});
    // The registration runs at each start of the chapter, so the puzzle is there after a Resume as
    // well.
    OnInit([this](Level& level) { level.minigames.Register("rm_yard", *this); });
  }

  void Reset() override { ++resets_; }
  void Skip() override {}

  HintButton& hint() { return *level().Find<HintButton>(); }
  MapButton& map() { return *level().Find<MapButton>(); }
  // The word picks the button, "hint" or "skip", and with it the timer, such as
  // tmr_int_button_skip_reload.
  double SecondsLeft(std::string_view word = "hint") {
    return Obj(Name("tmr_int_button_{}_reload", word)).time();
  }

  int resets_ = 0;
};

TEST_F(ButtonsTest, TheFullTimeFollowsTheGameMode) {
  config_ = {{"hint_time.casual", "40"}, {"hint_time.adv", "100"}, {"skip_time.casual", "80"}};
  StartChapter();
  state().custom_gamemode.hint_rechange = 15;
  state().custom_gamemode.use_skip = false;
  const struct {
    GameMode mode;
    double hint;
    double skip;
  } cases[] = {{GameMode::kCasual, 20, 40},
               {GameMode::kAdvanced, 40, 80},
               {GameMode::kHardcore, 100, 60},
               {GameMode::kCustom, 15, 60}};
  for (const auto& [mode, hint_time, skip_time] : cases) {
    state().gamemode = mode;
    // The argument is the share of the charge still to run, so 1 makes the timer show the full
    // time.
    level().interface.ButtonHintReload(1);
    level().interface.ButtonSkipReload(1);
    EXPECT_EQ(SecondsLeft("hint"), hint_time) << ToString(mode);
    EXPECT_EQ(SecondsLeft("skip"), skip_time) << ToString(mode);
  }
}

TEST_F(ButtonsTest, TheChargeShowsOutlivesAResumeAndEndsWithAChime) {
  StartChapter();
  EXPECT_FALSE(Heard(kReadySound));
  Click("obj_int_button_hint_button");
  EXPECT_TRUE(Heard("aud_game_hint_off"));
  Wait(14.5);
  Shot("buttons_charging");
  // 1740 frames in 14.5 s are 120 for each second of charge, and the tolerance of 15 is an eighth
  // of a second.
  EXPECT_NEAR(Obj("vid_int_button_hint_reload").frame(), 1740, 15);

  // Emptied so that the checks below hear only the resumed game, which must not play the sound of
  // a fresh charge.
  mixer_.played.clear();
  Resume();
  EXPECT_NEAR(SecondsLeft(), 14, 1);
  EXPECT_FALSE(Heard("aud_game_hint_off"));
  EXPECT_FALSE(Obj("obj_int_button_hint_static").visible());
  // At most 15 s were left, so 16 are enough for the charge to end.
  Wait(16);
  EXPECT_FALSE(hint().charging());
  EXPECT_TRUE(Heard(kReadySound));
  EXPECT_TRUE(Obj("vid_int_button_hint_static").visible());
}

TEST_F(ButtonsTest, AChangeOfModeKeepsTheShare) {
  profile_.gamemode = GameMode::kAdvanced;
  StartChapter();
  hint().Reload(40.0 / 60);
  state().gamemode = GameMode::kCasual;
  // The button learns of the new mode through this command. Two thirds of the charge were left,
  // and in casual play that is 20 s of 30.
  engine().bus().Send(Command_Interface_UpdateGameMode{});
  EXPECT_EQ(SecondsLeft(), 20);
}

TEST_F(ButtonsTest, TheTwoButtonsChimeOnceInFiveSeconds) {
  StartChapter();
  hint().Reload(0);
  mixer_.played.clear();
  Wait(3);
  // Three seconds after the first chime this one is held back. The next comes 5.1 s after the
  // first but only 2.1 s after this one, so a chime held back does not start the five seconds
  // again.
  level().interface.ButtonSkipReload(0);
  EXPECT_FALSE(Heard(kReadySound));
  Wait(2.1);
  level().interface.ButtonSkipReload(0);
  EXPECT_TRUE(Heard(kReadySound));
}

TEST_F(ButtonsTest, TheChargeStandsStillUnderTheOptionsAndInAPuzzle) {
  platform_ = PlatformName::kAndroid;  // for the back key
  StartChapter();
  hint().Reload(1);
  Click("obj_int_button_menu");
  Wait(20);
  // Twenty seconds under the options take nothing from the 30. Once they are closed, five seconds
  // of play bring it to 25.
  EXPECT_NEAR(SecondsLeft(), 30, 0.2);
  Do("key 27");
  Wait(5);
  EXPECT_NEAR(SecondsLeft(), 25, 1);

  level().minigames.MiniGameShow();
  Wait(10);
  EXPECT_NEAR(SecondsLeft(), 25, 1);
  EXPECT_NEAR(SecondsLeft("skip"), 20, 0.2);
}

TEST_F(ButtonsTest, AnAbsentSkipButtonHasNoTimeToRun) {
  StartMenu();
  // The menu has no skip button, and the call must still answer.
  EXPECT_EQ(level().interface.ButtonSkipGetTime(), 0);
}

TEST_F(ButtonsTest, TheDeveloperKeyEndsTheChargeForGood) {
  developer_build_ = true;
  StartChapter();
  hint().Reload(1);
  Do("key 72");
  EXPECT_EQ(hint().GetTime(), 0);
  // Cleared after the key, so only a later chime would count. The wait of 40 s outlasts a full
  // charge of 30, so a timer left running would be heard.
  mixer_.played.clear();
  Wait(40);
  EXPECT_FALSE(Heard(kReadySound));
}

// A click meant for a button on its way would close the close-up beside it, so they come at once,
// and inside the field of a square screen.
TEST_F(ButtonsTest, ThePuzzleButtonsComeAtOnceInsideTheFieldAndGoAtEitherWidth) {
  for (const int width : {1366, 1024}) {
    // The size is set before the launch, and the game is closed at the end of each round, so that
    // each width gets a start of its own.
    screen_size_.x = width;
    StartChapter();
    EXPECT_FALSE(CanClick("obj_int_button_skip_button"));
    level().minigames.MiniGameShow();
    // No time passes here, so reset and info have to take clicks at once, while the skip button is
    // given five seconds.
    Wait(0);
    EXPECT_TRUE(CanClick("obj_int_button_reset"));
    EXPECT_TRUE(CanClick("obj_int_button_info"));
    Wait(5);
    Shot(Name("buttons_puzzle_{}", width));
    // The same x holds at both widths, and at 956 it lies inside the field of 1024.
    EXPECT_EQ(Obj("obj_int_button_info").AbsolutePos().x, 956);
    EXPECT_TRUE(CanClick("obj_int_button_skip_button"));
    EXPECT_FALSE(CanClick("obj_int_button_hint_button"));
    Click("obj_int_button_reset");

    level().minigames.MiniGameHide();
    Wait(1);
    EXPECT_FALSE(Obj("int_button_info").visible());
    EXPECT_TRUE(CanClick("obj_int_button_hint_button"));
    Close();
  }
  // One click for each width. The count lives in the test, so it outlasts the closing of the game.
  EXPECT_EQ(resets_, 2);
}

TEST_F(ButtonsTest, TheInfoButtonWorksAgainAfterBlinkingUnderThePointer) {
  StartChapter();
  level().minigames.MiniGameShow();
  Wait(1);
  Do("move 956 452");
  level().Find<InfoButton>()->AnimChangeInfo();
  // The pointer leaves in the middle of the blink, while the button takes no clicks. It must take
  // them again 1.3 s after the start.
  Do("move 500 300");
  Wait(1);
  EXPECT_FALSE(CanClick("obj_int_button_info"));
  Wait(0.3);
  Click("obj_int_button_info");
  // The text object holds the key, not the words behind it.
  EXPECT_EQ(Obj("txt_int_dialog").text(), "info_yard");
}

TEST_F(ButtonsTest, TheLockTogglesTheBarsAutoHide) {
  StartChapter();
  const double open_y = Obj("int_inventory_impl").y();
  Click("obj_int_button_lock");
  Do("move 500 300");
  Wait(5);
  EXPECT_TRUE(Heard("aud_game_click_hold_2"));
  // y grows downwards, so a greater value means that the bar has slid away.
  EXPECT_GT(Obj("int_inventory_impl").y(), open_y);

  // The unlocked state has to outlive the restart; the second click then locks the bar open at its
  // first height.
  Resume();
  EXPECT_TRUE(Obj("spr_int_button_lock_1").visible());
  Click("obj_int_button_lock");
  Do("move 500 300");
  Wait(5);
  EXPECT_TRUE(Heard("aud_game_click_hold_1"));
  EXPECT_TRUE(Obj("spr_int_button_lock_0").visible());
  EXPECT_EQ(Obj("int_inventory_impl").y(), open_y);
}

TEST_F(ButtonsTest, TheGuideButtonOpensTheGuide) {
  StartChapter();
  Click("obj_int_button_guide");
  EXPECT_TRUE(Heard("aud_menu_clk"));
  Wait(1);
  EXPECT_TRUE(level().Find<StrategyGuide>()->isActive());
}

TEST_F(ButtonsTest, TheMapFliesIntoItsButton) {
  StartMenu();  // the fixture's chapter has its map from the start
  level().widgets.WidgetAdd(InterfaceWidget::kBtnMap, 2);
  engine().scene().Create(Kind::kSprite, "spr_map").AttachTo("rm_menu");
  EXPECT_FALSE(CanClick(kMapButtonObject));
  // Empty until the callback runs, so the check below tells a callback that never came from one
  // that found the button without input.
  std::optional<bool> had_input;
  map().MapActivate("spr_map", [&] { had_input = Obj(kMapButtonObject).input(); });
  Wait(1.2);
  EXPECT_EQ(had_input, false);
  EXPECT_FALSE(Obj("spr_map"));
  EXPECT_TRUE(CanClick(kMapButtonObject));
}

TEST_F(ButtonsTest, TheMapsHoverReversesFromTheMirroredFrame) {
  StartChapter();
  Do("move 143 708");
  EXPECT_TRUE(Heard("aud_map_down_left_1"));
  Wait(0.1);
  const double frame = Obj("vid_int_button_map_1").frame();
  Do("move 500 300");
  // The second video runs the hover backwards and starts from the mirrored frame: leaving at frame
  // 3 should show it near 9. The frame is therefore read before the pointer moves away.
  EXPECT_NEAR(Obj("vid_int_button_map_2").frame(), 12 - frame, 2);
  EXPECT_EQ(Obj("vid_int_button_map_1").parent(), "");
  EXPECT_FALSE(Heard("aud_map_down_left_2"));
}

}  // namespace
}  // namespace wh
