#pragma once

#include <string_view>

#include "cheater/panel_part.h"

namespace wh::cheater {

// The console line and the keyboard on screen that types into it. A line is logged, never run.
class Console : public PanelPart {
 public:
  using PanelPart::PanelPart;

  void Init() override;

 private:
  Object line() const { return Obj("ted_cheater_execute"); }
  // `key` is "<row>_<place>".
  Object Caption(std::string_view key) const {
    return Obj("txt_cheater_console_keyboard_keys_{}", key);
  }

  void ToggleKeyboard();
  void KeyDown(std::string_view key);
  void Type(std::string_view text);
  void ConsoleDown() const;
  void ShiftDown();
  void Switch();
  void Update() const;

  bool digits_ = false;  // the layout "123" rather than "abc"
  bool shift_ = false;
};

}  // namespace wh::cheater
