/*
 * Describes a whole chapter as data and registers it with the catalogue. One setup value names the
 * inventory, the first room, all rooms and games with the classes that run them, the story order,
 * the tutorial numbers and the planned events. The chapter code shared with other chapters takes
 * everything particular to this one from that value.
 */
#include "levels/level3/level3.h"

#include "levels/level3/ho_innightmare.h"
#include "levels/level3/ho_insidesuitcases.h"
#include "levels/level3/ho_notwaiting.h"
#include "levels/level3/ho_ondesk.h"
#include "levels/level3/inventory3.h"
#include "levels/level3/mg_final.h"
#include "levels/level3/mg_flowers.h"
#include "levels/level3/planned_events.h"
#include "levels/level3/rm_evacuationcamp.h"
#include "levels/level3/rm_insidetent.h"
#include "levels/level3/rm_outsideinstitute.h"
#include "levels/level3/rm_outsideterminal.h"
#include "levels/level3/rm_terminal.h"
#include "levels/level3/rm_underdome.h"
#include "levels/level3/story_order.h"
#include "story/chapter.h"

namespace wh::level3 {
namespace {

// The six rm_ rooms carry a MapRoom with their counts, while the scenes and mini games have none.
// The collectables add up to 2 + 4 + 3 + 3 + 3 + 2 = 17, and a room added here brings its own
// share.
ChapterSetup Setup() {
  // Designated initializers must follow the member order of ChapterSetup, or this won't compile.
  return {
      .name = "level3",
      .inventory = "inventory3",
      .make_inventory = InventoryOf<Inventory3>(),
      .track = Track::kStd,
      .start_room = "rm_evacuationcamp",
      .loads_end_room = true,
      // One row a line, in load order.
      .rooms =
          {
              RoomOf<EvacuationCamp>("rm_evacuationcamp",
                                     MapRoom{.tasks_left = 3, .collectables = 2}),
              RoomOf<InsideTent>("rm_insidetent", MapRoom{.tasks_left = 3, .collectables = 4}),
              RoomOf<OutsideTerminal>("rm_outsideterminal",
                                      MapRoom{.tasks_left = 3, .collectables = 3}),
              RoomOf<Terminal>("rm_terminal", MapRoom{.tasks_left = 1, .collectables = 3}),
              RoomOf<OutsideInstitute>("rm_outsideinstitute",
                                       MapRoom{.tasks_left = 1, .collectables = 3}),
              RoomOf<UnderDome>("rm_underdome", MapRoom{.collectables = 2}),
              RoomOf<NotWaiting>("ho_notwaiting"),
              RoomOf<OnDesk>("ho_ondesk"),
              RoomOf<InsideSuitcases>("ho_insidesuitcases"),
              RoomOf<InNightmare>("ho_innightmare"),
              RoomOf<Flowers>("mg_flowers"),
              RoomOf<Final>("mg_final"),
          },
      .dlg_witems_names = {"obj_terminal_dialog_vuvidu2", "obj_underdome_dialog_zozadi"},
      .fill_story_order = FillStoryOrder,
      .numbers = {.skipped_tutorials = {"tutor_30", "tutor_31", "tutor_25"},
                  .partly_skipped_tutorials = {"tutor_25"},
                  .achievement_tutorial = 25,
                  .loading_clip = "func_lvl3"},
      .planned_events = PlannedEvents(),
  };
}

}  // namespace

// Setup is passed as a function, not called here, so this line builds no setup itself.
void AddModules(Catalogue& catalogue) { AddChapter(catalogue, Setup); }

}  // namespace wh::level3
