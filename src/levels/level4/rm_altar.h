#pragma once

#include "story/location.h"

namespace wh::level4 {

// The altar beyond the old bridge, where the chapter's monster holds a girl bound on the stone:
// the ancient crossbow and a bottle of oil lie about, a dove-shaped hollow in the altar hides the
// crossbow's trigger, and two shots and the handcuffs end the nightmare.
class Altar : public Location {
 public:
  explicit Altar(Level& level) : Location(level, "level4", "rm_altar") {}

 private:
  void Declare() override;
};

}  // namespace wh::level4
