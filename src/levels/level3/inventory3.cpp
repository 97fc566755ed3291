#include "levels/level3/inventory3.h"

namespace wh::level3 {

void Inventory3::Declare() {}

}  // namespace wh::level3
