#pragma once

#include "story/location.h"

namespace wh::level1 {

// The store: its fridge, the cleaners' locker and the door of the store room.
class Store : public Location {
 public:
  explicit Store(Level& level) : Location(level, "level1", "rm_store") {}

 private:
  void Declare() override;
  void DeclareFridge();
  void DeclareStoreRoom();
  void DeclareLocker();
  void DeclareBox(Place& locker);
};

}  // namespace wh::level1
