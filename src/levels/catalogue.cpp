/*
 * Builds the game's catalogue by letting the menu and then the four levels add their modules to
 * one fresh object.
 */
#include "levels/catalogue.h"

#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "levels/level4/level4.h"
#include "levels/menu/menu.h"

namespace wh {

Catalogue GameCatalogue() {
  Catalogue catalogue;
  menu::AddModules(catalogue);
  level1::AddModules(catalogue);
  level2::AddModules(catalogue);
  level3::AddModules(catalogue);
  level4::AddModules(catalogue);
  return catalogue;
}

}  // namespace wh
