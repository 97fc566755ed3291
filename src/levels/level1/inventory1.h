#pragma once

#include "story/chapter_inventory.h"

namespace wh::level1 {

// The first chapter's items, and its seven complex ones.
class Inventory1 : public ChapterInventory {
 public:
  explicit Inventory1(Level& level) : ChapterInventory(level, "level1", "inventory1") {}

  // The lesson on dragging an item into a close-up.
  void ShowTutor4();

 private:
  void Declare() override;

  ComplexItem* handbag_ = nullptr;
};

}  // namespace wh::level1
