#pragma once

#include "story/side_room.h"

namespace wh::menu {

// Shows the twelve collectables: those found in their niches, the others by name alone.
class CollectablesRoom : public SideRoom {
 public:
  explicit CollectablesRoom(Level& level)
      : SideRoom(level, "rm_collectable", Counter::kUntouched) {}

  void Init() override;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void Close() override;

 private:
  bool IsFound(int num) const;
  void GreetNewFinds() const;
  void AreaEnter(int num, bool inside) const;
};

}  // namespace wh::menu
