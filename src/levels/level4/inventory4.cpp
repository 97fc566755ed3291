#include "levels/level4/inventory4.h"

namespace wh::level4 {

void Inventory4::Declare() {}

}  // namespace wh::level4
