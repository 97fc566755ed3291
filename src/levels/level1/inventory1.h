#pragma once

#include "story/chapter_inventory.h"

namespace wh::level1 {

// The first chapter's items, and its seven complex ones.
class Inventory1 : public ChapterInventory {
 public:
  explicit Inventory1(Level& level) : ChapterInventory(level, "level1", "inventory1") {}

 private:
  void Declare() override {}
};

}  // namespace wh::level1
