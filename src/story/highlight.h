#pragma once

#include "engine/scene/object.h"

namespace wh {

// A highlight that the pointer lights and leaves: it fades towards lit or dark from where it
// stands, eased out, over the share of `full_time` that is left of the way. Answers that time.
inline double FadeHighlight(const Object& highlight, bool lit, double full_time) {
  const double alpha = highlight.alpha();
  const double seconds = (lit ? 1 - alpha : alpha) * full_time;
  highlight.Animate(Prop::kAlpha, {{0, kEaseOut, alpha}, {seconds, kEaseOut, lit ? 1.0 : 0.0}});
  return seconds;
}

}  // namespace wh
