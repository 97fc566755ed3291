#pragma once

#include "story/side_room.h"

namespace wh::menu {

// Shows the achievements: a medal for each family's highest rank and for each single one, and a
// star for every one. They are numbered from 1, in screen order.
class AchievementsRoom : public SideRoom {
 public:
  explicit AchievementsRoom(Level& level) : SideRoom(level, "rm_achievements") {}

  void Init() override;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void Close() override;

  // From the opening on. In the menu the extras room reads it on the return, and clears it.
  bool in_rm_acievements = false;

 private:
  Achievement& record(int num) const;
  void Draw() const;
  void AreaEnter(int num, bool inside) const;
  void StarAreaEnter(int num, bool inside) const;
};

}  // namespace wh::menu
