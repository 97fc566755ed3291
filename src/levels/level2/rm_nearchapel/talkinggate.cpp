#include "levels/level2/rm_nearchapel.h"

namespace wh::level2 {

void NearChapel::DeclareTalkingGate() {}

}  // namespace wh::level2
