/*
 * Mounts the menu button and answers a press with a click message, then the click sound.
 */
#include "game/interface/buttons/menu_button.h"

#include "game/interface/messages.h"
#include "game/mechanics/audio.h"

namespace wh {

void MenuButton::Add(double layer) {
  LoadImplementation();
  Mount(layer);
  Bind("MouseDown", [this] {
    Send(Event_ButtonMenu_Click{});
    level_.audio.PlayCommon("aud_menu_clk");
  });
}

}  // namespace wh
