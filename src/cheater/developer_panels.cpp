#include "cheater/developer_panels.h"

#include "cheater/cheater.h"
#include "game/core/catalogue.h"

namespace wh {

void AddDeveloperPanels(Catalogue& catalogue) {
  catalogue.Add<cheater::Cheater>("assets/shared/cheater/mod_cheater");
}

}  // namespace wh
