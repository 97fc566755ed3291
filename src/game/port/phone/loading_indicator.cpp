/*
 * Fades the spinner overlay in and out, and lets a press on its close button dismiss it early.
 */
#include "game/port/phone/loading_indicator.h"

#include <numbers>

namespace wh {
namespace {

constexpr double kFadeTime = 0.3;
constexpr double kTurnTime = 2;

}  // namespace

void LoadingIndicator::Init() {
  Obj("spr_loading_close").On(Trigger::kPress, [this] { Hide(); });
}

void LoadingIndicator::Show() const {
  root().SetEnabled(true).SetAlpha(0).FadeTo(1, kFadeTime, kEaseOut);
  // A full turn ends at the angle it began with, so the loop repeats without a jump.
  Obj("spr_port_loading")
      .AnimateLoop(Prop::kAngle, {{0, kLinear, 0}, {kTurnTime, kLinear, -2 * std::numbers::pi}});
}

void LoadingIndicator::Hide() const {
  root().SetInput(false).SetAlpha(1).FadeTo(0, kFadeTime, kEaseOut);
}

}  // namespace wh
