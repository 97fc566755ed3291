#include "levels/level2/rm_policestation.h"

namespace wh::level2 {

void PoliceStation::DeclareDesk() {}

void PoliceStation::DeclareLocker() {}

void PoliceStation::DeclareSafe() {}

}  // namespace wh::level2
