#pragma once

#include "story/location.h"

namespace wh::level2 {

// The police station behind the station's torn doors: the cell with its case files, the
// generator, Maya's call, Vuvidu's desk with its code lock, the locker and the safe. The passage at
// the end of the case files leads, one way only, into the nightmare world.
class PoliceStation : public Location {
 public:
  explicit PoliceStation(Level& level) : Location(level, "level2", "rm_policestation") {}

 private:
  void Declare() override;

  // The room itself: its first visit, the light scare and the passage (rm_policestation.cpp).
  void DeclareRoom();
  // The cell and the generator (rm_policestation.cpp).
  void DeclareCell();
  void DeclareCellDoor(Place& cell);
  // Returns the medallion's taking down, for a shot that finds it still on the door.
  Step DeclareMedallion(Place& cell);
  // Returns the files' event, which the zone's closing may finish.
  const PlainEvent& DeclareCaseFiles(Place& cell);
  void DeclareGenerator();
  // Maya's call over the radio (rm_policestation.cpp).
  void DeclareMayaCall();

  // Waits. The video into the nightmare, and the chapel behind it.
  static Step Passage();
  // The three gates that the scare takes over after Maya's call, and gives back after it.
  Step GatesRunTheScare();
  static Step GatesOpenTheirZones();

  // The page of the note open in a close-up; the cell's and the desk's notes share it.
  int note_page_ = 0;
  const PlainEvent* light_scare_ = nullptr;
  Place* generator_ = nullptr;
  const ClickEvent* power_ = nullptr;

  // Vuvidu's desk with its code lock, the locker and the safe (rm_policestation/desk.cpp).
  void DeclareDesk();
  void DeclareLocker();
  void DeclareSafe();

  void DeclareDeskNote(Place& desk);
  void DeclarePassword();
};

}  // namespace wh::level2
