#pragma once

#include "story/location.h"

namespace wh::level3 {

// The evacuation camp, where chapter 3 begins: Vuvidu waits there, the crow guards the way into
// the abandoned things, and the tent and the barrier lead on.
class EvacuationCamp : public Location {
 public:
  explicit EvacuationCamp(Level& level) : Location(level, "level3", "rm_evacuationcamp") {}

 private:
  std::string FirstVisitEvent() override { return "beg_level3"; }
  void Declare() override;
  void DeclareOpening();
  Place& DeclareTentEntrance();
  Place& DeclareAbandonedSupply();
  void DeclareBox(Place& supply, const PickupEvent& first_part);
  Place& DeclareIronBox();
  Place& DeclareBarrier();
  void DeclareCrow();
  void DeclareVuvidu(Step open_zones);
};

}  // namespace wh::level3
