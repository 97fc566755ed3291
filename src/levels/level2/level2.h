#pragma once

#include "game/core/catalogue.h"

namespace wh::level2 {

// The second chapter: across the river, the station, and the nightmare beyond the chapel.
void AddModules(Catalogue& catalogue);

}  // namespace wh::level2
