/*
 * Plays clips and videos on a chest whose lid shows the current frame as its position, so a pose
 * can be read as elapsed time. Wait runs the engine, while scene().Step advances the scene alone
 * by an exact amount, which the tests of loop timing rely on. The video tests measure how long
 * playback lasts instead, and tell from the length which source was played. Callbacks leave their
 * names in the list inherited from the fixture.
 */
#include <functional>

#include "engine/scene/scene_fixture.h"

namespace wh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlaybackTest : public SceneFixture {
 protected:
  // Both clips last a second. "open" moves the lid's x with the frame, "idle" its y.
  Object WithClips(Kind kind, Properties properties = {}) {
    // Clips run at 30 frames a second, so half a second puts the lid at 15 on the clip's axis.
    const Keys with_frame = {{0, kLinear, 0}, {30, kLinear, 30}};
    properties.clips = std::make_shared<std::vector<Clip>>(std::vector<Clip>{
        {.name = "open", .moves = {{"lid", Prop::kX, with_frame}}},
        {.name = "idle", .loop = true, .moves = {{"lid", Prop::kY, with_frame}}}});
    const Object chest = Add(kind, "chest", std::move(properties));
    Box("lid", {}, "chest");
    return chest;
  }

  Vec2 lid() { return Obj("lid").pos(); }

  // Plays the video to its end.
  double SecondsOf(const Object& video) {
    const double start = engine().time();
    video.Play(Note("ended"));
    // The limit of 600 makes a video that never ends fail the test instead of hanging it. The list
    // must be empty on entry, or the loop would not run at all.
    for (int frame = 0; frame < 600 && calls_.empty(); ++frame) Wait();
    calls_.clear();
    return engine().time() - start;
  }
};

TEST_F(PlaybackTest, SettingAClipOrFramePosesAndStartsNothing) {
  // Frame 10 survives the naming of "open", whereas the later switch to "idle" goes back to 0.
  const Object chest = WithClips(Kind::kAnimation).SetFrame(10).SetClip("open");
  Wait(1);
  EXPECT_THAT(lid(), IsAt(10, 0));
  // Beyond the end the clip holds its last pose, that of frame 30.
  chest.SetFrame(1000);
  EXPECT_THAT(lid(), IsAt(30, 0));
  EXPECT_EQ(chest.SetClip("idle").frame(), 0);
}

TEST_F(PlaybackTest, AFinishedClipReplaysAndEachCallbackFiresOnce) {
  const Object chest = WithClips(Kind::kAnimation, {.active = false}).Play(Note("first"));
  Wait(1);
  EXPECT_THAT(lid(), IsAt(30, 0));
  EXPECT_FALSE(chest.playing());
  chest.Play();
  Wait(1);
  chest.On(Trigger::kEnd, Note("third")).Play();
  Wait(0.5);
  // At 15 after half a second, the replay began from frame 0 and not from the end.
  EXPECT_THAT(lid(), IsAt(15, 0));
  Wait(0.5);
  EXPECT_THAT(calls_, ElementsAre("first", "third"));
}

TEST_F(PlaybackTest, PausingKeepsTheCallbackAndStoppingDropsIt) {
  const Object chest = WithClips(Kind::kAnimation).Play(Note("kept"));
  Wait(0.5);
  chest.SetPlaying(false);
  Wait(2);
  // Half a second before the pause and half a second after it make up the clip's one second; the
  // two seconds between do not count.
  chest.SetPlaying(true);
  Wait(0.5);
  // Stop discards the callback, so the Play that follows runs to the end silently.
  chest.Play(Note("dropped")).Stop().Play();
  Wait(2);
  EXPECT_THAT(calls_, ElementsAre("kept"));
}

TEST_F(PlaybackTest, AnEndCallbackCanStartALoopWhichCallsBackAtItsFirstWrap) {
  const Object chest = WithClips(Kind::kAnimation);
  chest.PlayClip("open", [&] { chest.PlayClip("idle", Note("wrapped")); });
  // "open" takes the first second, which leaves 3.5 for the loop: it wraps three times, calls back
  // only at the first, and stands at frame 15. The lid's x stays at 30 because "idle" moves only
  // y.
  Wait(4.5);
  EXPECT_THAT(lid(), IsAt(30, 15));
  EXPECT_THAT(calls_, ElementsAre("wrapped"));
}

TEST_F(PlaybackTest, ALoopOffTheScreenKeepsTimeWithoutPosing) {
  const Object chest = WithClips(Kind::kAnimation, {.clip = "idle", .playing = true}).Detach();
  scene().Step(0.25);
  EXPECT_THAT(lid(), IsAt(0, 0));
  chest.AttachTo(kLevelRoot);
  scene().Step(0.25);
  // Frame 15 is half a second in, so the quarter spent detached was counted although the lid did
  // not move.
  EXPECT_THAT(lid(), IsAt(0, 15));
}

