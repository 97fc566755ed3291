#pragma once

#include <string_view>

#include "game/core/module.h"

namespace wh {

// What the interface's buttons and the developer keys do.
class ButtonHandlers : public Module {
 public:
  explicit ButtonHandlers(Level& level) : Module(level, "common_impl") {}

  void ButtonInfo_Click() const;
  void ButtonMap_Click() const;
  void ButtonReset_Click() const;
  void ButtonSkip_Click(bool skip_ready) const;
  void PanelNotification_Click(std::string_view notification_type) const;
  // Developer builds only.
  void CheaterKeyPress(int keycode) const;
};

}  // namespace wh
