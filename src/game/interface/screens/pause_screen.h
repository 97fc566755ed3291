#pragma once

#include "game/interface/widget.h"

namespace wh {

// Covers the game while the engine holds it paused. On phones it also stops the level, the sounds
// and the story video.
class PauseScreen : public Widget {
 public:
  explicit PauseScreen(Level& level) : Widget(level, "int_pause") {}

  // It lies above every other widget, whatever the layer.
  void Add(double layer) override;

  void Hide() const;

 private:
  void Show() const;
  void HoldGame(bool held) const;
};

}  // namespace wh
