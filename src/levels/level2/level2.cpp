#include "levels/level2/level2.h"

#include "levels/level2/inventory2.h"
#include "levels/level2/planned_events.h"
#include "levels/level2/story_order.h"
#include "story/chapter.h"

namespace wh::level2 {
namespace {

// A room that a later part of the story builds: it stands on the map, but is not loaded.
ChapterRoom Planned(std::string name, std::optional<MapRoom> map = {}) {
  return {.name = std::move(name), .map = map};
}

ChapterSetup Setup() {
  return {
      .name = "level2",
      .inventory = "inventory2",
      .make_inventory = InventoryOf<Inventory2>(),
      .track = Track::kStd,
      .start_room = "rm_nearbridge",
      .rooms = {Planned("rm_nearbridge", MapRoom{.tasks_left = 2, .collectables = 3}),
                Planned("rm_nearstation", MapRoom{.tasks_left = 1, .collectables = 3}),
                Planned("rm_policestation", MapRoom{.collectables = 2}),
                Planned("rm_nearchapel", MapRoom{.collectables = 3}),
                Planned("rm_swamp", MapRoom{.tasks_left = 4, .collectables = 2}),
                Planned("rm_dreams", MapRoom{.tasks_left = 2, .collectables = 4}),
                Planned("ho_intrunk"), Planned("ho_cctv"), Planned("ho_cube"), Planned("mg_insafe"),
                Planned("mg_memories"), Planned("mg_birds")},
      .dlg_witems_names = {"obj_nearbridge_dialog_vuvidu1", "obj_policestation_dialog_maya2",
                           "obj_nearchapel_dialog_charles"},
      .fill_story_order = FillStoryOrder,
      .planned_events = PlannedEvents(),
  };
}

}  // namespace

void AddModules(Catalogue& catalogue) { AddChapter(catalogue, Setup); }

}  // namespace wh::level2
