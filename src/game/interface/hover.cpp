/*
 * Scales a fade's time by the alpha still to cover: 0.5 to 1 takes half.
 */
#include "game/interface/hover.h"

#include <cmath>
#include <utility>

namespace wh {

void FadeAtPace(const Object& object, double alpha, Ease ease, double full_time, Callback done) {
  object.FadeTo(alpha, std::abs(alpha - object.alpha()) * full_time, ease, std::move(done));
}

}  // namespace wh
