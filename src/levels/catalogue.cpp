#include "levels/catalogue.h"

#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/menu/menu.h"

namespace wh {

Catalogue GameCatalogue() {
  Catalogue catalogue;
  menu::AddModules(catalogue);
  level1::AddModules(catalogue);
  level2::AddModules(catalogue);
  // The chapters still to come are told apart by these alone until their tables stand.
  catalogue.SetChapter("level3", {.skipped_tutorials = {"tutor_30", "tutor_31", "tutor_25"},
                                  .partly_skipped_tutorials = {"tutor_25"},
                                  .achievement_tutorial = 25,
                                  .loading_clip = "func_lvl3"});
  catalogue.SetChapter("level4", {.skipped_tutorials = {"tutor_28"},
                                  .partly_skipped_tutorials = {"tutor_28"},
                                  .achievement_tutorial = 28,
                                  .loading_clip = "func_lvl4"});
  return catalogue;
}

}  // namespace wh
