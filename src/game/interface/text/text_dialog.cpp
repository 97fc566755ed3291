/*
 * Measures the text, fits the frame to it and fades the box in; a click anywhere on it fades it
 * out again.
 */
#include "game/interface/text/text_dialog.h"

#include "game/interface/frame_grid.h"

namespace wh {
namespace {

constexpr double kFadeTime = 0.3;
constexpr FrameStyle kFrame{
    .corner = {90, 65}, .border = {20, 20}, .least = {300, 100}, .greatest = {500, 500}};

}  // namespace

void TextDialog::Add(double layer) {
  LoadImplementation();
  Mount(layer);
  root().SetEnabled(false);
  Bind("MouseDown", [this] { Hide(); });
}

void TextDialog::Show(const std::string& key, Vec2 pos) const {
  // The text goes in first, since the frame's size is worked out from its drawn size.
  const Vec2 size = GetParamsForGrid(kFrame, Obj("txt_int_dialog").SetText(key).DrawnSize());
  FramedSheetSet(level_.scene, name(), size, kFrame);
  root().SetEnabled(true).SetInputRect(Rect::Centred(size)).SetPos(pos);
  root().SetAlpha(0).FadeTo(1, kFadeTime);
}

void TextDialog::Hide() const {
  root().SetInput(false).SetAlpha(1);
  // Disabling waits for the fade's end, or the box would vanish at once.
  root().FadeTo(0, kFadeTime, kLinear, [this] { root().SetEnabled(false); });
}

}  // namespace wh
