/*
 * Gives phone dialogs a common course: Open restores the back and calls the dialog's Fill, a
 * button plays the click and calls its Act, and Close hides both back and window.
 */
#include "game/port/phone/phone_dialog.h"

#include "game/dialogs/dialogs.h"
#include "game/interface/frame_grid.h"

namespace wh {
namespace {

constexpr FrameStyle kFrame{.corner = {32, 32}, .mid = {2, 2}, .least = {500, 300}};
constexpr double kBandLift = 9;

}  // namespace

void PhoneDialog::Open(const std::string& param) {
  Obj("spr_dialog_{}_back", name()).SetAlpha(1);
  Fill(param);
}

void PhoneDialog::ButtonMouseDown(const std::string& button, const std::string&) {
  level_.dialogs.button_click_sound();
  Act(button);
}

// The back would be seen to shrink with its window.
void PhoneDialog::Close() {
  Obj("spr_dialog_{}_back", name()).SetAlpha(0);
  Hide();
}

void PhoneDialog::SetDialogBackSize(Vec2 size) const {
  FrameGridSet(level_.scene, "dialog_" + name(), GetParamsForGrid(kFrame, size), kFrame);
}

void PhoneDialog::SetDecoratedDialogBackSize(Vec2 size) const {
  SetDialogBackSize(size);
  // The band follows the size that the grid works out, not the one asked for. As y grows downward,
  // minus half the height is the top edge.
  Obj("obj_dialog_{}_decor", name()).SetY(-GetParamsForGrid(kFrame, size).y / 2 - kBandLift);
}

std::string PhoneDialog::ButtonName(std::string_view button) const {
  return Name("dialog_{}_button_{}", name(), button);
}

}  // namespace wh
