#pragma once

#include "engine/base/geometry.h"

namespace wh {

class Engine;

// Lets the player magnify the level's root, where the game allows it.
class Zoom {
 public:
  explicit Zoom(Engine& engine);

  // Forbidding also resets.
  void SetAllowed(bool allowed);
  bool allowed() const;
  void Reset();

  // A pinch or a turn of the wheel. What lies at `around` stays there, as far as the scene's edges
  // let it.
  void Magnify(double factor, Vec2 around);
  double factor() const;

 private:
  void Apply(double factor, Vec2 offset);

  Engine& engine_;
  bool allowed_ = false;
  double factor_ = 1;
};

}  // namespace wh
