/*
 * Maps each kind to its tag by position, so `kNames` must keep the enum's order.
 */
#include "engine/scene/properties.h"

namespace wh {

const char* KindName(Kind kind) {
  static constexpr std::array kNames = {"obj",  "spr",  "text", "edit",  "grid",
                                        "quad", "anim", "fx",   "video", "timer"};
  return kNames[static_cast<size_t>(kind)];
}

}  // namespace wh
