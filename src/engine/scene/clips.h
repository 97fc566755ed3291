#pragma once

#include "engine/scene/keys.h"
#include "engine/scene/properties.h"

// Putting keyed values onto nodes, for tracks and clips alike.
namespace wh {

class Node;
class Scene;

void ApplyValue(Scene& scene, Node& node, Prop prop, const Key::Value& value);
// Tells the node of a new frame that may change its shape.
void NoteFrameShape(Node& node);

// The clip that is named, or the first when none is. Null when there is no such clip.
const Clip* ClipOf(const Properties& props);

// Puts the node's descendants where its clip has them at its frame, or at the frame `at`.
void PoseClip(Scene& scene, Node& node);
void PoseClipAt(Scene& scene, Node& node, double at);

}  // namespace wh
