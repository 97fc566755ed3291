/*
 * Mounts the guide button and answers a press with an analytics event on phones, a click message
 * and a sound; showing the guide is left to the message's receivers.
 */
#include "game/interface/buttons/guide_button.h"

#include "engine/services/phone_bridge.h"
#include "game/interface/messages.h"
#include "game/mechanics/audio.h"

namespace wh {
namespace {

constexpr int kGuideAnalyticsEvent = 17;

}  // namespace

void GuideButton::Add(double layer) {
  LoadImplementation();
  Mount(layer);
  Bind("MouseDown", [this] {
    if (engine().IsPhone()) engine().phone().Analytics(kGuideAnalyticsEvent);
    Send(Event_ButtonGuide_Click{});
    level_.audio.PlayCommon("aud_menu_clk");
  });
}

}  // namespace wh
