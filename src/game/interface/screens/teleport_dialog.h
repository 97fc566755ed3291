#pragma once

#include <string>

#include "game/interface/widget.h"

namespace wh {

// Offers to take the player to the location of the next action. It answers
// Command_DialogHint_Show and Command_DialogHint_Hide.
class TeleportDialog : public Widget {
 public:
  explicit TeleportDialog(Level& level) : Widget(level, "int_dialog_hint") {}

  // Its scene file sets the layer.
  void Add(double layer) override;

 private:
  void Show(const std::string& room);
  std::string Miniature(const std::string& room) const;
  void Hide() const;
  void MouseDown() const;

  std::string room_;
};

}  // namespace wh
