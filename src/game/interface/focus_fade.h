#pragma once

#include "engine/scene/object.h"

namespace wh {

// How long a hover highlight takes from dark to fully lit, in seconds.
inline constexpr double kAnimTime = 0.3;

// Lights or dims a hover highlight from its present alpha, so that a fade reversed half-way goes
// back at the same speed.
inline void FadeFocus(const Object& focus, bool lit, double full_time = kAnimTime,
                      Ease ease = kLinear) {
  const double way_to_go = lit ? 1 - focus.alpha() : focus.alpha();
  focus.FadeTo(lit ? 1 : 0, full_time * way_to_go, ease);
}

}  // namespace wh
