/*
 * Plays videos in the interface's video dialog and checks when its skip control appears, what a
 * skip does and what is restored afterwards. Show passes a skip callback that counts itself and
 * then hides the dialog, so a click travels from the control through the callback to the hide. A
 * dialog that is up or still fading turns a new video away, and for that reason the tests wait out
 * the fade before they show another.
 */
#include "game/interface/screens/video_dialog.h"

#include "engine/scene/scene.h"
#include "game/fixture_level.h"
#include "game/interface/interface.h"

namespace wh {
namespace {

constexpr char kSkip[] = "obj_int_dialog_video_skip";

class VideoDialogTest : public FixtureLevelTest {
 protected:
  VideoDialogTest() {
    AddRoom("rm_films", R"(
      <obj name="rm_films"/>
      <video name="vid_first" pos="512 384">
        <spr size="1366 768"><svg viewBox="-171 0 1366 768"><part name="nightmare_sky"/></svg></spr>
        <clip name="run" frames="900"/>
      </video>
      <obj name="vid_second"/>)");
  }

  void Show(const std::string& video, double skip_time, bool block_input = true) {
    // Hiding is the callback's job. Without the call here a pressed skip would be counted but the
    // dialog would stay up.
    const auto skip = [this] {
      ++skips_;
      level().interface.DialogVideoHide();
    };
    level().interface.DialogVideoShow(video, block_input, skip, skip_time);
  }
  VideoDialog& dialog() { return *level().Find<VideoDialog>(); }

  int skips_ = 0;
};

TEST_F(VideoDialogTest, OffersItsSkipAfterTheDelayAndGivesTheVideoBack) {
  StartChapter();
  Show("vid_first", 3.5);
  // This call must change nothing while vid_first is up. Had its arguments been taken over, the
  // skip would come without a delay and the room's key could be clicked.
  Show("vid_second", 0, false);
  level().interface.DialogVideoSubtitleShow("str_tutor_13");
  // The delay of 3.5 seconds is not measured from the call: the control cannot be clicked at 4.3
  // seconds yet, but it can at 4.5.
  Wait(4.3);
  EXPECT_EQ(dialog().GetDialogVideoActive(), "vid_first");
  EXPECT_FALSE(CanClick(kSkip));
  EXPECT_FALSE(CanClick("spr_yard_key"));

  Wait(0.2);
  Shot("video_dialog");
  Click(kSkip);
  Wait(0.7);
  EXPECT_EQ(skips_, 1);
  EXPECT_EQ(dialog().GetDialogVideoActive(), "");
  EXPECT_TRUE(Obj("vid_first").Exists());
  // The video was lent to the dialog, so it has to survive the dialog and be released from it.
  EXPECT_EQ(Obj("vid_first").parent(), "");
  EXPECT_TRUE(Obj("int_inventory").input());
  EXPECT_TRUE(CanClick("spr_yard_key"));
}

// The skip word stands where the room's hint button comes in; once pressed it goes at once, so
// that it never shows through that button while the dialog fades.
TEST_F(VideoDialogTest, APressedSkipGoesAtOnceWhileTheDialogFades) {
  StartChapter();
  Show("vid_first", 0);
  Until(kSkip);
  Click(kSkip);
  Wait(0.2);
  EXPECT_GT(Obj("int_dialog_video").alpha(), 0.5) << "the dialog is still fading";
  EXPECT_EQ(Obj(kSkip).alpha(), 0);
  Wait(0.6);
  Show("vid_first", 0);
  Until(kSkip);
  EXPECT_EQ(Obj(kSkip).alpha(), 1) << "and it is back for the next video";
}

TEST_F(VideoDialogTest, ASkipDuringTheHideIsIgnored) {
  StartChapter();
  Show("vid_first", 0);
  Until(kSkip);
  Click(kSkip);
  // Calls the handler directly, because the control itself may no longer take a click at this
  // point.
  dialog().SkipClick();
  EXPECT_EQ(skips_, 1);
}

TEST_F(VideoDialogTest, ASkipThatIsOnItsWayNeverArrivesOnceTheHideHasBegun) {
  StartChapter();
  // Just before the delay runs out, and while the control fades in.
  for (const double shown_for : {1.5, 1.7}) {
    Show("vid_first", 1);
    Wait(shown_for);
    level().interface.DialogVideoHide();
    // Half a second is enough for a skip left pending to show up. The further 0.2 lets the dialog
    // finish, so that the second pass can open it again.
    Wait(0.5);
    EXPECT_FALSE(CanClick(kSkip)) << shown_for;
    Wait(0.2);
  }
}

TEST_F(VideoDialogTest, APhonePausesItInTheBackgroundAndReportsTheSkip) {
  platform_ = PlatformName::kAndroid;
  StartChapter();
  Show("vid_first", 0);
  // The video has to be running before focus is lost, or the checks for pausing and resuming would
  // prove nothing.
  Obj("vid_first").Play();
  Until(kSkip);

  engine().SetFocused(false);
  EXPECT_FALSE(Obj("vid_first").playing());
  EXPECT_TRUE(engine().scene().level_paused());
  engine().SetFocused(true);
  EXPECT_TRUE(Obj("vid_first").playing());
  EXPECT_FALSE(engine().scene().level_paused());

  Click(kSkip);
  Wait(0.7);
  EXPECT_TRUE(Logged("analytics 12 vid_first yes"));
  Show("vid_second", 0);
  // Hidden from outside and not through the skip, so the report ends in "no".
  level().interface.DialogVideoHide();
  Wait(0.7);
  EXPECT_TRUE(Logged("analytics 12 vid_second no"));
}

}  // namespace
}  // namespace wh
