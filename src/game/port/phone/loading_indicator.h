#pragma once

#include "game/core/module.h"

namespace wh {

// Covers the screen with a spinner while the game waits on the network.
class LoadingIndicator : public Module {
 public:
  explicit LoadingIndicator(Level& level) : Module(level, "port_loading") {}

  void Init() override;
  void Show() const;
  void Hide() const;
};

}  // namespace wh
