#pragma once

#include "story/location.h"

namespace wh::level4 {

// The edge of town, where the bonus chapter begins: the crashed car with the injured captain
// strapped in its cabin, the tent that hides the way into the checkpoint, and the town gate
// blocked by logs.
class NearTown : public Location {
 public:
  explicit NearTown(Level& level) : Location(level, "level4", "rm_lvl4neartown") {}

 private:
  std::string FirstVisitEvent() override { return "beg_level4"; }
  void Declare() override;
  void DeclareOpening();
  Place& DeclareCarCabin();
  Place& DeclareTentEntrance();
  Place& DeclareTownGate();
  void DeclareRadio(Step open_zones);
};

}  // namespace wh::level4
