#pragma once

#include <string>

#include "game/core/hooks.h"
#include "game/core/module.h"

namespace wh {

// A room off the story's path that is entered from the extras, or from a chapter through
// ExtrasFacade::GotoSideRoom. In a chapter the play widgets are put aside for the visit. A subclass
// that overrides a hook calls this one's too. Scene data has "<room>.Exit", and "MouseEnterBack"
// and "MouseLeaveBack" for the highlight "spr_<name>_exit_focus".
class SideRoom : public Room, public SideRoomHooks {
 public:
  // Whether the flower counter, which leads to the secret room, takes input during the visit.
  enum class Counter { kBlocked, kUntouched };

  SideRoom(Level& level, std::string name, Counter counter = Counter::kBlocked)
      : Room(level, std::move(name)), counter_(counter) {}

  void Init() override;
  // Closes the hint's teleport window and fades the widgets out.
  void PreOpen() override;
  // Fades them in again.
  void PreClose() override;
  // Gives them their input back, and lifts any lock that the player came in with.
  void Close() override;
  // To the extras, or to the story's current room. Nothing is recorded and nothing drained.
  void Exit() override;

 protected:
  // The room's own "aud_<room>_env", and no other.
  void PlayOnlyAmbience() const;
  // "assets/levels/menu/<room>/audio/aud_<room>_<what>"
  std::string AudioPath(std::string_view what) const;

 private:
  void SetWidgetsInput(bool input) const;
  void FadeWidgets(bool visible) const;

  Counter counter_;
};

}  // namespace wh
