#pragma once

#include "levels/level1/rm_store/storeroom_rules.h"
#include "story/puzzle.h"

namespace wh::level1 {

// The panel of picture buttons behind the mosaic in the store room's door. It closes with its zone.
class StoreRoomPuzzle : public PuzzleOf<StoreRoomRules> {
 public:
  explicit StoreRoomPuzzle(Place& zone) : PuzzleOf(zone, "storeroom") {}

  void Init() override;
  // Zooms in on the mosaic and brings up the panel.
  Step OpenMg();

 private:
  void ChooseButton(int button);

  void Draw() override;
  void Proceed() override;
  Steps ShowReset(const StoreRoomRules& before) override;
  Steps ShowSkip(const StoreRoomRules& before) override;
  Steps Finale() override;
};

}  // namespace wh::level1
