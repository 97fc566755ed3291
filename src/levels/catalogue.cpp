#include "levels/catalogue.h"

#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "levels/menu/menu.h"

namespace wh {

Catalogue GameCatalogue() {
  Catalogue catalogue;
  menu::AddModules(catalogue);
  level1::AddModules(catalogue);
  level2::AddModules(catalogue);
  level3::AddModules(catalogue);
  // The chapter still to come is told apart by these alone until its table stands.
  catalogue.SetChapter("level4", {.skipped_tutorials = {"tutor_28"},
                                  .partly_skipped_tutorials = {"tutor_28"},
                                  .achievement_tutorial = 28,
                                  .loading_clip = "func_lvl4"});
  return catalogue;
}

}  // namespace wh
