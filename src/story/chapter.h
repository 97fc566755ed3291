#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/catalogue.h"
#include "game/core/module.h"

namespace wh {

// One room, scene or game of a chapter, listed once: its class, its module and its map record.
struct ChapterRoom {
  std::string name;  // "rm_nearbridge"
  Catalogue::Factory make;
  std::optional<MapRoom> map;  // absent for a room that is not on the chapter's map
};

template <typename T>
ChapterRoom RoomOf(std::string name, std::optional<MapRoom> map = {}) {
  return {std::move(name), [](Level& level) { return std::make_unique<T>(level); }, std::move(map)};
}

// All that a chapter is: the table that gives its modules, its tables and its start.
struct ChapterSetup {
  std::string name;       // "level1"
  std::string inventory;  // "inventory1"
  Catalogue::Factory make_inventory;
  Track track = Track::kStd;
  std::string start_room;
  bool starts_with_map = true;
  // Loads the menu's end room as well, which nothing enters.
  bool loads_end_room = false;
  // In load order.
  std::vector<ChapterRoom> rooms;
  std::vector<std::string> dlg_witems_names;
  // The story's events in a playable order, and the rows that the hint needs.
  std::function<void(ChapterTables& game)> fill_story_order;
  // What sets the chapter apart in the shared code.
  ChapterNumbers numbers;
  // The chapter's own lessons (TutorialHooks), when it has any.
  Catalogue::Factory make_tutorials;
  // By module: the events of `progress_names` that a module not built yet will declare. They are
  // taken as declared while their module declares none; once it declares one, it must declare all.
  NameMap<std::vector<std::string>> planned_events;
};

// Lists the chapter's level module, its inventory and its rooms in the catalogue.
void AddChapter(Catalogue& catalogue, ChapterSetup (*setup)());

template <typename Inventory>
Catalogue::Factory InventoryOf() {
  return [](Level& level) { return std::make_unique<Inventory>(level); };
}

// The start that all chapters share: the interface, the side rooms, the map, the inventory and
// the level load. A chapter gives only its table.
class Chapter : public LevelModule {
 public:
  Chapter(Level& level, ChapterSetup setup)
      : LevelModule(level, setup.name), setup_(std::move(setup)) {}

  void Start(const std::string& param) final;

 private:
  void FillTables(ChapterTables& game) const;
  // Records as unknown each event name that the declarations and the tables do not agree on.
  void CheckEventNames() const;

  ChapterSetup setup_;
};

}  // namespace wh
