/*
 * Describes the chapter to the catalogue: its inventory, music track, rooms, dialogue objects,
 * story order, tutorial numbers and planned events. The description is one table that Setup
 * builds, and AddModules registers the chapter by handing that function over. The room classes and
 * the events come from the chapter's other headers.
 */
#include "levels/level4/level4.h"

#include "levels/level4/ho_beasthouse.h"
#include "levels/level4/ho_checkpoint.h"
#include "levels/level4/ho_insidebush.h"
#include "levels/level4/ho_insidekiosk.h"
#include "levels/level4/inventory4.h"
#include "levels/level4/mg_banishmonster.h"
#include "levels/level4/mg_deerandbears.h"
#include "levels/level4/mg_ondoor.h"
#include "levels/level4/planned_events.h"
#include "levels/level4/rm_altar.h"
#include "levels/level4/rm_lvl4neartown.h"
#include "levels/level4/rm_lvl4policestation.h"
#include "levels/level4/rm_lvl4street.h"
#include "levels/level4/rm_lvl4townsquare.h"
#include "levels/level4/rm_oldbridge.h"
#include "levels/level4/rm_outsidenightmarehouse.h"
#include "levels/level4/rm_outsidestation.h"
#include "levels/level4/rm_townoutskirts.h"
#include "levels/level4/story_order.h"
#include "story/chapter.h"

namespace wh::level4 {
namespace {

// The designated initializers must stay in the order in which ChapterSetup declares its fields, or
// the table does not compile. The nine rm_ rooms carry a MapRoom, the mg_ and ho_ rooms none; a
// row that leaves out tasks_left, as the altar's does, keeps MapRoom's default. The collectables
// add up to 3 + 3 + 2 + 2 + 2 + 1 + 3 + 3 + 1 = 20. FillStoryOrder is passed as a function, while
// PlannedEvents is called each time the table is built.
ChapterSetup Setup() {
  return {
      .name = "level4",
      .inventory = "inventory4",
      .make_inventory = InventoryOf<Inventory4>(),
      .track = Track::kExt,
      .start_room = "rm_lvl4neartown",
      // One row a line, in load order.
      .rooms =
          {
              RoomOf<NearTown>("rm_lvl4neartown", MapRoom{.tasks_left = 1, .collectables = 3}),
              RoomOf<TownSquare>("rm_lvl4townsquare", MapRoom{.tasks_left = 3, .collectables = 3}),
              RoomOf<OutsideStation>("rm_outsidestation",
                                     MapRoom{.tasks_left = 4, .collectables = 2}),
              RoomOf<PoliceStation>("rm_lvl4policestation",
                                    MapRoom{.tasks_left = 4, .collectables = 2}),
              RoomOf<OutsideNightmareHouse>("rm_outsidenightmarehouse",
                                            MapRoom{.tasks_left = 4, .collectables = 2}),
              RoomOf<OldBridge>("rm_oldbridge", MapRoom{.tasks_left = 2, .collectables = 1}),
              RoomOf<Altar>("rm_altar", MapRoom{.collectables = 3}),
              RoomOf<Street>("rm_lvl4street", MapRoom{.tasks_left = 4, .collectables = 3}),
              RoomOf<TownOutskirts>("rm_townoutskirts", MapRoom{.collectables = 1}),
              RoomOf<OnDoor>("mg_ondoor"),
              RoomOf<BanishMonster>("mg_banishmonster"),
              RoomOf<DeerAndBears>("mg_deerandbears"),
              RoomOf<Checkpoint>("ho_checkpoint"),
              RoomOf<InsideBush>("ho_insidebush"),
              RoomOf<BeastHouse>("ho_beasthouse"),
              RoomOf<InsideKiosk>("ho_insidekiosk"),
          },
      .dlg_witems_names = {"obj_lvl4townsquare_dialog_driver1", "obj_altar_dialog_girl2",
                           "obj_altar_dialog_girl3"},
      .fill_story_order = FillStoryOrder,
      .numbers = {.skipped_tutorials = {"tutor_28"},
                  .partly_skipped_tutorials = {"tutor_28"},
                  .achievement_tutorial = 28,
                  .loading_clip = "func_lvl4"},
      .planned_events = PlannedEvents(),
  };
}

}  // namespace

// Passes Setup itself, not a table already built, so nothing in it is evaluated by this line.
void AddModules(Catalogue& catalogue) { AddChapter(catalogue, Setup); }

}  // namespace wh::level4
