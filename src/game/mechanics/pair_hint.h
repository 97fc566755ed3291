#pragma once

#include <string>
#include <vector>

#include "game/mechanics/hint_effects.h"

namespace wh {

class HoScene;

struct HintTarget {
  std::string place;
  HintPointing pointing = {};
};

// What to point at in a hidden-object scene that asks for pairs: the partner of what the player has
// selected, else both halves of a pair. Empty when no pair can be formed.
std::vector<HintTarget> FindPairHint(const HoScene& ho, Scene& scene, Random& random);

}  // namespace wh
