#include "levels/level2/inventory2.h"

namespace wh::level2 {

void Inventory2::Declare() {}

}  // namespace wh::level2
