/*
 * Checks that steps which wait for a clip, fade, move or video come to an end, and release the
 * input lock, even when their object is missing or something else takes over its animation. The
 * parameterized test starts a wait under a lock, interrupts it midway and counts its endings.
 * Further tests cover a pause and the end of the story.
 */
#include "game/core/rooms.h"
#include "story/story_test.h"

namespace wh {
namespace {

using namespace steps;

constexpr char kDoor[] = "anm_stage_door";
constexpr char kScene[] = R"(
  <anim name="anm_stage_door">
    <obj name="obj_stage_leaf"/>
    <clip name="open"><move obj="obj_stage_leaf" x="0:0 30:100"/></clip>
    <clip name="sway" loop="1"><move obj="obj_stage_leaf" x="0:0 30:10"/></clip>
  </anim>)";

// One row of the table: `wait` is run under the lock, and `by` is run while it is still going. An
// empty Steps() as `by` leaves the wait to end by itself.
struct Interruption {
  std::string name;
  Step wait;
  Step by;
};

class WaitTest : public StoryTest, public testing::WithParamInterface<Interruption> {};

TEST_P(WaitTest, EndsOnceAndFreesTheInput) {
  StartStage(kScene);
  int ends = 0;
  cmn().Run(Locked(GetParam().wait), [&] { ++ends; });
  // Stops inside the wait, which for a fade of 1 second is at 0.6, so the interruption meets a
  // running animation. The assert guards against a wait that has already ended.
  Wait(0.6);
  ASSERT_TRUE(status().locked);

  cmn().Run(GetParam().by);
  Wait(3);
  // Both faults show here: 0 means the wait hung, and 2 means that the interruption and the
  // natural end were each counted.
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(status().locked);
}

// A loop on alpha has no end of its own, so a fade that it replaces cannot rely on its successor
// finishing.
Step Blink() {
  return [](Cmn& cmn) {
    cmn.Obj(kDoor).AnimateLoop(Prop::kAlpha, {{0, kLinear, 0}, {1, kLinear, 1}});
  };
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WaitTest,
    testing::Values(Interruption{"ClipLeftAlone", Play(kDoor, "open"), Steps()},
                    Interruption{"ClipDeleted", Play(kDoor, "open"), Delete(kDoor)},
                    Interruption{"ClipStopped", Play(kDoor, "open"), Rewind(kDoor)},
                    Interruption{"ClipRestarted", Play(kDoor, "open"), Play(kDoor, "open")},
                    Interruption{"ClipReplacedByLoop", Play(kDoor, "open"), Start(kDoor, "sway")},
                    Interruption{"FadeLeftAlone", FadeIn(kDoor, 1), Steps()},
                    Interruption{"FadeDeleted", FadeIn(kDoor, 1), Delete(kDoor)},
                    Interruption{"FadeReplaced", FadeIn(kDoor, 1), FadeOut(kDoor, 1)},
                    Interruption{"FadeReplacedByLoop", FadeIn(kDoor, 1), Blink()}),
    [](const testing::TestParamInfo<Interruption>& test) { return test.param.name; });

TEST_F(StoryTest, AWaitOnAMissingObjectIsOverAtOnce) {
  StartStage(kScene);
  // Delete() comes first, so all three waits find no object. No frame is stepped before the check,
  // so they must finish within Run() itself.
  cmn().Run(Delete(kDoor), Locked(Play(kDoor), FadeIn(kDoor, 1), MoveTo(kDoor, {}, 1)));
  EXPECT_FALSE(status().locked);
}

// The same for a clip that the animation lacks and a video that was never made.
TEST_F(StoryTest, AWaitOnAMissingClipOrVideoIsOverSoon) {
  StartStage(kScene);
  AllowUnknown("anm_stage_door:knock");
  AllowUnknown("assets/levels/fixture/rm_stage/vid_none");
  int ends = 0;
  cmn().Run(Locked(Play(kDoor, "knock"), Video("none")), [&] { ++ends; });
  Wait(3);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(status().locked);
}

TEST_F(StoryTest, AWaitOutlastsAPause) {
  StartStage(kScene);
  double alpha_at_end = 0;
  cmn().Run(FadeIn(kDoor, 1), [&] { alpha_at_end = Obj(kDoor).alpha(); });
  level().scene.SetLevelPaused(true);
  // The pause is three times as long as the fade. Had the fade ended during it without reaching
  // full alpha, or not ended at all by the last wait, alpha_at_end would not be 1.
  Wait(3);
  level().scene.SetLevelPaused(false);
  Wait(1.1);
  EXPECT_EQ(alpha_at_end, 1);
}

// A won story may be entered again, and must end the same way.
TEST_F(StoryTest, TheStorysEndWinsTheTrackAndShowsTheCreditsWithoutKeepingThem) {
  AddRoom("rm_credits", R"(<obj name="rm_credits"/>)");
  EditTables([](ChapterTables& game) { game.room_names.push_back("rm_credits"); });
  StartStage(kScene);
  for (int entry = 0; entry < 2; ++entry) {
    cmn().Run(EndStory());
    Settle();
    EXPECT_EQ(level().rooms.GetCurrent(), "rm_credits");
    SavedState stored = Stored();
    EXPECT_TRUE(stored.played().common.gamewin);
    // The credits are the current room on screen, but the save must still name the stage, so that
    // a later load does not open in the credits.
    EXPECT_EQ(stored.played().common.currentroom, "rm_stage");
    EXPECT_FALSE(CanClick("int_button_hint"));
    EXPECT_FALSE(Obj("int_inventory").visible());
    EXPECT_EQ(Obj("rm_stage").color(), (Color{0, 0, 0}));
    level().rooms.GotoRoom("rm_stage");
    Settle();
  }
}

}  // namespace
}  // namespace wh
