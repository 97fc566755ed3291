#pragma once

#include "story/conversation.h"
#include "story/location.h"

namespace wh::level2 {

class Pavement;

// The river bank by the broken bridge, where chapter 2 begins: the abandoned car, the suitcase on
// the pavement, Vuvidu, and the raft that crosses to the station.
class NearBridge : public Location {
 public:
  explicit NearBridge(Level& level) : Location(level, "level2", "rm_nearbridge") {}

  // The tweezers serve the station's memorial as well: there they free the bullet that `bullet`
  // picks. Its records and closures go with the memorial.
  static void DeclareMemorialTweezers(Place& memorial, PickupEvent& bullet);

 private:
  std::string FirstVisitEvent() override { return "beg_level2"; }
  void Declare() override;
  void DeclareOpening();
  void DeclareScare();
  Place& DeclareAbandonedCar();
  Place& DeclareBridge();
  Place& DeclarePavement();
  Place& DeclareRiverbank();
  void DeclareVuvidu(Step open_zones);

  Pavement* pavement_ = nullptr;
};

}  // namespace wh::level2
