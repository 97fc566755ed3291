#pragma once

#include "game/core/catalogue.h"

namespace wh {

// Every module of the player's game.
Catalogue GameCatalogue();

}  // namespace wh
