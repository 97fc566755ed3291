/*
 * Adds the inventory's complex items and hands each one to the function that declares its
 * close-up.
 */
#include "levels/level2/inventory2.h"

#include "levels/level2/items/items.h"

namespace wh::level2 {

void Inventory2::Declare() {
  DeclareRustySaw(AddComplexItem("rustysaw"));
  DeclareGun(AddComplexItem("gun"));
  DeclareNecklace(AddComplexItem("necklace"));
  DeclareOldWheel(AddComplexItem("oldwheel"));
}

}  // namespace wh::level2
