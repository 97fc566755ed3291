/*
 * Gives the dialogs their shared window handling. Buttons and checks are found by names built from
 * the dialog's own, so the scene objects must follow that pattern.
 */
#include "game/dialogs/dialog.h"

#include "game/dialogs/dialogs.h"

namespace wh {

// Going through Dialogs also resumes the input lock once no dialog is left.
void Dialog::Hide() const { level_.dialogs.DialogWindowHide(name()); }

void Dialog::ButtonsSet(ButtonRow row) const {
  const bool center = row == ButtonRow::kCenter;
  Obj("dialog_{}_button_left", name()).SetEnabled(!center);
  Obj("dialog_{}_button_center", name()).SetEnabled(center);
  Obj("dialog_{}_button_right", name()).SetEnabled(!center);
}

void Dialog::ShowCheck(std::string_view check, bool lit, double knob_x) const {
  Obj("spr_dialog_{}_{}_check_light", name(), check).SetAlpha(lit ? 1 : 0);
  Obj("spr_dialog_{}_{}_check_butt", name(), check).SetX(knob_x);
}

void SetUsable(const Object& control, bool usable) {
  const double shade = usable ? 1 : 0.5;
  control.SetInput(usable).SetColor({shade, shade, shade});
}

}  // namespace wh
