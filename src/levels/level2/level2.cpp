/*
 * Describes the chapter as one ChapterSetup value: its inventory, start room, rooms, story order,
 * tutorial numbers and planned events. AddModules() gives the catalogue the Setup function itself,
 * not its result, so nothing here is built until that function is called. Each room row pairs a
 * name with the class that runs it.
 */
#include "levels/level2/level2.h"

#include "levels/level2/ho_cctv.h"
#include "levels/level2/ho_cube.h"
#include "levels/level2/ho_intrunk.h"
#include "levels/level2/inventory2.h"
#include "levels/level2/mg_birds.h"
#include "levels/level2/mg_insafe.h"
#include "levels/level2/mg_memories.h"
#include "levels/level2/planned_events.h"
#include "levels/level2/rm_dreams.h"
#include "levels/level2/rm_nearbridge.h"
#include "levels/level2/rm_nearchapel.h"
#include "levels/level2/rm_nearstation.h"
#include "levels/level2/rm_policestation.h"
#include "levels/level2/rm_swamp.h"
#include "levels/level2/story_order.h"
#include "story/chapter.h"

namespace wh::level2 {
namespace {

// The designated initialisers must keep the order in which ChapterSetup declares its fields, or
// the code won't compile. Only the rm_ rows carry a MapRoom; the ho_ and mg_ rows go without. A
// count left out keeps its default, as tasks_left does for rm_policestation and rm_nearchapel.
ChapterSetup Setup() {
  return {
      .name = "level2",
      .inventory = "inventory2",
      .make_inventory = InventoryOf<Inventory2>(),
      .track = Track::kStd,
      .start_room = "rm_nearbridge",
      // One row a line, in load order.
      .rooms =
          {
              RoomOf<NearBridge>("rm_nearbridge", MapRoom{.tasks_left = 2, .collectables = 3}),
              RoomOf<NearStation>("rm_nearstation", MapRoom{.tasks_left = 1, .collectables = 3}),
              RoomOf<PoliceStation>("rm_policestation", MapRoom{.collectables = 2}),
              RoomOf<NearChapel>("rm_nearchapel", MapRoom{.collectables = 3}),
              RoomOf<Swamp>("rm_swamp", MapRoom{.tasks_left = 4, .collectables = 2}),
              RoomOf<Dreams>("rm_dreams", MapRoom{.tasks_left = 2, .collectables = 4}),
              RoomOf<InTrunk>("ho_intrunk"),
              RoomOf<Cctv>("ho_cctv"),
              RoomOf<HoCube>("ho_cube"),
              RoomOf<InSafe>("mg_insafe"),
              RoomOf<Memories>("mg_memories"),
              RoomOf<Birds>("mg_birds"),
          },
      .dlg_witems_names = {"obj_nearbridge_dialog_vuvidu1", "obj_policestation_dialog_maya2",
                           "obj_nearchapel_dialog_charles"},
      .fill_story_order = FillStoryOrder,
      .numbers = {.skipped_tutorials = {"tutor_20", "tutor_21"},
                  .partly_skipped_tutorials = {"tutor_21"},
                  .achievement_tutorial = 22,
                  .loading_clip = "func_lvl2"},
      .planned_events = PlannedEvents(),
  };
}

}  // namespace

void AddModules(Catalogue& catalogue) { AddChapter(catalogue, Setup); }

}  // namespace wh::level2
