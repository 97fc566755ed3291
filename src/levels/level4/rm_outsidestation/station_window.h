#pragma once

#include "levels/level4/rm_outsidestation/station_window_rules.h"

namespace wh::level4 {

// The glass of the station's window, playable once the pieces are in and the shutter is down:
// each click on a pane turns it a quarter, and the star is whole when all four stand upright.
class StationWindow : public PuzzleOf<StationWindowRules> {
 public:
  explicit StationWindow(Place& window) : PuzzleOf(window, "stationwindow") {}

  void Init() override;

 private:
  void Draw() override;
  Steps Finale() override;
  void TurnPane(int pane);
};

}  // namespace wh::level4
