#pragma once

#include "story/location.h"

namespace wh::level1 {

// The cafe: a fallen signboard to lift, a locked case, the power to restore, and the skeleton whose
// badge takes Jennifer out of the town for good.
class Cafe : public Location {
 public:
  explicit Cafe(Level& level) : Location(level, "level1", "rm_cafe") {}

 private:
  void Declare() override;
  void DeclareArrivals();
  void DeclareControlCover(Place& control);
  void DeclareControlMechanism(Place& control);
  void DeclareLift(Place& control);
  void DeclareTable(Place& table);
  void DeclareCase(Place& table);
  void DeclareBarCounter();
  void DeclareSkeleton();
  void DeclareBadge(Place& skeleton);
};

}  // namespace wh::level1
