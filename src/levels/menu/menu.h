#pragma once

#include "game/core/catalogue.h"

namespace wh::menu {

// The level that the game starts in: the intro, the main menu and the rooms behind it.
void AddModules(Catalogue& catalogue);

}  // namespace wh::menu
