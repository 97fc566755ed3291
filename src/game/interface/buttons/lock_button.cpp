/*
 * Puts the lock on the inventory bar and turns a click into a change of the bar's auto-hide. The
 * click does not flip state_lock_ itself: the message's handler does so through SetLock, and
 * MouseDown then moves the bar to suit the new value.
 */
#include "game/interface/buttons/lock_button.h"

#include "game/interface/focus_fade.h"
#include "game/interface/interface.h"
#include "game/interface/messages.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/cursor_kinds.h"

namespace wh {

void LockButton::Add(double layer) {
  LoadImplementation();
  root().AttachTo("obj_int_inventory_lock").SetLayer(layer);
  Obj("obj_int_button_lock")
      .AttachTo("obj_int_inventory_container")
      .SetAbsolutePos(impl().AbsolutePos());

  Bind("Hover", [this](bool is_over) { Hover(is_over); });
  Bind("LdMouseDown", [this] {
    // Chosen before MouseDown, while the getter still answers the setting from before the click.
    level_.audio.PlayCommon(level_.interface.InventoryAutoHideGet() ? "aud_game_click_hold_1"
                                                                    : "aud_game_click_hold_2");
    MouseDown();
  });
}

void LockButton::SetLock(bool autohide) {
  state_lock_ = autohide;
  Obj("spr_int_button_lock_0").SetVisible(!autohide);
  Obj("spr_int_button_lock_1").SetVisible(autohide);
}

void LockButton::MouseDown() {
  Send(Event_ButtonLock_Click{});  // its handler calls SetLock
  // A pinned bar has false here; the click makes it true, so the bar closes.
  if (state_lock_) {
    level_.interface.InventoryClose();
  } else {
    level_.interface.InventoryOpen();
  }
}

void LockButton::Hover(bool is_over) const {
  if (engine().IsPhone()) return;
  level_.cursors.Hover(Obj("spr_int_button_lock_focus_0"), is_over);
  FadeFocus(Obj("spr_int_button_lock_focus_1"), is_over);
}

}  // namespace wh
