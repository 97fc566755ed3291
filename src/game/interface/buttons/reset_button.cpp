/*
 * Plays a click sound and sends Event_ButtonReset_Click, leaving the reset to its receiver.
 */
#include "game/interface/buttons/reset_button.h"

#include "game/interface/messages.h"
#include "game/mechanics/audio.h"

namespace wh {

void ResetButton::MouseDown() {
  level_.audio.PlayCommon("aud_game_reset_click");
  Send(Event_ButtonReset_Click{});
}

}  // namespace wh
