#pragma once

#include "story/location.h"

namespace wh::level4 {

// The town's street: the newspaper kiosk whose shutter has sunk shut, the house with the iron
// grille behind its door, a nailed crate, the harbour plinth with its empty boat, and the barrier
// across the road out to the town's outskirts.
class Street : public Location {
 public:
  explicit Street(Level& level) : Location(level, "level4", "rm_lvl4street") {}

 private:
  void Declare() override;
  void DeclareBarrier();
  void DeclareDoor();
  void DeclareKiosk();
  void DeclareHiding();
};

}  // namespace wh::level4
