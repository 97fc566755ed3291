#pragma once

#include <memory>

#include "story/chapter_inventory.h"

namespace wh::level4 {

// The bonus chapter's complex items.
class Inventory4 : public ChapterInventory {
 public:
  explicit Inventory4(Level& level) : ChapterInventory(level, "level4", "inventory4") {}

 private:
  void Declare() override;

  std::unique_ptr<Place> ambulance_;
};

}  // namespace wh::level4
