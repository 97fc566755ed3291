#pragma once

#include "levels/level1/rm_store/locker_rules.h"
#include "story/puzzle.h"

namespace wh::level1 {

// The ring of broken keys that opens the locker.
class LockerPuzzle : public PuzzleOf<LockerRules> {
 public:
  explicit LockerPuzzle(Place& zone) : PuzzleOf(zone, "locker") {}

  void Init() override;
  // Brings up the panel for the first time.
  Step OpenMg();

 private:
  void ChooseKey(int piece);

  void Draw() override;
  Steps ShowReset(const LockerRules& before) override;
  Steps ShowSkip(const LockerRules& before) override;
  Steps Finale() override;
};

}  // namespace wh::level1
