#include "levels/level4/inventory4.h"

#include "levels/level4/items/items.h"

namespace wh::level4 {

void Inventory4::Declare() {
  DeclareJackHalf(AddComplexItem("jackhalf"));
  DeclareWindChimeBase(AddComplexItem("windchimebase"));
  DeclareAncientCrossbow(AddComplexItem("ancientcrossbow"));
}

}  // namespace wh::level4
