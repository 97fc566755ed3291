#include "engine/scene/timeline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/clips.h"
#include "engine/scene/playback.h"
#include "engine/scene/scene.h"

namespace wh {
namespace {

// Particles are only for the eye, and are stepped where they are drawn.
bool IsPlaying(const Node& node) { return node.props.playing && node.kind != Kind::kParticles; }

bool IsPausedByInactivity(const Node& node) {
  if (node.kind != Kind::kTimer && node.kind != Kind::kVideo) return false;
  for (const Node* above = &node; above; above = above->parent()) {
    if (!above->props.active) return true;
  }
  return false;
}

// True when the track has ended.
bool AdvanceTrack(Scene& scene, Node& node, PropertyTrack& track, double seconds,
                  std::optional<double> since_pose) {
  if (track.keys.empty()) return !track.loop;
  const double length = track.keys.back().time;
  track.time += seconds;
  if (track.loop && length > 0) track.time = std::fmod(track.time, length);
  const bool ended = !track.loop && track.time >= length - kTimeSlack;
  if (!track.loop) {
    ApplyValue(scene, node, track.prop,
               ended ? track.keys.back().value : ValueAt(track.keys, track.time));
  } else if (since_pose) {
    // A loop's last pose is its first, so one that has just gone round stands at its start.
    ApplyValue(scene, node, track.prop,
               ValueAt(track.keys, std::max(0.0, track.time - *since_pose)));
  }
  return ended;
}

}  // namespace

void Timeline::StartTrack(Node& node, PropertyTrack track) {
  std::erase_if(node.tracks, [&](const PropertyTrack& old) { return old.prop == track.prop; });
  if (!track.keys.empty()) ApplyValue(scene_, node, track.prop, track.keys.front().value);
  track.start_order = ++starts_;
  node.tracks.push_back(std::move(track));
  Enlist(node);
}

void Timeline::StartPlaying(Node& node) {
  node.props.playing = true;
  node.start_order = ++starts_;
  Enlist(node);
}

void Timeline::Step(double seconds) {
  clock_ += seconds;
  // Counted, not compared: a sum of many steps strays from the moments by more than any slack.
  // Between those moments loops are left as they are, to the bit, so that nothing changes there.
  std::optional<double> since_pose;
  const auto moment = static_cast<int64_t>(std::floor(clock_ * kLoopPosesPerSecond + kTimeSlack));
  if (moment != last_moment_) {
    since_pose = std::clamp(clock_ - moment / kLoopPosesPerSecond, 0.0, seconds);
    last_moment_ = moment;
  }
  std::vector<End> ends;
  // Nothing that moving a node does can end, start or delete another, so one pass over the list
  // both drops what has become idle and moves the rest.
  const Node* paused = level_paused_ ? scene_.Find(kLevelRoot) : nullptr;
  std::erase_if(running_, [&](const NodeRef& ref) {
    Node* node = ref.get();
    if (!node) return true;
    node->on_timeline = IsPlaying(*node) || !node->tracks.empty();
    if (!node->on_timeline) return true;
    if (!paused || !node->IsInside(*paused)) Advance(*node, seconds, since_pose, ends);
    return false;
  });
  std::sort(ends.begin(), ends.end(),
            [](const End& a, const End& b) { return a.start_order < b.start_order; });
  for (const End& end : ends) Finish(end);
}

double Timeline::last_pose_time() const {
  return static_cast<double>(last_moment_) / kLoopPosesPerSecond;
}

void Timeline::Enlist(Node& node) {
  if (!std::exchange(node.on_timeline, true)) running_.emplace_back(&node);
}

bool Timeline::IsPausedWithLevel(const Node& node) const {
  if (!level_paused_) return false;
  const Node* level = scene_.Find(kLevelRoot);
  return level && node.IsInside(*level);
}

void Timeline::Advance(Node& node, double seconds, std::optional<double> since_pose,
                       std::vector<End>& ends) {
  if (IsPlaying(node) && !IsPausedByInactivity(node)) {
    if (AdvancePlayback(scene_, node, seconds, since_pose)) node.end_due = true;
    if (node.end_due) ends.push_back({node.start_order, &node});
  }
  for (PropertyTrack& track : node.tracks) {
    if (AdvanceTrack(scene_, node, track, seconds, since_pose)) {
      ends.push_back({track.start_order, &node});
    }
  }
}

void Timeline::Finish(const End& end) {
  Node* node = end.node.get();
  if (!node || IsPausedWithLevel(*node)) return;

  const auto track = std::ranges::find(node->tracks, end.start_order, &PropertyTrack::start_order);
  if (track != node->tracks.end()) {
    Callback done = std::move(track->done);
    node->tracks.erase(track);
    Run(std::move(done));
  } else if (node->start_order == end.start_order && node->end_due && node->props.playing &&
             !IsPausedByInactivity(*node)) {
    node->end_due = false;
    node->props.playing = Loops(scene_, *node);
    Run(std::exchange(node->props.handler(Trigger::kEnd), {}));
  }
}

}  // namespace wh
