/*
 * Runs the engine step by step against the fake platform and checks the order in which switches of
 * level, input, timers, focus, errors and closing take effect. Callbacks and bus messages leave
 * words in notes_, and the tests compare that list with the expected order. Deliver hands input
 * over at once, Inject keeps it for the next step, and Wait lets the steps run. A test that needs
 * other options sets them before it first touches the engine.
 */
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/base/bus.h"
#include "engine/content/assets.h"
#include "engine/input/pointer.h"
#include "engine/messages.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene.h"
#include "engine/services/sound.h"

namespace wh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EngineLoopTest : public EngineTest {
 protected:
  Callback Note(std::string what) {
    return [this, what] { notes_.push_back(what); };
  }

  // Keeps the subscription in the fixture, so the listener goes on hearing after this call
  // returns.
  template <typename Message>
  void On(auto listener) {
    subscriptions_.push_back(engine().bus().Subscribe<Message>(listener));
  }

  void NoteFocusMessages() {
    On<PauseShow>(Note("show"));
    On<PauseHide>(Note("hide"));
    On<ApplicationUnpaused>(Note("unpaused"));
    On<ApplicationPaused>(Note("paused"));
    On<ApplicationResumed>(Note("resumed"));
  }

  // The timer belongs to the level root, so a switch of level removes it; the test of the switch
  // uses that to tell the old level from the new.
  Object After(double seconds, Callback action) {
    return engine()
        .scene()
        .Create(Kind::kTimer, "timer")
        .AttachTo(kLevelRoot)
        .StartTimer(seconds, action);
  }

  // Covers the whole field.
  void AddButton(Callback press) {
    engine()
        .scene()
        .Create(Kind::kContainer, "button")
        .AttachTo(kLevelRoot)
        .SetInputRect(Rect{0, 0, 1024, 768})
        .On(Trigger::kPress, press);
  }

  std::vector<std::string> notes_;
  std::vector<Subscription> subscriptions_;
};

TEST_F(EngineLoopTest, TheLatestSwitchReplacesTheLevelAtTheNextStep) {
  On<LoadingComplete>([&] {
    EXPECT_FALSE(engine().IsLevelLoading());
    EXPECT_THAT(UnknownNamesSeen(), ElementsAre("room.unbound"));
    notes_.push_back("complete");
  });
  // Leaving must still find the old level's objects, while entering must find them gone.
  const auto leave = [&] { notes_.push_back(Obj("timer") ? "leave" : "cleared too early"); };
  const auto enter = [&] {
    EXPECT_TRUE(engine().IsLevelLoading());
    engine().handlers().Parse("room.unbound");
    notes_.push_back(Obj("timer") ? "not cleared" : "enter");
  };
  After(0, [&] {
    // The level and the sound are paused on purpose: the new level must not begin with the pauses
    // of the old one.
    engine().scene().SetLevelPaused(true);
    engine().sound().SetPaused(true);
    engine().RequestLevelSwitch(Note("replaced"), Note("replaced"));
    // The later request replaces the earlier one completely, so neither "replaced" is ever noted.
    engine().RequestLevelSwitch(leave, enter);
  });
  // The first step fires the timer, which merely makes the request; the switch itself belongs to
  // the second step.
  Wait();
  EXPECT_THAT(notes_, IsEmpty());
  Wait();
  EXPECT_THAT(notes_, ElementsAre("leave", "enter", "complete"));
  EXPECT_FALSE(engine().scene().level_paused());
  EXPECT_FALSE(fake_.mixer.paused);
  EXPECT_EQ(fake_.mixer.stop_alls, 1);
}

TEST_F(EngineLoopTest, ASwitchRequestedByAClickStillShowsOneFrameFirst) {
  AddButton([&] {
    // The frame drawn by hand below is the first. The old level is left only after another has
    // been drawn since the click.
    engine().RequestLevelSwitch([&] { EXPECT_EQ(fake_.graphics.frames, 2); }, Note("enter"));
  });
  engine().Draw();
  engine().Deliver(PointerMove{kFieldCentre});
  engine().Deliver(PointerPress{});
  Wait();
  EXPECT_THAT(notes_, ElementsAre("enter"));
}

TEST_F(EngineLoopTest, ClicksDuringASwitchReachNeitherLevelButThePointerIsFollowed) {
  AddButton(Note("old"));
  engine().RequestLevelSwitch({}, [&] { AddButton(Note("new")); });
  engine().Deliver(PointerMove{kFieldCentre});
  // The switch is pending, so this press must not reach the old button, and the injected one must
  // not be kept for the new button either.
  engine().Deliver(PointerPress{});
  engine().Inject(PointerPress{});
  Wait(0.1);
  EXPECT_THAT(notes_, IsEmpty());
  EXPECT_EQ(engine().pointer().pos(), kFieldCentre);
}

