#include "levels/level2/rm_nearchapel.h"

namespace wh::level2 {

void NearChapel::DeclareStatue() {}

}  // namespace wh::level2
