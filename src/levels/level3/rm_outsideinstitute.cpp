#include "levels/level3/rm_outsideinstitute.h"

namespace wh::level3 {

void OutsideInstitute::Declare() {
  HoldsCollectable(9);

  // The zones, in the order the game keeps them.
  AddZone("fireengine");
  AddZone("switchboard");
  AddZone("institutedoor");
  AddZone("undertent");
}

}  // namespace wh::level3
