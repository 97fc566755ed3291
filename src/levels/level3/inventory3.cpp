/*
 * Sets up the chapter's seven complex items, handing each new item to the function that declares
 * what can be done in its close-up.
 */
#include "levels/level3/inventory3.h"

#include "levels/level3/items/items.h"

namespace wh::level3 {

void Inventory3::Declare() {
  DeclareSieveBase(AddComplexItem("sievebase"));
  DeclareLunchBox(AddComplexItem("lunchbox"));
  DeclareOldLamp(AddComplexItem("oldlamp"));
  DeclareLittleBox(AddComplexItem("littlebox"));
  DeclareBackpack(AddComplexItem("backpack"));
  DeclareSpoiledTape(AddComplexItem("spoiledtape"));
  DeclareCollar(AddComplexItem("collar"));
}

}  // namespace wh::level3
