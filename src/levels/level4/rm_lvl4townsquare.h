#pragma once

#include "story/location.h"

namespace wh::level4 {

// The town square: the ambulance with the kit and the things under it, the bus that takes the
// captain in, the thorny bush that hides a scene, and the lane to the station square, guarded by
// wasps.
class TownSquare : public Location {
 public:
  explicit TownSquare(Level& level) : Location(level, "level4", "rm_lvl4townsquare") {}

 private:
  void Declare() override;
  void DeclareFinds();
  void DeclareBus();
  void DeclareLane();
  void DeclareBush();
  void DeclareMailbox();
};

}  // namespace wh::level4
