#pragma once

#include <vector>

#include "story/location.h"

namespace wh::level3 {

class DoorLamps;
class Switchboard;
class Undertent;

// The grounds outside the institute: the fire engine with its torn hose, the switchboard, the
// stand under the tent and the institute's door, with the monster that guards them at first.
class OutsideInstitute : public Location {
 public:
  explicit OutsideInstitute(Level& level) : Location(level, "level3", "rm_outsideinstitute") {}

  // For the search under the tent, once won: the reagent waits on its panel, and the hint points
  // there until it is taken or the zone is left.
  Step ReagentWaits();

 private:
  void Declare() override;
  void DeclareFirstVisit(const std::vector<Place*>& zones);
  void DeclareFireEngine(Place& engine);
  void DeclareSwitchboard(Place& board);
  void DeclarePower(Place& board);
  void DeclareUnderTent(Place& tent);
  void DeclareLabSigns(Place& tent);
  void DeclareDoor(Place& door);
  void DeclareFall(Place& engine, Place& board);

  // Waits. The last of the fuse, the meter and the gloves brings up the wire puzzle, which fires
  // the use's end once it is up.
  Step OpenWires(const UseEvent& use);
  // The reagent's hand-over points the hints back at the uses that wait.
  Step RestoreHints();

  DoorLamps* lamps_ = nullptr;
  Switchboard* switchboard_ = nullptr;
  Undertent* undertent_ = nullptr;
  PickupEvent* carter_pass_ = nullptr;
  // From the search's win until the reagent is taken.
  bool reagent_waits_ = false;
};

}  // namespace wh::level3
