#pragma once

#include "engine/scene/keys.h"

namespace wh {

// A track of two keys: `from` at once, and `to` after `seconds`, reached in the shape of `ease`.
Keys Over(double seconds, auto from, auto to, Ease ease = kLinear) {
  return {{0, kLinear, from}, {seconds, ease, to}};
}

}  // namespace wh
