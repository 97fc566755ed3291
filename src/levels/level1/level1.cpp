/*
 * Describes the first chapter as one table and registers it with the catalogue. The table ties
 * room names to the classes that build them, and adds the inventory, the story order and the
 * tutorials. Rooms with a MapRoom carry their task and collectable counts, while the hidden object
 * scenes and minigames have none. Names are plain strings repeated elsewhere, as in the
 * constructors of Inventory1 and BackSupply, so a renaming has to reach both places.
 */
#include "levels/level1/level1.h"

#include "levels/level1/ho_getoutofcar.h"
#include "levels/level1/ho_incave.h"
#include "levels/level1/ho_instroller.h"
#include "levels/level1/ho_thousandarmedstatue.h"
#include "levels/level1/inventory1.h"
#include "levels/level1/mg_backsupply.h"
#include "levels/level1/mg_infilecabinet.h"
#include "levels/level1/mg_insidefridge.h"
#include "levels/level1/rm_cafe.h"
#include "levels/level1/rm_memoryshard.h"
#include "levels/level1/rm_monsterhouse.h"
#include "levels/level1/rm_neartown.h"
#include "levels/level1/rm_store.h"
#include "levels/level1/rm_talesofthepast.h"
#include "levels/level1/rm_townsquare.h"
#include "levels/level1/story_order.h"
#include "levels/level1/tutorials1.h"
#include "story/chapter.h"

namespace wh::level1 {
namespace {

// "tutor_<first>" to "tutor_<last>", then `more`.
std::vector<std::string> Tutorials(int first, int last, std::vector<std::string> more) {
  // Both ends are included: Tutorials(1, 17, {"tutor_19"}) gives tutor_1 to tutor_17 and then
  // tutor_19, eighteen names without tutor_18. If first is greater than last, the loop adds
  // nothing and only `more` is returned.
  std::vector<std::string> events;
  for (int n = first; n <= last; ++n) events.push_back(Name("tutor_{}", n));
  events.insert(events.end(), more.begin(), more.end());
  return events;
}

// The start room has to be one of the names in the room list. NearTown alone is marked as opened
// from the beginning. A partly skipped tutorial covers tutor_2 to tutor_13 and tutor_16, so unlike
// a full skip it leaves out tutor_1, 14, 15, 17 and 19.
ChapterSetup Setup() {
  return {
      .name = "level1",
      .inventory = "inventory1",
      .make_inventory = InventoryOf<Inventory1>(),
      .track = Track::kStd,
      .start_room = "ho_getoutofcar",
      // The map is found as an item.
      .starts_with_map = false,
      .rooms = {RoomOf<NearTown>("rm_neartown",
                                 MapRoom{.opened = true, .tasks_left = 2, .collectables = 3}),
                RoomOf<TownSquare>("rm_townsquare", MapRoom{.tasks_left = 1, .collectables = 2}),
                RoomOf<Store>("rm_store", MapRoom{.tasks_left = 2, .collectables = 2}),
                RoomOf<Cafe>("rm_cafe", MapRoom{.collectables = 2}),
                RoomOf<MonsterHouse>("rm_monsterhouse", MapRoom{.collectables = 4}),
                RoomOf<MemoryShard>("rm_memoryshard", MapRoom{.tasks_left = 4, .collectables = 2}),
                RoomOf<TalesOfThePast>("rm_talesofthepast",
                                       MapRoom{.tasks_left = 1, .collectables = 3}),
                RoomOf<GetOutOfCar>("ho_getoutofcar"), RoomOf<InStroller>("ho_instroller"),
                RoomOf<InCave>("ho_incave"), RoomOf<ThousandArmedStatue>("ho_thousandarmedstatue"),
                RoomOf<InsideFridge>("mg_insidefridge"), RoomOf<BackSupply>("mg_backsupply"),
                RoomOf<InFileCabinet>("mg_infilecabinet")},
      .dlg_witems_names = {"obj_neartown_dialog_policeman1", "obj_neartown_dialog_policeman2",
                           "obj_monsterhouse_dialog_torres1"},
      .fill_story_order = FillStoryOrder,
      .numbers = {.skipped_tutorials = Tutorials(1, 17, {"tutor_19"}),
                  .partly_skipped_tutorials = Tutorials(2, 13, {"tutor_16"}),
                  .achievement_tutorial = 11,
                  .loading_clip = "func_lvl1"},
      .make_tutorials = [](Level& level) { return std::make_unique<Tutorials1>(level); },
  };
}

}  // namespace

// Setup is passed as a function and not called here, so the table is built when the chapter code
// asks for it.
void AddModules(Catalogue& catalogue) { AddChapter(catalogue, Setup); }

}  // namespace wh::level1
