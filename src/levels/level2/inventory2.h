#pragma once

#include "story/chapter_inventory.h"

namespace wh::level2 {

// The second chapter's items, and its four complex ones.
class Inventory2 : public ChapterInventory {
 public:
  explicit Inventory2(Level& level) : ChapterInventory(level, "level2", "inventory2") {}

 private:
  void Declare() override;
};

}  // namespace wh::level2
