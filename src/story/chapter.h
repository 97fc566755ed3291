#pragma once

#include <string>

#include "game/core/module.h"

namespace wh {

// The start that all chapters share: the interface, the side rooms, the map, the inventory and
// the level load. A chapter gives only its tables.
class Chapter : public LevelModule {
 public:
  struct Setup {
    std::string name;       // "level1"
    std::string inventory;  // "inventory1"
    Track track = Track::kStd;
    std::string start_room;
    bool starts_with_map = true;
  };

  Chapter(Level& level, Setup setup) : LevelModule(level, setup.name), setup_(std::move(setup)) {}

  void Start(const std::string& param) final;

 private:
  virtual void FillTables(ChapterTables& game) const = 0;

  Setup setup_;
};

}  // namespace wh
