/*
 * Configures the shared recharging button for hints and turns a press into a click message.
 */
#include "game/interface/buttons/hint_button.h"

#include "engine/input/zoom.h"
#include "engine/services/phone_bridge.h"
#include "game/core/hooks.h"
#include "game/interface/messages.h"

namespace wh {
namespace {

constexpr int kHintAnalyticsEvent = 19;

}  // namespace

HintButton::HintButton(Level& level)
    : RechargingButton(level, {.word = "hint",
                               .allowed = &CustomGameMode::use_hint,
                               .custom_time = &CustomGameMode::hint_rechange,
                               .developer_key = 'H',
                               .hovers_on_phones = false}) {}

void HintButton::MouseDown() {
  engine().zoom().Reset();
  if (engine().IsPhone()) engine().phone().Analytics(kHintAnalyticsEvent);
  // The flag is set before the message goes out, so a receiver already finds it.
  if (auto* cheater = level_.Find<CheaterHooks>(); cheater && cheater->autobot_is_start) {
    cheater->autobot_hint_mdown = true;
  }
  // Sent while charging too, with hint_state false. The press itself starts no charge; that takes
  // a call to Reload.
  Send(Event_ButtonHint_Click{.hint_state = !charging()});
}

}  // namespace wh
