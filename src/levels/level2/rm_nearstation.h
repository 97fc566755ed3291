#pragma once

#include "story/location.h"

namespace wh::level2 {

class GarageRadio;

// The street before the police station: the chained doors, the garage with its radio, the
// memorial with its photo frame and notes, and the jeep with its box, fuel tank and winch.
class NearStation : public Location {
 public:
  explicit NearStation(Level& level) : Location(level, "level2", "rm_nearstation") {}

 private:
  void Declare() override;
  void DeclareArrival();
  void DeclareStationDoors();
  void DeclareGarage();
  void DeclareRadio(Place& garage);
  void DeclareMemorial();
  void DeclareMemorialNotes(Place& memorial);
  void DeclareJeep();
  void DeclareWinch(Place& jeep);

  Step WinchSequence(bool with_sound);
  Step DoorSequence(bool with_sound);
  // The radio puzzle's opening, once the wire and the radio are both in place.
  Step OpenRadio();
  // Waits. The call that comes through once the radio is tuned.
  Step RadioCall();

  // The second memorial note has been turned to the page that holds the picture.
  bool pic_to_get_ = false;
  GarageRadio* radio_ = nullptr;
};

}  // namespace wh::level2
