#pragma once

#include "story/location.h"

namespace wh::level4 {

// The old bridge over the gorge, where the banished monster's way leads: the field of the deer and
// the bears, a few things left on the near bank, and the bridge's deck, hauled up on the far side
// until its winch lets it down to the altar.
class OldBridge : public Location {
 public:
  explicit OldBridge(Level& level) : Location(level, "level4", "rm_oldbridge") {}

 private:
  void Declare() override;
};

}  // namespace wh::level4
