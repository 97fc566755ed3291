/*
 * Base for the dialog tests: dialogs are opened through the level and their buttons clicked by
 * object name, and Show, Press and PressBack settle afterwards so that checks meet a finished
 * transition.
 */
#pragma once

#include <string>

#include "game/dialogs/dialogs.h"
#include "game/dialogs/message_dialog.h"
#include "game/fixture_level.h"

namespace wh {

class DialogTest : public FixtureLevelTest {
 protected:
  void Show(const std::string& dialog, const std::string& param = {}) {
    level().dialogs.DialogWindowShow(dialog, param);
    Settle();
  }
  void Press(std::string_view dialog, std::string_view side) {
    Click(Name("dialog_{}_button_{}", dialog, side));
    Settle();
  }
  // Needs the platform kAndroid.
  void PressBack() {
    Do("key 27");
    Settle();
  }

  bool IsShown(std::string_view dialog) { return level().dialogs.IsShown(dialog); }
  // The type of the message on screen, or empty.
  std::string Message() {
    // A closed message reads as empty, whatever current() would give.
    return IsShown("common") ? level().dialogs.Get<MessageDialog>().current() : "";
  }
};

}  // namespace wh
