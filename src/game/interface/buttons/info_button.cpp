#include "game/interface/buttons/info_button.h"

#include "game/interface/messages.h"
#include "game/mechanics/audio.h"

namespace wh {
namespace {

constexpr char kButton[] = "obj_int_button_info";
constexpr char kFocus[] = "spr_int_button_info_focus";
constexpr double kBlinkTime = 1.2;

}  // namespace

// The input returns on a timer of its own, since a hover fade may replace the blink.
void InfoButton::AnimChangeInfo() const {
  const Object button = Obj(kButton).SetInput(false);
  Obj(kFocus).Animate(Prop::kAlpha, {{0, kLinear, 0},
                                     {0.3, kLinear, 1},
                                     {0.6, kLinear, 0},
                                     {0.9, kLinear, 1},
                                     {kBlinkTime, kLinear, 0}});
  Obj("tmr_int_button_info_blink").StartTimer(kBlinkTime, [button] { button.SetInput(true); });
}

void InfoButton::MouseDown() {
  level_.audio.PlayCommon("aud_game_info_click");
  Send(Event_ButtonInfo_Click{});
}

}  // namespace wh
