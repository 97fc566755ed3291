#pragma once

#include "game/core/catalogue.h"

namespace wh::level4 {

// The bonus chapter: the town beyond the story's end, its nightmare house and its altar.
void AddModules(Catalogue& catalogue);

}  // namespace wh::level4
