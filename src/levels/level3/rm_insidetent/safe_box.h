#pragma once

#include "levels/level3/rm_insidetent/safe_box_rules.h"

namespace wh::level3 {

// The box in the tent's safe, locked by a picture in nine pieces that four buttons turn. It
// becomes playable once the four puzzle parts are on its lid; a click on the lid shows it again.
class SafeBox : public PuzzleOf<SafeBoxRules> {
 public:
  explicit SafeBox(Place& box) : PuzzleOf(box, "lvl3safe2") {}

  void Init() override;
  void Reset() override;
  // Zooms onto the lid and raises the picture: input is locked until it is up.
  Step OpenMg();

 private:
  void Draw() override;
  Steps Finale() override;
  Steps ShowSkip(const SafeBoxRules& before) override;
  void ChooseButton(int button);
  void FocusButton(int button, bool on);

  // Set from the opening until the zone shrinks.
  bool active_ = false;
};

}  // namespace wh::level3
