#include "engine/scene/clips.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace wh {

void ApplyValue(Scene& scene, Node& node, Prop prop, const Key::Value& value) {
  Properties& props = node.props;
  switch (prop) {
    case Prop::kX: props.pos.x = value[0]; break;
    case Prop::kY: props.pos.y = value[0]; break;
    case Prop::kPos: props.pos = {value[0], value[1]}; break;
    case Prop::kScaleX: props.scale.x = value[0]; break;
    case Prop::kScaleY: props.scale.y = value[0]; break;
    case Prop::kScale: props.scale = {value[0], value[1]}; break;
    case Prop::kAngle: props.angle = value[0]; break;
    case Prop::kAlpha: props.alpha = value[0]; break;
    case Prop::kColor: props.color = {value[0], value[1], value[2]}; break;
    case Prop::kFrame:
      props.frame = std::max(0.0, value[0]);
      PoseClip(scene, node);
      break;
    case Prop::kCrop: props.crop = Rect{value[0], value[1], value[2], value[3]}; break;
  }
}

const Clip* ClipOf(const Properties& props) {
  if (!props.clips) return nullptr;
  for (const Clip& clip : *props.clips) {
    if (props.clip.empty() || clip.name == props.clip) return &clip;
  }
  return nullptr;
}

void PoseClip(Scene& scene, Node& node) {
  const Clip* clip = ClipOf(node.props);
  if (!clip) return;
  const double frame = std::min(node.props.frame, clip->frames);
  for (const Clip::Move& move : clip->moves) {
    Node* moved = scene.Find(move.object);
    if (!moved || !moved->IsInside(node) || move.keys.empty()) continue;
    if (moved == &node && move.prop == Prop::kFrame) continue;
    ApplyValue(scene, *moved, move.prop, ValueAt(move.keys, frame));
  }
}

}  // namespace wh
