/*
 * Builds module paths from names; level "menu" gives "assets/levels/menu/mod_menu", its one
 * argument filling both places.
 */
#include "game/core/catalogue.h"

#include "game/core/object_names.h"

namespace wh {

std::string LevelPath(std::string_view level) { return Name("assets/levels/{0}/mod_{0}", level); }

std::string RoomPath(std::string_view folder, std::string_view room) {
  return Name("assets/levels/{}/{}/mod_{}", folder, room, GetObjectName(room));
}

}  // namespace wh
