/*
 * Sets up the recharging base for skipping and turns a press into an event.
 */
#include "game/interface/buttons/skip_button.h"

#include "game/interface/messages.h"
#include "game/port/port.h"

namespace wh {

SkipButton::SkipButton(Level& level)
    : RechargingButton(level, {.word = "skip",
                               .allowed = &CustomGameMode::use_skip,
                               .custom_time = &CustomGameMode::skip_time,
                               .developer_key = 'S',
                               .hovers_on_phones = true}) {}

void SkipButton::MouseDown() {
  level_.port.skip_mg = true;
  // A press while charging() holds is still sent, with skip_ready false, so the receiver has to
  // check it.
  Send(Event_ButtonSkip_Click{.skip_ready = !charging()});
}

}  // namespace wh
