#pragma once

#include <memory>

#include "story/location.h"

namespace wh::level4 {

class StationWindow;

// The square outside the police station: the station's locked door, the garage with the door-rings
// lock, the drain, the notice board, the old weighing scale, the fire by the road and, up on the
// wall, the round window. The ladle's tape is bound on here too.
class OutsideStation : public Location {
 public:
  explicit OutsideStation(Level& level);
  ~OutsideStation() override;

 private:
  void Declare() override;
  void DeclareFinds();
  void DeclareDoor();
  void DeclareDrain();
  void DeclareBoard();
  void DeclareScale();
  void DeclareWindow();
  void DeclareFire();
  void DeclareLadleTape();
  void DeclareWayOn();

  // The ladle's close-up, for the tape's use that this square owns.
  std::unique_ptr<Place> ladle_;
  StationWindow* window_ = nullptr;
  PickupEvent* handcuffs_ = nullptr;
};

}  // namespace wh::level4
