#pragma once

#include "levels/level2/rm_dreams/bonfire_pairs_rules.h"

namespace wh::level2 {

// The pairs in the blue bonfire: five pairs of pictures, found by pressing one and then its
// partner. No buttons and no skip; the hint points at what to press next.
class BonfirePairs : public PuzzleOf<BonfirePairsRules> {
 public:
  explicit BonfirePairs(Place& bonfire) : PuzzleOf(bonfire, "bonfire", Frame::kNone) {}

  void Init() override;

 private:
  void Draw() override;
  Steps Finale() override;
  void ChooseItem(int pair, int picture);
  // Waits. The picture's glow and growth as it is selected, or their way back.
  Step SelectAnim(int pair, int picture, bool on) const;
  // Waits. The partner lights up, then both swell and vanish.
  Steps FoundPair(int pair, int picture, int pairs_left) const;
  // Points the hint at the partner of the selection, or at the first untouched pair.
  void CheckHint(const BonfirePairsRules& pairs);
  void ShowCount(int pairs_left) const;
};

}  // namespace wh::level2
