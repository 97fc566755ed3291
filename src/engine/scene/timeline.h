#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace wh {

class Scene;

// Steps the nodes that have a track or are playing, and no others. A step first moves everything
// and only then runs the callbacks, so whatever a callback starts begins with the next step. What
// has ended stays on its node until its turn: an earlier callback can still stop or replace it,
// and one that throws only delays the rest.
class Timeline {
 public:
  explicit Timeline(Scene& scene) : scene_(scene) {}

  // Replaces the node's track of the same property.
  void StartTrack(Node& node, PropertyTrack track);
  // Sets a timer, clip or video running from where it stands.
  void StartPlaying(Node& node);

  void set_level_paused(bool paused) { level_paused_ = paused; }
  bool level_paused() const { return level_paused_; }

  void Step(double seconds);
  // The last of the moments at which loops were posed, on the clock of the seconds stepped.
  double last_pose_time() const;

 private:
  struct End {
    uint64_t start_order;
    NodeRef node;
  };

  void Enlist(Node& node);
  bool IsPausedWithLevel(const Node& node) const;
  void Advance(Node& node, double seconds, std::optional<double> since_pose,
               std::vector<End>& ends);
  void Finish(const End& end);

  Scene& scene_;
  std::vector<NodeRef> running_;
  uint64_t starts_ = 0;
  double clock_ = 0;         // the seconds stepped
  int64_t last_moment_ = 0;  // at which loops were last posed, counted from the first
  bool level_paused_ = false;
};

}  // namespace wh
