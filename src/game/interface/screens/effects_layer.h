#pragma once

#include "game/interface/widget.h"

namespace wh {

// Where the hint's comets are drawn: above the panels, below the dialogs.
inline constexpr char kEffectsLayer[] = "int_effects_impl";

// Provides that layer, and passes the panels' hint targets on to the hint effects.
class EffectsLayer : public Widget {
 public:
  explicit EffectsLayer(Level& level) : Widget(level, "int_effects") {}

  void Add(double layer) override;
};

}  // namespace wh
