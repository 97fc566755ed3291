#pragma once

#include "levels/level1/rm_townsquare/door_wheels_rules.h"
#include "story/puzzle.h"

namespace wh::level1 {

// The combination lock of the store's door.
class DoorWheels : public PuzzleOf<DoorWheelsRules> {
 public:
  static constexpr char kBoard[] = "obj_storedoor_minigame";
  static constexpr char kCode[] = "obj_storedoor_minigame_code";

  explicit DoorWheels(Place& place) : PuzzleOf(place, "storedoor") {}

  void Init() override;

 private:
  void OnWheelFocus(int wheel, bool on);
  void OnWheelClick(int wheel);
  // Hangs the four symbols of its slots under the wheel, upright.
  void Mount(const DoorWheelsRules& layout, int wheel) const;
  void Illuminate();
  // Fades out the symbols that stand elsewhere in `after`, and then fades them in there.
  Steps Rearrange(const DoorWheelsRules& before, const DoorWheelsRules& after);

  void Draw() override;
  Steps ShowReset(const DoorWheelsRules& before) override;
  Steps ShowSkip(const DoorWheelsRules& before) override;
  Steps Finale() override;
};

}  // namespace wh::level1
