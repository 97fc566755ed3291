/*
 * Tests what the menu's Play leads to: the choice of a mode for a new profile, or the choice of a
 * track once the story has begun. Each test shapes profile_ before StartMenu, then goes through
 * the dialogs and checks the level, room and mode that result. The layout tests further down
 * compare the boxes of the buttons with the frame around them, once for each state of the story.
 */
#include <string>
#include <vector>

#include "game/core/menu_start.h"
#include "game/dialogs/dialog_test.h"

namespace wh {
namespace {

class PlayDialogs : public DialogTest {
 protected:
  // The dialog that opens depends on the profile: gamemode while gamestart is false, playchoice
  // once it is true.
  void Play() {
    level().menu.MenuPlay();
    Settle();
  }
};

TEST_F(PlayDialogs, ANewGameStartsInTheChosenMode) {
  StartMenu();
  Play();
  Click("dialog_gamemode_advanced");
  // The modes exclude each other, so choosing advanced must put out the casual light.
  EXPECT_EQ(Obj("spr_dialog_gamemode_casual_check_light").alpha(), 0);
  Press("gamemode", "center");
  EXPECT_EQ(status().level, kFixtureLevel);
  EXPECT_EQ(state().gamemode, GameMode::kAdvanced);
  EXPECT_TRUE(Stored().played().common.gamestart);
}

TEST_F(PlayDialogs, ANewGameStartsTheStoryThoughTheProfileWasLeftInAReplay) {
  // The profile still points to the secret track. Starting a new game has to leave that track, or
  // the story's level would not be the one that loads.
  profile_.currentprogress = Track::kSecret;
  StartMenu();
  Play();
  Press("gamemode", "center");
  EXPECT_EQ(status().level, kFixtureLevel);
}

TEST_F(PlayDialogs, TheCustomModeIsEditedAndThenStarts) {
  StartMenu();
  Play();
  Press("gamemode", "custom");
  Click("dialog_custom_tutorial");
  // Positions become values on each track: the drag to 100 gives a hint_rechange of 15, and the
  // click 110 along the other track gives a skip_time of 52.
  Drag("dialog_custom_hint_rechange_scroll_slider", "100 100");
  const Vec2 track = Obj("dialog_custom_skip_time").AbsolutePos();
  Click(Name("{} {}", track.x + 110, track.y));
  // Turning skipping off disables its slider but keeps the value: skip_time is still 52 when the
  // game starts.
  Click("dialog_custom_use_skip");
  EXPECT_FALSE(CanClick("dialog_custom_skip_time_scroll_slider"));
  Shot("custom_edited");
  Press("custom", "center");
  Press("gamemode", "center");

  EXPECT_EQ(status().level, kFixtureLevel);
  EXPECT_EQ(state().gamemode, GameMode::kCustom);
  const CustomGameMode& custom = state().custom_gamemode;
  EXPECT_FALSE(custom.tutorial);
  EXPECT_FALSE(custom.use_skip);
  EXPECT_EQ(custom.hint_rechange, 15);
  EXPECT_EQ(custom.skip_time, 52);
}

TEST_F(PlayDialogs, AStartedStoryGoesOnInItsRoom) {
  profile_.played().common.gamestart = true;
  profile_.played().common.currentroom = "rm_shed";
  WriteAsset("assets/levels/fixture/rm_shed/miniback.svg",
             R"(<svg viewBox="0 0 16 9"><rect width="16" height="9" fill="oak"/></svg>)");
  StartMenu();
  Play();
  Shot("play_choice_one");
  // The story has begun but has not been won, so the other track cannot be played yet.
  EXPECT_FALSE(CanClick("dialog_playchoice_ext_button_play"));
  // The picture comes from the folder of the room in which the story goes on.
  EXPECT_EQ(Obj("spr_dialog_playchoice_std_miniback").picture(),
            "assets/levels/fixture/rm_shed/miniback");
  Click("dialog_playchoice_std_button_play");
  Settle();
  EXPECT_EQ(status().room, "rm_shed");
}

TEST_F(PlayDialogs, AResetKeepsTheWinAndLeadsToANewGame) {
  profile_.played().common.gamestart = profile_.played().common.gamewin = true;
  // Leaves a record in the profile, so that the empty records at the end prove that the reset
  // cleared something.
  StartAfter({"get_key"});
  StartMenu();
  Play();
  EXPECT_FALSE(CanClick("spr_dialog_playchoice_ext_button_reset"));
  Click("spr_dialog_playchoice_std_button_reset");
  Settle();
  Press("common", "left");

  // With the story reset there is nothing left to continue, so the track choice gives way to the
  // mode dialog.
  EXPECT_FALSE(IsShown("playchoice"));
  EXPECT_TRUE(CanClick("dialog_gamemode_button_center"));
  EXPECT_TRUE(Stored().played().common.gamewin);
  EXPECT_TRUE(Stored().played().records.empty());
}

// Where the object lies in the field: its input rectangle, else its drawn size.
Rect FieldBox(const Object& object) {
  // The local box is scaled and then moved to the object's place. An object at (100, 50) with
  // scale 2 and a centred local box of {-20, -10, 40, 20} gives {60, 30, 80, 40}. The horizontal
  // scale is used for both axes, so the scale has to be uniform.
  const double scale = object.AbsoluteScale().x;
  const Rect local = object.input_rect().value_or(Rect::Centred(object.DrawnSize()));
  const Vec2 at = object.AbsolutePos();
  return {at.x + local.x * scale, at.y + local.y * scale, local.w * scale, local.h * scale};
}

// Shared edges count as enclosed: a box that exactly fills the frame passes.
bool Encloses(Rect outer, Rect inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The parameter tells whether the story has been won, which decides how many tracks the dialog
// offers.
class PlayChoiceLayout : public PlayDialogs, public testing::WithParamInterface<bool> {};

// The way back stood below the frame, over the menu's own buttons.
TEST_P(PlayChoiceLayout, EveryButtonLiesWithinTheFrame) {
  const bool won = GetParam();
  profile_.played().common.gamestart = true;
  profile_.played().common.gamewin = won;
  StartMenu();
  Play();
  // After a win both tracks are shown and the ext panel is the frame to stay within; before it the
  // std panel is.
  const Rect frame = FieldBox(Obj(won ? "spr_dialog_playchoice_ext" : "spr_dialog_playchoice_std"));
  // Stops here if the frame has no extent, since comparing the buttons with it would say nothing
  // about the layout.
  ASSERT_FALSE(frame.IsEmpty());
  std::vector<std::string> buttons = {"dialog_playchoice_button_center",
                                      "dialog_playchoice_std_button_play",
                                      "spr_dialog_playchoice_std_button_reset"};
  // The second track's buttons are measured only after a win, when that track is on offer.
  if (won) {
    buttons.insert(buttons.end(),
                   {"dialog_playchoice_ext_button_play", "spr_dialog_playchoice_ext_button_reset"});
  }
  for (const std::string& button : buttons) {
    const Rect box = FieldBox(Obj(button));
    EXPECT_FALSE(box.IsEmpty()) << button;
    EXPECT_TRUE(Encloses(frame, box)) << button << " at y " << box.y << " to " << box.y + box.h
                                      << ", the frame " << frame.y << " to " << frame.y + frame.h;
  }
}

INSTANTIATE_TEST_SUITE_P(BothTracksOrTheStory, PlayChoiceLayout, testing::Bool());

TEST_F(PlayDialogs, AChapterThatIsNotBuiltSaysSo) {
  profile_.played().common.gamestart = profile_.played().common.gamewin = true;
  StartMenu();
  Play();
  Click("dialog_playchoice_ext_button_play");
  Settle();
  EXPECT_EQ(Message(), "nochapter");
  Shot("message_no_chapter");
  Press("common", "center");
  Play();
  // The failed start must not have touched the story: its button still offers to continue.
  EXPECT_EQ(Obj("txt_dialog_playchoice_std_button_play").text(), "str_dialog_playchoice_continue");
}

}  // namespace
}  // namespace wh
