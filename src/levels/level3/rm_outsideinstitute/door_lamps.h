#pragma once

#include <array>

#include "levels/level3/rm_outsideinstitute/door_lamps_rules.h"

namespace wh::level3 {

// The lamps on the institute's door panel, live once the three passes are in: a lamp of each row
// chosen together lights for good when they are wired to each other, and blinks and goes dark
// when they are not. All five pairs lit open the door.
class DoorLamps : public PuzzleOf<DoorLampsRules> {
 public:
  explicit DoorLamps(Place& door) : PuzzleOf(door, "institutedoor") {}

  void Init() override;
  void Reset() override;

 private:
  void Draw() override;
  Steps Finale() override;
  Steps ShowSkip(const DoorLampsRules& before) override;
  void ChooseLamp(int lamp);
  void FocusLamp(int lamp, bool on) const;

  // The chosen lamp of each group, 0 for none. It is not saved, and lasts while the zone is shut.
  std::array<int, 2> chosen_{};
};

}  // namespace wh::level3
