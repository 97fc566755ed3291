#pragma once

// What a node does while it is `playing`: a timer counts, a clip or a video runs through its
// frames.
#include <optional>

namespace wh {

class Node;
class Scene;

// Sums of frame times fall just short of round numbers; this much counts as having arrived.
inline constexpr double kTimeSlack = 1e-9;

// Loops, which run for as long as their room is on screen, are posed 30 times a second, all at the
// same moments: otherwise they would have a faster screen draw a room again in every frame.
inline constexpr double kLoopPosesPerSecond = 30;

// True when a timer ran out, or a clip or video reached its end or started over. A looping clip is
// posed only in a step that holds one of the moments when loops are posed, `since_pose` seconds
// before its end, as it stood then.
bool AdvancePlayback(Scene& scene, Node& node, double seconds,
                     std::optional<double> since_pose = 0.0);

bool Loops(Scene& scene, Node& node);

// Whether a clip or a video stands at its last frame or past it.
bool IsAtLastFrame(Scene& scene, Node& node);

}  // namespace wh
