#pragma once

#include "engine/scene/object.h"

namespace wh {

inline constexpr double kHoverTime = 0.3;

// Fades to `alpha` at the pace of a whole fade in `full_time`, so that a highlight keeps its speed
// however quickly the pointer comes and goes.
void FadeAtPace(const Object& object, double alpha, Ease ease = kLinear,
                double full_time = kHoverTime, Callback done = {});

}  // namespace wh
