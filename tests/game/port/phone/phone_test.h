#pragma once

#include <string>

#include "engine/services/config.h"
#include "engine/services/phone_bridge.h"
#include "game/dialogs/dialog_test.h"

namespace wh {

class PhoneTest : public DialogTest {
 protected:
  PhoneTest() { platform_ = PlatformName::kIos; }

  // As the phone does.
  void Ask(const std::string& dialog) {
    engine().phone().ShowDialog(dialog);
    Rest();
  }
  void Tap(std::string_view dialog, std::string_view button) {
    Click(Name("but_dialog_{}_button_{}", dialog, button));
    Rest();
  }
  // Long enough for a message that waits to open.
  void Rest() { Wait(0.8); }

  // The type of the system message on screen, or empty.
  std::string SystemMessage() {
    if (!IsShown("system")) return "";
    const std::string key = Obj("txt_dialog_system_title").text();
    const size_t start = std::string_view("str_dialog_system_").size();
    return key.substr(start, key.rfind('_') - start);
  }
};

}  // namespace wh
