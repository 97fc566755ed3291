#pragma once

#include <string_view>

#include "engine/base/names.h"

namespace wh {

class Level;

// A touch screen has no hover, so the highlights of the open ways out of a room blink instead.
class GateLights {
 public:
  explicit GateLights(Level& level) : level_(level) {}

  void EnterRoom(std::string_view room) const;
  // Now, and at every later entry. A highlight that the chapter does not list is left alone.
  void Switch(std::string_view sprite, bool lit);

 private:
  Level& level_;
  NameMap<bool> switched_;  // by the story, since the level's start
};

}  // namespace wh
