#pragma once

#include "story/location.h"

namespace wh::level4 {

// Outside the nightmare house, where the fire's smoke leaves the player: the house with something
// in its doorway, the beast's shed, the fortune-teller's booth and the porch's hook. The town
// cannot be reached from here; the way on is the old bridge, once the thing in the doorway is
// banished.
class OutsideNightmareHouse : public Location {
 public:
  explicit OutsideNightmareHouse(Level& level)
      : Location(level, "level4", "rm_outsidenightmarehouse") {}

 private:
  void Declare() override;
  void DeclareHouse();
  void DeclareYard();
};

}  // namespace wh::level4
