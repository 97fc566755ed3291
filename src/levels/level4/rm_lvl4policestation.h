#pragma once

#include "story/location.h"

namespace wh::level4 {

class SafeDial;
class SafeTriangles;

// The town's police station: the fire cabinet with its two doors, the workdesk with the telephone,
// the note, the casket and the model of the town, and the safe with its dial and, inside it, the
// box of triangles. The room itself only leads into these three close-ups.
class PoliceStation : public Location {
 public:
  explicit PoliceStation(Level& level) : Location(level, "level4", "rm_lvl4policestation") {}

 private:
  void Declare() override;

  // The fire cabinet (rm_lvl4policestation.cpp).
  void DeclareFireCabinet();
  // The workdesk (rm_lvl4policestation/workdesk.cpp).
  void DeclareWorkdesk();
  void DeclareTownModel(Place& desk);
  // The safe and what its two puzzles hand over (rm_lvl4policestation/safe.cpp).
  void DeclareSafe();

  SafeDial* dial_ = nullptr;
  SafeTriangles* triangles_ = nullptr;
};

}  // namespace wh::level4
