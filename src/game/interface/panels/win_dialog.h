#pragma once

#include <string_view>

#include "game/interface/widget.h"

namespace wh {

// Presents the reward of a hidden-object scene. Closing it sends Event_DialogHo_Hide, once. A click
// on its surround closes it too, but one on a flower still lying in the scene picks the flower.
class WinDialog : public Widget {
 public:
  explicit WinDialog(Level& level) : Widget(level, "int_dialog_ho") {}

  void Add(double layer) override;

  // `item` is the scene's picture of the reward. It stays here until its flight takes it away.
  void Show(std::string_view item);

  // It is growing or shrinking.
  bool IsAnimating() const;

 private:
  void Close();
  bool PickFlowerUnderPointer() const;
};

}  // namespace wh
