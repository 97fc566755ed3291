#pragma once

#include <vector>

#include "story/location.h"

namespace wh::level3 {

class MilitaryCar;

// The square outside the terminal: the information booth, the road gate to the institute, the
// hole in a bus and the military car, where Sarah's badge leads into the nightmare.
class OutsideTerminal : public Location {
 public:
  explicit OutsideTerminal(Level& level) : Location(level, "level3", "rm_outsideterminal") {}

 private:
  void Declare() override;
  void DeclareFirstVisit();
  void DeclareInfoBooth(Place& booth);
  void DeclareRoad(Place& road);
  void DeclareHoleInBus(Place& hole);
  void DeclareCar(Place& car);
  void DeclareBadge(Place& car);
  // The zones whose gates Sarah's going takes over while she stands in the square.
  void DeclareSarahGone(const std::vector<Place*>& zones);

  // Waits. The video of Sarah falling into her nightmare, and then the nightmare itself.
  Step IntoTheNightmare();
  // The same, once between two loads, however many times it is asked for.
  Step TransferOnce();
  // The puzzle on the car's door, once the valve and the decoder are both in.
  Step OpenCarPuzzle();

  MilitaryCar* car_ = nullptr;
  // From the start of the transfer video until the next load.
  bool transfer_progress_ = false;
  // While the badge is held up, until it is clicked or the car's zone closes.
  bool badge_shown_ = false;
};

}  // namespace wh::level3
