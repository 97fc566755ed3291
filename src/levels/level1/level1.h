#pragma once

#include "game/core/catalogue.h"

namespace wh::level1 {

// The first chapter: the town, and the edge of the nightmare.
void AddModules(Catalogue& catalogue);

}  // namespace wh::level1
