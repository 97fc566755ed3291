#pragma once

#include "game/core/catalogue.h"

namespace wh::level3 {

// The third chapter: the evacuation camp, the terminal, the institute, and the end of the story.
void AddModules(Catalogue& catalogue);

}  // namespace wh::level3
