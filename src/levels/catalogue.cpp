#include "levels/catalogue.h"

#include "levels/level1/level1.h"

namespace wh {

Catalogue GameCatalogue() {
  Catalogue catalogue;
  level1::AddModules(catalogue);
  return catalogue;
}

}  // namespace wh
