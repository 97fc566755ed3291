#include "levels/catalogue.h"

namespace wh {

Catalogue GameCatalogue() {
  Catalogue catalogue;
  return catalogue;
}

}  // namespace wh
