#pragma once

#include "game/core/module.h"

namespace wh {

// Shows and hides the hidden-object panels, and counts their objects down.
class PanelControl : public Module {
 public:
  explicit PanelControl(Level& level) : Module(level, "interface_impl") {}
};

}  // namespace wh
