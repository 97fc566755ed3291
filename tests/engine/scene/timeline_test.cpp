/*
 * Runs tracks, timers and stopwatches through scene steps and checks values, end times and the
 * order of callbacks. Most tests call scene().Step with one long step, so that several ends fall
 * into the same frame, where order and cancellation matter. Callbacks record themselves through
 * Note, and some change the scene while its ends are still being handled.
 */
#include <stdexcept>

#include "engine/scene/scene_fixture.h"

namespace wh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TimelineTest : public SceneFixture {
 protected:
  Object Timer(std::string name, std::string_view parent = kLevelRoot) {
    return Add(Kind::kTimer, std::move(name), {}, parent);
  }
};

TEST_F(TimelineTest, ASegmentTakesTheEaseOfItsEndKey) {
  // Values a quarter of the way from 0 to 100: easing in gives 0.25 squared, or 6.25, and easing
  // out gives 1 - 0.75 squared, or 43.75. Were the first key's ease used, each case would give
  // 43.75.
  const std::pair<Ease, double> cases[] = {
      {kLinear, 25}, {kEaseIn, 6.25}, {kEaseOut, 43.75}, {kEaseInOut, 15.625}};
  for (const auto& [ease, x] : cases) {
    const Object box = Box("box").Animate(Prop::kX, {{0, kEaseOut, 0}, {1, ease, 100}});
    scene().Step(0.25);
    EXPECT_DOUBLE_EQ(box.x(), x);
  }
}

TEST_F(TimelineTest, ATrackStartsAtOnceAndEndsExactlyEvenWhenHiddenAndDetached) {
  const Object box = Box("box").SetEnabled(false).Detach();
  box.Animate(Prop::kAlpha, {{0, kLinear, 0.1}, {0.5, kEaseInOut, 0.7}}, Note("done"));
  // The first key applies as soon as the track starts, before any step.
  EXPECT_EQ(box.alpha(), 0.1);
  Wait(0.5);
  EXPECT_EQ(box.alpha(), 0.7);
  EXPECT_FALSE(box.IsAnimating(Prop::kAlpha));
  Wait(1);
  EXPECT_THAT(calls_, ElementsAre("done"));
}

TEST_F(TimelineTest, ANumberServesForEveryComponent) {
  const Object box = Box("box").Animate(Prop::kScale, {{0, kLinear, 1}, {1, kLinear, 3}});
  scene().Step(0.5);
  EXPECT_EQ(box.scale(), Vec2(2, 2));
}

TEST_F(TimelineTest, ATrackOfNoLengthCallsBackInTheNextStep) {
  const Object box = Box("box").MoveTo({5, 6}, 0, kLinear, Note("done"));
  EXPECT_THAT(calls_, IsEmpty());
  // Even a step of no duration finishes the track, but starting it never calls back by itself.
  scene().Step(0);
  EXPECT_THAT(box.pos(), IsAt(5, 6));
  EXPECT_THAT(calls_, ElementsAre("done"));
}

// Posed 30 times a second, as a looping clip is, where a track played once moves in every step.
TEST_F(TimelineTest, ALoopingTrackGoesRoundInStepsOfAThirtiethOfASecond) {
  const Keys up = {{0, kLinear, 0}, {1, kLinear, 30}};
  const Object loop = Box("loop").AnimateLoop(Prop::kY, up);
  // 2.25 seconds leave a quarter of the third round, frame 7.5, which is posed as 7. Another 60th
  // of a second reaches 8.
  scene().Step(2.25);
  EXPECT_NEAR(loop.y(), 7, 1e-9);
  scene().Step(1.0 / 60);
  EXPECT_NEAR(loop.y(), 8, 1e-9);
  const Object once = Box("once").Animate(Prop::kY, up);
  scene().Step(0.25);
  EXPECT_NEAR(once.y(), 7.5, 1e-9);
}

// Between two of the moments a loop stands exactly as it stood, so that in steps of a 60th of a
// second it changes in every other one: a turned piece that differed in its last bits would be
// drawn again.
TEST_F(TimelineTest, ALoopingTrackStandsToTheBitBetweenTheMomentsItIsPosedAt) {
  const Object loop = Box("loop").AnimateLoop(
      Prop::kAngle, {{0, kEaseInOut, 0.0}, {0.7, kEaseInOut, 0.3}, {1.3, kEaseInOut, 0.0}});
  int changes = 0;
  bool changed_before = false;
  for (int frame = 0; frame < 240; ++frame) {
    const double before = loop.angle();
    scene().Step(1.0 / 60);
    const bool changed = loop.angle() != before;
    EXPECT_FALSE(changed && changed_before) << "frame " << frame;
    changes += changed;
    changed_before = changed;
  }
  // 240 steps make four seconds with 120 posing moments. The margin leaves room for moments at
  // which the angle happens not to change.
  EXPECT_GT(changes, 110);
}

TEST_F(TimelineTest, EndsOfOneFrameFireInStartOrder) {
  const Object a = Box("a").FadeTo(0, 0.9, kLinear, Note("replaced"));
  Timer("timer").StartTimer(0.8, Note("1"));
  Box("b").TurnTo(1, 0.1, kLinear, Note("2"));
  Add(Kind::kAnimation, "empty").Play(Note("3"));
  // The new fade replaces the first along with its callback and takes its place in the order from
  // this later start. It is due at 0.5 seconds, before the timer at 0.8, yet fires last, as start
  // order decides and not the time of the end.
  a.FadeTo(0, 0.5, kLinear, Note("4"));
  scene().Step(1);
  EXPECT_THAT(calls_, ElementsAre("1", "2", "3", "4"));
}