// Both fall due in the same step, and the press is handled first although the timer was set before
// the input arrived.
TEST_F(EngineLoopTest, InjectedInputComesBeforeTheTimeOfTheNextStep) {
  AddButton(Note("press"));
  After(0, Note("timer"));
  engine().Inject(PointerMove{kFieldCentre});
  engine().Inject(PointerPress{});
  EXPECT_THAT(notes_, IsEmpty());
  Wait();
  EXPECT_THAT(notes_, ElementsAre("press", "timer"));
}

TEST_F(EngineLoopTest, AThrowingCallbackIsReportedOnceAndTheGameGoesOn) {
  On<ScriptError>([&](ScriptError& error) {
    notes_.push_back(error.what);
    // The listener of the error report fails too. That must not lead to a report about the report,
    // or the two would call each other without end.
    throw std::runtime_error("in the report");
  });
  After(0, [] { throw std::runtime_error("in a timer"); });
  Wait();
  AddButton([] { throw std::runtime_error("in a click"); });
  engine().Deliver(PointerMove{kFieldCentre});
  engine().Deliver(PointerPress{});
  After(0, Note("alive"));
  Wait();
  EXPECT_THAT(notes_, ElementsAre("in a timer", "in a click", "alive"));
  // The failure inside the listener is not lost: it is listed with the others, and once although
  // it happened twice.
  EXPECT_THAT(UnknownNamesSeen(), ElementsAre("in a click", "in a timer", "in the report"));
}

TEST_F(EngineLoopTest, BadContentEndsTheRun) {
  // Other exceptions are reported and survived, as above, but ContentError passes out of the step.
  // The loading state must be cleared on that way out as well.
  engine().RequestLevelSwitch({}, [] { throw ContentError("room.xml:3: bad"); });
  EXPECT_THROW(Wait(), ContentError);
  EXPECT_FALSE(engine().IsLevelLoading());
}

TEST_F(EngineLoopTest, WithoutTheFocusTimeAndSoundStandStill) {
  NoteFocusMessages();
  After(0.5, Note("timer"));
  engine().SetFocused(false);
  // Losing the focus a second time changes nothing, so there is a single "show".
  engine().SetFocused(false);
  // The game lifts its own pause, but the lost focus holds the sound by itself until the focus
  // returns.
  engine().sound().SetPaused(false);
  Wait(1);
  EXPECT_EQ(engine().time(), 0);
  EXPECT_TRUE(fake_.mixer.paused);
  engine().SetFocused(true);
  Wait(1);
  EXPECT_FALSE(fake_.mixer.paused);
  EXPECT_THAT(notes_, ElementsAre("show", "hide", "unpaused", "timer"));
}

TEST_F(EngineLoopTest, APhoneAlsoGoesToTheBackground) {
  options_.platform = PlatformName::kAndroid;
  NoteFocusMessages();
  engine().SetFocused(false);
  engine().SetFocused(true);
  // The two pairs nest: the pause is shown before the application is paused, and resuming comes
  // before the pause is hidden.
  EXPECT_THAT(notes_, ElementsAre("show", "paused", "resumed", "hide", "unpaused"));
}

TEST_F(EngineLoopTest, TestModeTakesMoreStepsAndNeedsNoFocus) {
  // Restarts its own timer with no delay, so it fires once in each step and the notes count the
  // steps.
  Callback tick = [&] {
    notes_.push_back("tick");
    Obj("timer").StartTimer(0, tick);
  };
  After(0, tick);
  engine().SetFocused(false);
  engine().StartTestMode(2.5);
  // One second at a speed of 2.5 makes 2.5 seconds of game time, taken in three steps instead of a
  // single long one.
  engine().Step(1);
  EXPECT_DOUBLE_EQ(engine().time(), 2.5);
  EXPECT_EQ(notes_.size(), 3);
  engine().StopTestMode();
  // Out of test mode the missing focus counts again, and time stands still.
  engine().Step(1);
  EXPECT_DOUBLE_EQ(engine().time(), 2.5);
}

TEST_F(EngineLoopTest, ScreenshotsGetNamesOfTheirOwn) {
  // The folder does not exist yet; saving the first screenshot has to create it.
  options_.data_folder = data_.PathOf("not/yet");
  On<ScreenshotSaved>(
      [&](ScreenshotSaved& saved) { notes_.push_back(saved.ok ? saved.file : ""); });
  for (int shot = 0; shot < 2; ++shot) {
    engine().RequestScreenshot();
    Wait(0.1);
  }
  EXPECT_THAT(notes_, ElementsAre(data_.PathOf("not/yet/screenshot_1.png"),
                                  data_.PathOf("not/yet/screenshot_2.png")));
  EXPECT_EQ(data_.Read("not/yet/screenshot_2.png"), "frame 1");
}

TEST_F(EngineLoopTest, ClosesOnceAndKeepsAFailingStatus) {
  On<ApplicationClosing>(Note("closing"));
  engine().Quit(1);
  // A plain Quit after a failing one must not turn the exit status back into success.
  engine().Quit();
  engine().Close();
  engine().Close();
  EXPECT_TRUE(engine().is_quitting());
  EXPECT_EQ(engine().exit_status(), 1);
  EXPECT_THAT(notes_, ElementsAre("closing"));
}

}  // namespace
}  // namespace wh
