#pragma once

#include "levels/level1/rm_talesofthepast/displays_rules.h"

namespace wh::level1 {

// The board of figurines that lies over the display cases, and opens the box in them.
class DisplaysPuzzle : public PuzzleOf<DisplaysRules> {
 public:
  explicit DisplaysPuzzle(Place& zone) : PuzzleOf(zone, "displays") {}

  void Init() override;
  Step OpenDisplaysMiniGame();

 private:
  void Draw() override;
  Steps ShowReset(const DisplaysRules& before) override;
  Steps ShowSkip(const DisplaysRules& before) override;
  Steps Finale() override;

  void OnFigurineClick(int number);
  void OnFigurineFocus(int number, double scale_to) const;
  Steps ShowSwap(const DisplaysRules& before, const DisplaysRules& after) const;
  // Drops the selection, and starts the flight of each figurine that has changed places.
  Step Rearrange(const DisplaysRules& before, const DisplaysRules& after) const;
};

}  // namespace wh::level1
