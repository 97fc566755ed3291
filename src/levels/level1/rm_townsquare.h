#pragma once

#include "story/location.h"

namespace wh::level1 {

// The town square: the clown before the cafe, the newspaper machine, the bench at the bus stop,
// the store's door and the stroller.
class TownSquare : public Location {
 public:
  explicit TownSquare(Level& level) : Location(level, "level1", "rm_townsquare") {}

 private:
  void Declare() override;
  void DeclareArrival();
  void DeclareClown(Step open_zones);
  Place& DeclareNewspaperMachine();
  void DeclareNewspaper(Place& machine);
  Place& DeclareBench();
  Place& DeclareStoreDoor();
  void DeclareLock(Place& door);
  void DeclareJumpScare();
  void DeclareStroller();
  void DeclareCrow();
};

}  // namespace wh::level1