// Whatever moves the loop or one of its holders on or off the screen counts at once.
TEST_F(PlaybackTest, ALoopPosesExactlyWhileItHangsUnderTheRoot) {
  struct Case {
    const char* change;
    bool starts_shown;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"its holder is attached", false, [this] { Obj("holder").AttachTo(kLevelRoot); }},
      {"its holder's holder is attached", false,
       [this] {
         // The outer box is detached first, so joining it does not yet bring the loop under the
         // root; only the last call does.
         Box("outer").Detach();
         Obj("holder").AttachTo("outer");
         Obj("outer").AttachTo(kLevelRoot);
       }},
      {"its holder is detached", true, [this] { Obj("holder").Detach(); }},
      {"it moves to a detached holder", true,
       [this] { Obj("chest").AttachTo(Box("shelf").Detach().name()); }},
      {"its holder moves into a detached one", true,
       [this] { Obj("holder").AttachTo(Box("attic").Detach().name()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    scene().Clear();
    Box("holder");
    if (!c.starts_shown) Obj("holder").Detach();
    WithClips(Kind::kAnimation, {.clip = "idle", .playing = true}).AttachTo("holder");
    scene().Step(0.25);
    // A quarter second is frame 7.5, and a loop is posed at whole thirtieths, hence 7. A loop
    // taken off the screen keeps that pose, while one brought on shows frame 15 after the second
    // step.
    EXPECT_THAT(lid(), IsAt(0, c.starts_shown ? 7 : 0));
    c.make();
    scene().Step(0.25);
    EXPECT_THAT(lid(), IsAt(0, c.starts_shown ? 7 : 15));
  }
}

// An idle loop, whether its clip or the animation loops, is posed 30 times a second, at the same
// moments as every other, and so shows each pose for two frames of a screen that draws 60 a
// second; a clip played once moves in every one.
TEST_F(PlaybackTest, LoopsArePosedTogetherThirtyTimesASecondAndAClipPlayedOnceBetween) {
  const Object idle = WithClips(Kind::kAnimation, {.clip = "idle", .playing = true});
  scene().Step(0.25);
  EXPECT_THAT(lid(), IsAt(0, 7));
  scene().Step(1.0 / 60);
  EXPECT_THAT(lid(), IsAt(0, 8));
  idle.PlayClip("open");
  scene().Step(0.25);
  // The clip played once is posed at exactly 7.5, without rounding, and the lid's y keeps what the
  // loop last gave it.
  EXPECT_THAT(lid(), IsAt(7.5, 8));

  // Started between two of those moments, half a frame before the next, it is posed there and
  // then, half a frame in, and stands so until the one after.
  scene().Clear();
  // The steps so far add up to 15.5 frames. The next three end at 16, 16.5 and 17, so the loop is
  // posed half a frame in, left alone, then posed at 1.5.
  WithClips(Kind::kAnimation, {.clip = "open", .playing = true, .loop = true});
  for (const double x : {0.5, 0.5, 1.5}) {
    scene().Step(1.0 / 60);
    EXPECT_THAT(lid(), IsAt(x, 0));
  }
}

// What a playing node plays is looked up again whenever its clip or its clips change.
TEST_F(PlaybackTest, APlayingNodeFollowsAChangeOfItsClip) {
  // The last key's value equals the clip's length, so the lid's x still reads as the frame; 60
  // frames last two seconds.
  const auto opening = [](double frames) {
    return std::make_shared<std::vector<Clip>>(std::vector<Clip>{
        {.name = "open",
         .frames = frames,
         .moves = {{"lid", Prop::kX, {{0, kLinear, 0}, {frames, kLinear, frames}}}}}});
  };
  struct Case {
    const char* change;
    std::function<void(const Object&)> make;
    Vec2 lid_half_a_second_later;
    bool playing_a_second_after_that;
  };
  // The last check comes 1.5 seconds after the change, when a clip of one second has ended and one
  // of two seconds still plays. The lid's y stays at 15 from "idle", except under the clone, which
  // gets a new lid.
  const Case cases[] = {
      {"another clip is set", [](const Object& chest) { chest.SetClip("open"); }, {15, 15}, false},
      {"another clip is restored",
       [](const Object& chest) {
         Properties props = *chest.Snapshot();
         props.clip = "open";
         props.frame = 0;
         chest.Restore(props);
       },
       {15, 15},
       false},
      {"other clips are restored",
       [&](const Object& chest) {
         Properties props = *chest.Snapshot();
         props.clips = opening(60);
         props.clip = "open";
         props.frame = 0;
         chest.Restore(props);
       },
       {15, 15},
       true},
      {"a clone with other clips takes the name",
       [&](const Object& chest) {
         Properties props = *chest.Snapshot();
         props.clips = opening(60);
         props.clip.clear();
         props.frame = 0;
         scene().Create(Kind::kAnimation, "chest", props).AttachTo(kLevelRoot);
         Box("lid", {}, "chest");
       },
       {15, 0},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    scene().Clear();
    const Object chest = WithClips(Kind::kAnimation, {.clip = "idle", .playing = true});
    Wait(0.5);
    c.make(chest);
    Wait(0.5);
    EXPECT_THAT(lid(), IsAt(c.lid_half_a_second_later.x, c.lid_half_a_second_later.y));
    Wait(1);
    EXPECT_EQ(chest.playing(), c.playing_a_second_after_that);
  }
}

TEST_F(PlaybackTest, AClipLetsGoOfAnObjectThatHasLeftIt) {
  WithClips(Kind::kAnimation).Play(Note("done"));
  // Outside the chest the lid is no longer posed, and even deleting it does not keep the clip from
  // ending on time.
  Obj("lid").AttachTo(kLevelRoot);
  Wait(0.5);
  EXPECT_THAT(lid(), IsAt(0, 0));
  Obj("lid").Delete();
  Wait(0.5);
  EXPECT_THAT(calls_, ElementsAre("done"));
}

TEST_F(PlaybackTest, AFrameTrackPosesTheClip) {
  // Half way from 30 to 10 is frame 20; the track alone poses the clip, without a call to Play.
  WithClips(Kind::kVideo).Animate(Prop::kFrame, {{0, kLinear, 30}, {1, kLinear, 10}});
  Wait(0.5);
  EXPECT_THAT(lid(), IsAt(20, 0));
}

TEST_F(PlaybackTest, AVideoPlaysItsFileElseItsClipsElseItsStoryboard) {
  const char* storyboard = R"(<storyboard><shot seconds="3" pic="assets/still"/></storyboard>)";
  WritePicture("assets/still", {10, 10});
  WriteAsset("assets/real.webm", "film");
  WriteAsset("assets/real.xml", storyboard);
  WriteAsset("assets/drawn.xml", storyboard);

  // This path has both a film and a storyboard, and the chest has clips of one second. The
  // storyboard lasts three seconds, so each measured length points to one source.
  const Object with_clips = WithClips(Kind::kVideo, {.picture = "assets/real"});
  EXPECT_NEAR(SecondsOf(with_clips), FakeGraphics::kVideoSeconds, 1e-6);
  EXPECT_NEAR(SecondsOf(with_clips.SetPicture("assets/drawn")), 1, 1e-6);
  EXPECT_NEAR(SecondsOf(Add(Kind::kVideo, "plain", {.picture = "assets/drawn"})), 3, 1e-6);
  EXPECT_THAT(UnknownNamesSeen(), IsEmpty());
}

TEST_F(PlaybackTest, AVideoThatCannotPlayStillEnds) {
  WriteAsset("assets/torn.mp4", "broken");
  WriteAsset("assets/garbled.xml", "<storyboard");
  // The torn file comes twice to show that its fault is logged only once. Each video still calls
  // back after a single frame, so whatever waits for its end goes on.
  for (const char* path : {"assets/torn", "assets/garbled", "assets/missing", "assets/torn"}) {
    EXPECT_NEAR(SecondsOf(Add(Kind::kVideo, "video", {.picture = path})), kFrameSeconds, 1e-6);
  }
  EXPECT_EQ(CountLogged("torn.mp4"), 1);
  EXPECT_EQ(CountLogged("garbled.xml"), 1);
  EXPECT_THAT(UnknownNamesSeen(), ElementsAre("assets/missing"));
}

TEST_F(PlaybackTest, AVideoWaitsWhileInactiveAndRewindsWhenItsPathIsSet) {
  WriteAsset("assets/real.ogv", "film");
  const Object video = Add(Kind::kVideo, "video", {.picture = "assets/real"}).Play();
  Wait(1);
  video.SetActive(false);
  Wait(5);
  // One second's worth of frames: the five inactive seconds added none. Setting the same path
  // again still rewinds.
  EXPECT_NEAR(video.frame(), FakeGraphics::kVideoFramesPerSecond, 1e-6);
  EXPECT_EQ(video.SetPicture("assets/real").frame(), 0);
}

}  // namespace
}  // namespace wh
