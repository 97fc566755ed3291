#pragma once

#include <string>

#include "game/dialogs/dialog.h"

namespace wh {

// What the phone layer's dialogs share: a frame "grd_dialog_<name>" over the full-screen
// "spr_dialog_<name>_back", and a click of their own.
class PhoneDialog : public Dialog {
 public:
  using Dialog::Dialog;

  void Open(const std::string& param) final;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;
  void Close() override;
  std::string scene_file() const override { return "assets/levels/common/port/dialogs/" + name(); }

 protected:
  virtual void Fill(const std::string& param) = 0;
  virtual void Act(const std::string& /*button*/) { Close(); }

  void SetDialogBackSize(Vec2 size) const;
  // Also rests the band "obj_dialog_<name>_decor" on the frame's top edge.
  void SetDecoratedDialogBackSize(Vec2 size) const;
  // "dialog_<name>_button_<button>"
  std::string ButtonName(std::string_view button) const;
};

}  // namespace wh
