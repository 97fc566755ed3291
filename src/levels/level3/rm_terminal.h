#pragma once

#include "story/location.h"

namespace wh::level3 {

class FountainSearch;

// The terminal hall: Vuvidu and her photo, the way into the flowers at the wall, the pile of
// suitcases with its two locked cases, the bench with the cage and the bag, and the drinking
// fountain that a raccoon guards.
class Terminal : public Location {
 public:
  explicit Terminal(Level& level) : Location(level, "level3", "rm_terminal") {}

 private:
  void Declare() override;
  void DeclareFirstVisit();
  void DeclareVuvidu(Step open_zones);
  void DeclarePile();
  void DeclareSuitcases(Place& cases);
  void DeclareBench(Place& bench);
  void DeclareFountain(Place& fountain);
  void DeclareWire(Place& fountain);

  // Waits. The pile in the hall settles where the cases fell, and the scene's gate comes up.
  Step PileMoves();

  FountainSearch* search_ = nullptr;
};

}  // namespace wh::level3
