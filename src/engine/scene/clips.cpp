/*
 * Writes keyed values into a node's properties and calls Rearranged where its layout is affected.
 * PoseClipAt works out each move of a clip at one frame and hands the value to ApplyValue. A frame
 * value leads from there back into PoseClip, so clips nested in clips are posed in the same pass.
 */
#include "engine/scene/clips.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace wh {

namespace {

// Tells the node when the value that it is given differs from what it had.
template <typename T>
void Place(Node& node, T& field, T value) {
  // Compared before the store, since afterwards the two would no longer differ.
  if (field != value) node.Rearranged();
  field = value;
}

}  // namespace

void ApplyValue(Scene& scene, Node& node, Prop prop, const Key::Value& value) {
  Properties& props = node.props;
  switch (prop) {
    case Prop::kX: Place(node, props.pos.x, value[0]); break;
    case Prop::kY: Place(node, props.pos.y, value[0]); break;
    case Prop::kPos: Place(node, props.pos, {value[0], value[1]}); break;
    case Prop::kScaleX: Place(node, props.scale.x, value[0]); break;
    case Prop::kScaleY: Place(node, props.scale.y, value[0]); break;
    case Prop::kScale: Place(node, props.scale, {value[0], value[1]}); break;
    case Prop::kAngle: Place(node, props.angle, value[0]); break;
    case Prop::kAlpha: node.SetAlpha(value[0]); break;
    case Prop::kColor: props.color = {value[0], value[1], value[2]}; break;
    case Prop::kFrame:
      props.frame = std::max(0.0, value[0]);
      NoteFrameShape(node);
      PoseClip(scene, node);
      break;
    case Prop::kCrop:
      Place(node, props.crop, std::optional(Rect{value[0], value[1], value[2], value[3]}));
      break;
  }
}

void NoteFrameShape(Node& node) {
  // Only a video file's frames, drawn at their own size, can change the node's shape.
  if (node.kind == Kind::kVideo && !node.props.size && node.video && node.video->stream) {
    node.Rearranged();
  }
}

const Clip* ClipOf(const Properties& props) {
  if (!props.clips) return nullptr;
  for (const Clip& clip : *props.clips) {
    if (props.clip.empty() || clip.name == props.clip) return &clip;
  }
  return nullptr;
}

void PoseClip(Scene& scene, Node& node) { PoseClipAt(scene, node, node.props.frame); }

void PoseClipAt(Scene& scene, Node& node, double at) {
  const Clip* clip = node.clip();
  if (!clip) return;
  // Limits the pose alone: in a clip of 40 frames, 55 gives the pose at 40 while props.frame stays
  // 55.
  const double frame = std::clamp(at, 0.0, clip->frames);
  for (const Clip::Move& move : clip->moves) {
    Node* moved = scene.Find(move.object);
    // A clip may name objects that are gone or lie elsewhere in the scene; those moves are skipped
    // and the others still apply.
    if (!moved || !moved->IsInside(node) || move.keys.empty()) continue;
    // Keying the node's own frame would lead through ApplyValue back into this same clip, without
    // end.
    if (moved == &node && move.prop == Prop::kFrame) continue;
    ApplyValue(scene, *moved, move.prop, ValueAt(move.keys, frame));
  }
}

}  // namespace wh
