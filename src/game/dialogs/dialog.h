#pragma once

#include <string>
#include <string_view>

#include "game/core/module.h"

namespace wh {

// One modal dialog. Its window is the object "wnd_dialog_<name>" of the scene file
// "assets/levels/common/dialogs/<name>", which is not read before the dialog is first shown.
class Dialog : public Module {
 public:
  using Module::Module;

  // Fills the window. Runs at every show, also when the window is up already.
  virtual void Open(const std::string& /*param*/) {}
  // A click that scene data has sent through "common.ButtonMouseDown".
  virtual void ButtonMouseDown(const std::string& /*button*/, const std::string& /*param*/) {
    Close();
  }
  // What the back key does.
  virtual void Close() { Hide(); }

  virtual std::string scene_file() const { return "assets/levels/common/dialogs/" + name(); }
  virtual Vec2 position() const { return kFieldCentre; }
  Object window() const { return Obj("wnd_dialog_{}", name()); }

 protected:
  enum class ButtonRow { kCenter, kLeftAndRight };

  void Hide() const;
  // Which of "dialog_<name>_button_<side>" show.
  void ButtonsSet(ButtonRow row) const;
  // Lights "spr_dialog_<name>_<check>_check_light" and slides its knob to `knob_x`.
  void ShowCheck(std::string_view check, bool lit, double knob_x) const;
};

// A control that is not usable is grey and takes no input.
void SetUsable(const Object& control, bool usable);

}  // namespace wh
