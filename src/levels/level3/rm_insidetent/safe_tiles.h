#pragma once

#include "levels/level3/rm_insidetent/safe_tiles_rules.h"

namespace wh::level3 {

// The lock on the tent's safe: the tiles pushed apart on their board. It becomes playable once the
// code is on the door; a click on the lock shows it again on later visits.
class SafeTiles : public PuzzleOf<SafeTilesRules> {
 public:
  explicit SafeTiles(Place& safe) : PuzzleOf(safe, "lvl3safe") {}

  void Init() override;
  void Reset() override;
  // Zooms into the lock and raises the board: input is locked until it is up.
  Step OpenMg();

 private:
  void Draw() override;
  Steps Finale() override;
  Steps ShowSkip(const SafeTilesRules& before) override;
  // A board on which nothing can push starts again by itself.
  void Proceed() override;
  void ChooseButton(int tile);
  void FocusButton(int tile, bool on);
  // Waits. The selected tile's highlight and the marker go.
  Steps Deselect();
  Step ShowArrows(int tile);

  // Set from the opening until the zone shrinks.
  bool active_ = false;
  // The selected tile, 0 for none; it stays while the zone is closed and opened again.
  int chosen_ = 0;
};

}  // namespace wh::level3