TEST_F(TimelineTest, ACallbackCanCancelOthersThatEndInTheSameFrame) {
  // Started before the rest, this timer fires first, while the others have reached their end in
  // the same step but have not called back. It even deletes itself while its own callback runs.
  Timer("first").StartTimer(1, [&] {
    Obj("stopped").StopAnimation(Prop::kAlpha);
    Obj("replaced").FadeTo(1, 1, kLinear, Note("new fade"));
    Obj("rearmed").StartTimer(1, Note("new action"));
    Obj("extended").SetTime(1);
    Obj("paused").SetPlaying(false);
    Obj("rebound").On(Trigger::kEnd, Note("new handler"));
    Obj("deleted").Delete();
    Obj("first").Delete();
  });
  for (const char* name : {"stopped", "replaced"}) Box(name).FadeTo(0, 1, kLinear, Note(name));
  for (const char* name : {"rearmed", "extended", "paused", "rebound", "deleted"}) {
    Timer(name).StartTimer(1, Note(name));
  }
  scene().Step(1);
  // Only "rebound" still ends in this frame, with its new handler; the others were stopped,
  // deleted or given more time.
  EXPECT_THAT(calls_, ElementsAre("new handler"));

  calls_.clear();
  Obj("paused").SetPlaying(true);
  scene().Step(1);
  // "extended" keeps its early start, the new fade and action count from the callback, and
  // "paused" comes last because it was resumed last.
  EXPECT_THAT(calls_, ElementsAre("extended", "new fade", "new action", "paused"));
}

TEST_F(TimelineTest, ACallbackCanClearTheScene) {
  Timer("first").StartTimer(0, [&] { scene().Clear(); });
  Timer("second").StartTimer(0, Note("second"));
  Wait(1);
  EXPECT_THAT(calls_, IsEmpty());
}

TEST_F(TimelineTest, ACallbackThatThrowsOnlyDelaysTheOthers) {
  Timer("first").StartTimer(0, [] { throw std::runtime_error("fault"); });
  Timer("second").StartTimer(0, Note("timer"));
  Box("box").FadeTo(0, 0, kLinear, Note("track"));
  EXPECT_THROW(scene().Step(1), std::runtime_error);
  // The exception leaves the step early, but the ends not yet handled stay due, and the next step
  // delivers them without repeating the first.
  scene().Step(0);
  EXPECT_THAT(calls_, ElementsAre("timer", "track"));
}

TEST_F(TimelineTest, ATimerThatRearmsItselfFiresOnceAFrameAndKeepsItsWholeTime) {
  const Object timer = Timer("timer");
  int fired = 0;
  // Named as a Callback so that the lambda can refer to itself, and captured by reference, so it
  // has to live as long as the timer may fire.
  Callback again = [&] {
    ++fired;
    timer.StartTimer(0.25, again);
  };
  timer.StartTimer(0, again);
  scene().Step(10);
  scene().Step(10);
  // Ten seconds would hold forty rounds of 0.25, but a timer armed during a step waits for the
  // next one, and the excess is not deducted from its new time.
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(timer.time(), 0.25);
}

TEST_F(TimelineTest, AStopwatchCountsUpAndCanBecomeATimerAgain) {
  // Becoming a stopwatch drops the timer's action, and being detached does not stop the count.
  const Object timer = Timer("timer").StartTimer(1, Note("dropped")).StartStopwatch().Detach();
  scene().Step(3);
  EXPECT_EQ(timer.time(), 3);
  timer.StartTimer(1, Note("fired"));
  scene().Step(1);
  EXPECT_THAT(calls_, ElementsAre("fired"));
  EXPECT_FALSE(timer.playing());
}

TEST_F(TimelineTest, AnInactiveAncestorPausesTimersButNotTracks) {
  const Object room = Box("room", {.active = false});
  Timer("timer", "room").StartTimer(1, Note("timer")).FadeTo(0, 1, kLinear, Note("track"));
  Wait(2);
  EXPECT_EQ(Obj("timer").time(), 1);
  room.SetActive(true);
  Wait(1);
  // The fade ended during the wait under the inactive room, so it comes first; the timer still had
  // its full second left.
  EXPECT_THAT(calls_, ElementsAre("track", "timer"));
}

TEST_F(TimelineTest, LevelPauseSparesTheInterface) {
  Timer("level").StartTimer(1, Note("level")).FadeTo(0, 1, kLinear, Note("track"));
  Timer("widget", kWidgetRoot).StartTimer(1, Note("widget"));
  scene().SetLevelPaused(true);
  Wait(2);
  // The level's pause holds tracks as well as timers, unlike an inactive ancestor.
  EXPECT_EQ(Obj("level").alpha(), 1);
  scene().SetLevelPaused(false);
  Wait(1);
  EXPECT_THAT(calls_, ElementsAre("widget", "level", "track"));
}

TEST_F(TimelineTest, ARestoredTimerRunsOnWithItsAction) {
  const Object timer = Timer("timer").StartTimer(1, Note("fired"));
  // Taken before Stop, the snapshot still carries the remaining second and the action.
  const Properties saved = *timer.Snapshot();
  timer.Stop();
  Wait(2);
  timer.Restore(saved);
  Wait(1);
  EXPECT_THAT(calls_, ElementsAre("fired"));
}

}  // namespace
}  // namespace wh
