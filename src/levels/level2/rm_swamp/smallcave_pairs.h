#pragma once

#include "levels/level2/rm_swamp/smallcave_pairs_rules.h"

namespace wh::level2 {

// The painting on the small cave's wall: four pairs of things, shown as silhouettes in the frame
// below it, to be found one pair after the other. It has no buttons: the hint shows the next
// thing to find. The win dissolves the painting and opens the cave.
class SmallCavePairs : public PuzzleOf<SmallCavePairsRules> {
 public:
  explicit SmallCavePairs(Place& cave) : PuzzleOf(cave, "smallcave", Frame::kNone) {}

  void Init() override;

 private:
  void Draw() override;
  Steps Finale() override;
  void ChooseItem(int pair, int item);
  // Waits. The thing flies from the painting into its slot, turning and shrinking.
  Step Fly(int pair, int item) const;
  // Sets a found thing at once where its flight ends.
  void Land(int pair, int item) const;
  // Waits. The completed pair fades with its slots, and the next pair's slots come up.
  Steps Renew(int pair) const;
  // The found pair's things go from the flight layer into the frame, where they stay in place.
  Step IntoFrame(int pair) const;
  Step PointHint() const;
};

}  // namespace wh::level2
