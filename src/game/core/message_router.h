#pragma once

#include "engine/messages.h"
#include "game/core/module.h"

namespace wh {

// Hands the widgets' and the engine's messages to the mechanics.
class MessageRouter : public Module {
 public:
  explicit MessageRouter(Level& level) : Module(level, "common") {}

  void Init() override;

  // In a chapter, writes the buttons' charges and the bar's auto-hide switch into the state. The
  // save follows when the game closes or the level is switched.
  void ApplicationClose();

  // A screen mode that could not be set may be reported in a dialog. Off in the menu until the
  // start-up checks begin, and while "noaudio" waits for its button.
  bool is_enabled_show_window = true;

 private:
  void RouteInterfaceMessages();
  void RouteEngineMessages();
  void OnDeveloperKey(int code);
  void OnScreenModeToggled(ScreenModeToggled toggled);
};

}  // namespace wh
