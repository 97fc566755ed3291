#pragma once

#include "story/location.h"

namespace wh::level3 {

class Switchboard;
class Undertent;

// The grounds outside the institute: the fire engine with its torn hose, the switchboard, the
// stand under the tent and the institute's door, with the monster that guards them at first.
class OutsideInstitute : public Location {
 public:
  explicit OutsideInstitute(Level& level) : Location(level, "level3", "rm_outsideinstitute") {}

 private:
  void Declare() override;
  void DeclareSwitchboard(Place& board);
  void DeclareUndertent(Place& tent);

  Switchboard* switchboard_ = nullptr;
  Undertent* undertent_ = nullptr;
};

}  // namespace wh::level3
