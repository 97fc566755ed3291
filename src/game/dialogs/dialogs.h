#pragma once

#include "game/core/module.h"

namespace wh {

// The modal dialogs, and the dispatch of their clicks.
class Dialogs : public Module {
 public:
  explicit Dialogs(Level& level) : Module(level, "common") {}
};

}  // namespace wh
