#pragma once

// What a node does while it is `playing`: a timer counts, a clip or a video runs through its
// frames.
namespace wh {

class Node;
class Scene;

// Sums of frame times fall just short of round numbers; this much counts as having arrived.
inline constexpr double kTimeSlack = 1e-9;

// True when a timer ran out, or a clip or video reached its end or started over.
bool AdvancePlayback(Scene& scene, Node& node, double seconds);

bool Loops(Scene& scene, Node& node);

// Whether a clip or a video stands at its last frame or past it.
bool IsAtLastFrame(Scene& scene, Node& node);

}  // namespace wh
