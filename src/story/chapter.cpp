/*
 * Registers a chapter's modules in the catalogue and, when the chapter is entered, builds its
 * level from the same table. AddChapter stores factories only; the Chapter itself is made later,
 * from a fresh call of the setup function. Start initialises the side rooms, fills the level's
 * tables, brings in the map, inventory and lessons, and then loads the first room. The event names
 * are compared after that load.
 */
#include "story/chapter.h"

#include <algorithm>

#include "engine/base/unknown_names.h"
#include "game/core/application.h"
#include "game/core/catalogue.h"
#include "game/core/level_loader.h"
#include "game/interface/buttons/map_button.h"
#include "game/interface/extras/extras_facade.h"
#include "game/interface/screens/chapter_map.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/collectables.h"
#include "game/mechanics/sparkles.h"
#include "game/mechanics/tutorials.h"
#include "story/level_widgets.h"
#include "story/replay.h"

namespace wh {

void AddChapter(Catalogue& catalogue, ChapterSetup (*setup)()) {
  ChapterSetup chapter = setup();
  for (const ChapterRoom& room : chapter.rooms) {
    // A room without a factory is only planned. It gets no catalogue entry here, but FillTables
    // still lists it.
    if (room.make) catalogue.Set(RoomPath(chapter.name, room.name), room.make);
  }
  catalogue.Set(Name("assets/levels/{}/mod_{}", chapter.name, chapter.inventory),
                chapter.make_inventory);
  catalogue.SetChapter(chapter.name, chapter.numbers);
  // The function pointer is captured, not the local table, and is called again for each Chapter
  // made. It must therefore give the same table every time.
  catalogue.Set(LevelPath(chapter.name),
                [setup](Level& level) { return std::make_unique<Chapter>(level, setup()); });
}

void Chapter::FillTables(ChapterTables& game) const {
  for (const ChapterRoom& room : setup_.rooms) {
    // A planned room that the catalogue has after all, such as a test's stand-in, is loaded.
    const bool is_built = room.make || level_.app.catalogue().Find(RoomPath(name(), room.name));
    (is_built ? game.room_names : game.planned_rooms).push_back(room.name);
    // Planned rooms keep their map record too.
    if (room.map) game.map_rooms[room.name] = *room.map;
  }
  game.dlg_witems_names = setup_.dlg_witems_names;
  // Runs after the loop, so the story order can add to the room lists already filled. A name that
  // ends up in both lists is then taken out of planned_rooms.
  if (setup_.fill_story_order) setup_.fill_story_order(game);
  // A room that the order itself loads is built after all.
  std::erase_if(game.planned_rooms,
                [&](const std::string& room) { return std::ranges::count(game.room_names, room); });
}

namespace {

// The events that the shared code marks and tests in whichever chapter lists them.
bool IsSharedEvent(std::string_view event) {
  return Tutorials::IsTutorial(event) || event == "opn_maptutor";
}

}  // namespace

// Works in two directions. First, the events that are declared or used by the tables must be
// listed in progress_names; then each listed event must be declared, planned or shared. A name
// that fails is recorded and the check goes on, so one run gathers them all.
void Chapter::CheckEventNames() const {
  const ChapterTables& game = level_.game;
  UnknownNames& unknown = engine().unknown();
  const NameSet listed(game.progress_names.begin(), game.progress_names.end());
  const auto require_listed = [&](const std::string& event) {
    if (!listed.contains(event)) unknown.Record("event", event);
  };
  for (const auto& [event, module] : game.declared_events) require_listed(event);
  for (const auto& [use, giver] : game.progress_multyuse) {
    require_listed(use);
    require_listed(giver);
  }
  // Only the use itself is looked up here; its parts are not.
  for (const auto& [use, parts] : game.progress_multyobj) require_listed(use);
  for (const auto& [event, unblocker] : game.progress_blockeduse) {
    require_listed(event);
    require_listed(unblocker);
  }
  for (const auto& [event, after] : game.progress_exeptions) {
    require_listed(event);
    require_listed(after);
  }

  NameSet declaring;
  for (const auto& [event, module] : game.declared_events) declaring.insert(module);
  NameSet planned;
  for (const auto& [module, events] : setup_.planned_events) {
    // One declared event ends the allowance for the whole module. If "a" and "b" are planned and
    // the module declares only "a", then "b" is no longer excused and gets recorded below.
    if (!declaring.contains(module)) planned.insert(events.begin(), events.end());
  }
  for (const std::string& event : game.progress_names) {
    if (!game.declared_events.contains(event) && !planned.contains(event) &&
        !IsSharedEvent(event)) {
      unknown.Record("event", event);
    }
  }
}

void Chapter::Start(const std::string& param) {
  AddChapterWidgets(level_);
  level_.loader.InitRoom(kMenuLevel, "rm_achievements");
  level_.loader.InitRoom(kMenuLevel, "rm_collectable");
  level_.loader.InitRoom(kSecretFolder, "rm_secretroom");

  in_progress = true;
  // The tables have to be filled before the rooms are loaded, since LevelLoad is given only the
  // track, the first room and the parameter.
  FillTables(level_.game);
  level_.Find<ChapterMap>()->CreateRooms(name());
  const std::string inventory_path = Name("assets/levels/{}/mod_{}", name(), setup_.inventory);
  // The path is the one that AddChapter registered. When no module comes back, the chapter goes on
  // without an inventory.
  if (Module* inventory = level_.LoadModule(inventory_path)) inventory->Init();
  if (setup_.make_tutorials) level_.Adopt(setup_.make_tutorials(level_)).Init();
  if (setup_.loads_end_room) level_.loader.InitRoom(kMenuLevel, "rm_endroom");
  level_.loader.InitRoom(kMenuLevel, "rm_credits");

  const bool is_loaded = level_.loader.LevelLoad(setup_.track, setup_.start_room, param);
  // Comes before the early return, so names are compared even when the load has failed.
  CheckEventNames();
  // A chapter that has left at once, for a first room that this build lacks, has not begun.
  if (!is_loaded || engine().IsLevelSwitchPending()) return;
  // Marks the chapter's own track as begun. A failed load or a pending switch has returned by now
  // and leaves the mark untouched.
  state().track(setup_.track).common.gamestart = true;
  level_.audio.PlayBackgroundMusic();
  level_.sparkles.DialogCustomUpdate();
  level_.extras.RemoveFlowersTotal();
  level_.collectables.RemoveCollectable();
  if (setup_.starts_with_map) level_.Find<MapButton>()->MapSetActive();
  level_.game.play_hint_aud = true;
}

}  // namespace wh
