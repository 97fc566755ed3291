#pragma once

#include "game/core/module.h"

namespace wh {

// The skip and continue buttons of a conversation.
class CharacterButtons : public Module {
 public:
  explicit CharacterButtons(Level& level) : Module(level, "common_impl") {}
};

}  // namespace wh
