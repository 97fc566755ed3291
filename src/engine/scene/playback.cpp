/*
 * Moves one playing node on by a step and tells whether it reached its end. A timer only counts
 * seconds; other kinds are reduced to a Reel, against which `props.frame` is advanced, then
 * wrapped or held at the end before the node is posed. Loops and IsAtLastFrame build the same
 * Reel, so they agree with the stepping.
 */
#include "engine/scene/playback.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/clips.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/videos.h"

namespace wh {
namespace {

// The run of frames that a node plays, wherever they come from.
struct Reel {
  double frames = 0;
  double rate = kFramesPerSecond;
  bool loop = false;
};

Reel ReelOf(Scene& scene, Node& node) {
  Reel reel{.loop = node.props.loop};
  if (node.kind == Kind::kVideo) {
    const VideoSource& source = scene.VideoOf(node);
    reel.rate = source.frames_per_second();
    reel.frames = DurationOf(source) * reel.rate;
    // A stream keeps its own length even when the node has a clip, whose frames count only without
    // one.
    if (source.stream) return reel;
  }
  if (const Clip* clip = node.clip()) {
    reel.frames = clip->frames;
    reel.loop = reel.loop || clip->loop;
  }
  return reel;
}

bool AdvanceTimer(Properties& timer, double seconds) {
  if (timer.endless) {
    timer.time += seconds;
    return false;
  }
  timer.time -= seconds;
  if (timer.time > kTimeSlack) return false;
  timer.time = 0;
  return true;
}

bool AdvanceFrames(Scene& scene, Node& node, double seconds, std::optional<double> since_pose) {
  const Reel reel = ReelOf(scene, node);
  double& frame = node.props.frame;
  frame += seconds * reel.rate;
  const bool at_end = frame >= reel.frames - kTimeSlack;
  if (at_end) {
    const bool wraps = reel.loop && reel.frames > 0;
    // Of 60 frames, 61.5 wraps to 1.5. A frame within the slack below the end is first raised to
    // 60, so that it wraps to 0 and does not end again in the next step.
    frame = wraps ? std::fmod(std::max(frame, reel.frames), reel.frames) : reel.frames;
  }
  NoteFrameShape(node);
  // Most of a level's idle loops lie in rooms that are not on the screen.
  if (!reel.loop) {
    PoseClip(scene, node);
  } else if (since_pose && node.IsUnderRoot(scene.root())) {
    // At 30 frames per second, a loop at frame 10 that is 0.01 seconds past the moment is posed at
    // 9.7.
    PoseClipAt(scene, node, frame - *since_pose * reel.rate);
  }
  return at_end;
}

}  // namespace

bool AdvancePlayback(Scene& scene, Node& node, double seconds, std::optional<double> since_pose) {
  return node.kind == Kind::kTimer ? AdvanceTimer(node.props, seconds)
                                   : AdvanceFrames(scene, node, seconds, since_pose);
}

bool Loops(Scene& scene, Node& node) {
  return node.kind != Kind::kTimer && ReelOf(scene, node).loop;
}

bool IsAtLastFrame(Scene& scene, Node& node) {
  // Frame 0 never counts, so a node without frames is not taken for a finished one.
  return node.props.frame > 0 && node.props.frame >= ReelOf(scene, node).frames - kTimeSlack;
}

}  // namespace wh
