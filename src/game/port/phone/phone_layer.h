#pragma once

#include <string>

#include "game/core/module.h"

namespace wh {

class LoadingIndicator;
struct PhoneLayerRequest;

// The root of the screens that the phone bridge asks for: it loads them, routes the bridge's
// requests to them, and answers its question for local notifications.
class PhoneLayer : public Module {
 public:
  explicit PhoneLayer(Level& level) : Module(level, "port_common") {}

  void Init() override;

 private:
  void InstallDialogs();
  void Answer(const PhoneLayerRequest& request);
  // A system message by its type, or a dialog by its name. Any other name shows nothing.
  void Show(const std::string& dialog_text);

  LoadingIndicator* loading_ = nullptr;
};

}  // namespace wh
