// What an object does over time: tracks, clips, videos and timers.

#include <algorithm>
#include <utility>

#include "engine/scene/clips.h"
#include "engine/scene/node.h"
#include "engine/scene/object.h"
#include "engine/scene/playback.h"
#include "engine/scene/scene.h"
#include "engine/scene/timeline.h"

namespace wh {
namespace {

// ValueAt takes the ease of the later key, so the first key's kLinear has no effect. With 0
// seconds both keys sit at time 0, and ValueAt gives `to` from that time on.
template <typename Value>
Keys Between(Value from, Value to, double seconds, Ease ease) {
  return {{0, kLinear, from}, {seconds, ease, to}};
}

}  // namespace

Object::Self Object::StartTrack(PropertyTrack track) const {
  if (Node* node = FindToWrite()) {
    ++node->moves;
    scene_->timeline_->StartTrack(*node, std::move(track));
  }
  return *this;
}

Object::Self Object::Animate(Prop prop, Keys keys, Callback done) const {
  return StartTrack({.prop = prop, .keys = std::move(keys), .done = std::move(done)});
}

Object::Self Object::AnimateLoop(Prop prop, Keys keys) const {
  return StartTrack({.prop = prop, .keys = std::move(keys), .loop = true});
}

Object::Self Object::StopAnimation(Prop prop) const {
  if (Node* node = FindToWrite()) {
    // The callback lives in the track, so erasing the track drops it uncalled, and the property
    // stays at its present value.
    std::erase_if(node->tracks, [&](const PropertyTrack& track) { return track.prop == prop; });
  }
  return *this;
}

Object::Self Object::StopAnimations() const {
  if (Node* node = FindToWrite()) node->tracks.clear();
  return *this;
}

bool Object::IsAnimating(Prop prop) const {
  const Node* node = Find();
  return node && std::ranges::count(node->tracks, prop, &PropertyTrack::prop) > 0;
}

Object::Self Object::FadeTo(double alpha, double seconds, Ease ease, Callback done) const {
  return Animate(Prop::kAlpha, Between(props().alpha, alpha, seconds, ease), std::move(done));
}

Object::Self Object::MoveTo(Vec2 pos, double seconds, Ease ease, Callback done) const {
  return Animate(Prop::kPos, Between(props().pos, pos, seconds, ease), std::move(done));
}

Object::Self Object::ScaleTo(double scale, double seconds, Ease ease, Callback done) const {
  return Animate(Prop::kScale, Between(props().scale, {scale, scale}, seconds, ease),
                 std::move(done));
}

Object::Self Object::TurnTo(double angle, double seconds, Ease ease, Callback done) const {
  return Animate(Prop::kAngle, Between(props().angle, angle, seconds, ease), std::move(done));
}

std::string Object::clip() const { return props().clip; }
double Object::frame() const { return props().frame; }
bool Object::playing() const { return props().playing; }

Object::Self Object::SetClip(std::string_view clip) const {
  Node* node = FindToWrite();
  if (!node) return *this;
  // Read before the name is written, to compare with the new clip below. ForgetClip must follow
  // the write, or clip() would return the kept answer and the frame would not be rewound.
  const Clip* old = node->clip();
  node->props.clip = clip;
  node->ForgetClip();
  scene_->CheckClip(*node);
  return SetFrame(node->clip() == old ? node->props.frame : 0);
}

Object::Self Object::SetFrame(double frame) const {
  if (Node* node = FindToWrite()) {
    node->end_due = false;
    ApplyValue(*scene_, *node, Prop::kFrame, {frame});
  }
  return *this;
}

Object::Self Object::SetPlaying(bool on) const {
  Node* node = FindToWrite();
  if (!node || node->props.playing == on) return *this;
  if (on) {
    // One that was paused with its end still to be reported has not finished yet.
    if (!node->end_due && IsAtLastFrame(*scene_, *node)) {
      node->props.frame = 0;
      NoteFrameShape(*node);
    }
    PoseClip(*scene_, *node);
    scene_->timeline_->StartPlaying(*node);
  } else {
    node->props.playing = false;
  }
  return *this;
}

Object::Self Object::Play(Callback done) const {
  if (done) On(Trigger::kEnd, std::move(done));
  // SetPlaying returns early if the switch is already on, so it goes off first. SetFrame clears an
  // end not yet reported, which lets the last call see a finished object and rewind it to 0; one
  // stopped midway keeps its frame.
  return SetPlaying(false).SetFrame(frame()).SetPlaying(true);
}

Object::Self Object::PlayClip(std::string_view clip, Callback done) const {
  // Stop comes first because it clears the end callback, which Play may then set anew. SetFrame(0)
  // is needed because SetClip keeps the frame when the clip is the same.
  return Stop().SetClip(clip).SetFrame(0).Play(std::move(done));
}

Object::Self Object::Stop() const {
  Node* node = FindToWrite();
  if (!node) return *this;
  // Only a video goes back to frame 0 here; a clip keeps its frame and a timer its time. Clearing
  // `end_due` withdraws an end that was reached but not yet reported.
  node->props.playing = false;
  node->end_due = false;
  if (node->kind == Kind::kVideo) SetFrame(0);
  return On(Trigger::kEnd, {});
}

double Object::time() const { return props().time; }

Object::Self Object::SetTime(double seconds) const {
  if (Node* node = FindToWrite()) {
    node->props.time = seconds;
    node->end_due = false;
  }
  return *this;
}

Object::Self Object::StartTimer(double seconds, Callback action) const {
  // The object may have served as a stopwatch, which leaves `endless` set. Stop must come before
  // Play, as it would otherwise clear the new action.
  if (Node* node = FindToWrite()) node->props.endless = false;
  return Stop().SetTime(seconds).Play(std::move(action));
}

Object::Self Object::StartStopwatch() const {
  if (Node* node = FindToWrite()) node->props.endless = true;
  return Stop().SetTime(0).Play();
}

}  // namespace wh
