#pragma once

#include "levels/level4/rm_lvl4policestation/safe_triangles_rules.h"

namespace wh::level4 {

class SafeDial;

// The box inside the station's safe, locked by the triangle puzzle once its three pieces are on
// it. It has the puzzle buttons; its reset also zeroes the dial's saved digits.
class SafeTriangles : public PuzzleOf<SafeTrianglesRules> {
 public:
  SafeTriangles(Place& safe, const SafeDial& dial) : PuzzleOf(safe, "lvl4safe"), dial_(dial) {}

  void Init() override;
  void Reset() override;
  // Fades the panel in and starts the puzzle: input is locked until it is up.
  Step OpenMg();

 private:
  void Draw() override;
  Steps Finale() override;
  Steps ShowReset(const SafeTrianglesRules& before) override;
  Steps ShowSkip(const SafeTrianglesRules& before) override;
  void OnTriangleClick(int triangle);
  Step WriteRow();

  const SafeDial& dial_;
};

}  // namespace wh::level4
