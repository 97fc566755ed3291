#pragma once

#include "story/side_room.h"

namespace wh::menu {

// Three portals, each opened for good by enough flowers and leading to a timed hidden-object
// scene. The room and its scenes are played on the "secret" track. Portals count from 1.
class SecretRoom : public SideRoom, public SecretRoomHooks {
 public:
  explicit SecretRoom(Level& level) : SideRoom(level, "rm_secretroom") {}

  void Init() override;
  void PreOpen() override;
  void PreClose() override;
  void Close() override;
  void Exit() override;

 private:
  void DrawPortal(int portal) const;
  void SetPassable(int portal, bool passable) const;
  void AnimUnlockPrize(int portal) const;
  // What shows that the portal is open.
  Object Opening(int portal) const;

  // The room is being left for good, not for one of its scenes.
  bool exit_inprogress_ = false;
};

}  // namespace wh::menu
