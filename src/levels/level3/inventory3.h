#pragma once

#include "story/chapter_inventory.h"

namespace wh::level3 {

// The third chapter's items, and its complex ones.
class Inventory3 : public ChapterInventory {
 public:
  explicit Inventory3(Level& level) : ChapterInventory(level, "level3", "inventory3") {}

 private:
  void Declare() override;
};

}  // namespace wh::level3
