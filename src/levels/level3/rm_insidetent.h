#pragma once

#include "story/location.h"

namespace wh::level3 {

class SafeBox;
class SafeTiles;

// The tent in the evacuation camp: the desk that the lamp lights, the radio contact point with
// its camera, the stand with its two drawers, and the safe with the box inside it.
class InsideTent : public Location {
 public:
  explicit InsideTent(Level& level) : Location(level, "level3", "rm_insidetent") {}

 private:
  void Declare() override;
  void DeclareDesk();
  void DeclareSafe(Place& safe, Place& box);
  void DeclareBox(Place& safe, Place& box);
  void DeclareStand(Place& stand);
  void DeclareContactPoint(Place& contact);
  void DeclareRadio(Place& contact);
  void DeclareCamera(Place& contact);

  // Waits. The voices on the radio once it is wired, then the station gives up its adjuster; the
  // use that completed the pair is done at the very end.
  Step RadioDialog(const UseEvent& use);

  SafeTiles* tiles_ = nullptr;
  SafeBox* box_ = nullptr;
};

}  // namespace wh::level3
