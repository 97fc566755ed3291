#include "game/interface/panels/win_dialog.h"

#include "game/interface/messages.h"

namespace wh {
namespace {

constexpr char kWindow[] = "obj_int_dialog_ho_root";
constexpr char kHolder[] = "obj_int_dialog_ho";
constexpr double kShowAnimTime = 0.6;

}  // namespace

void WinDialog::Add(double layer) {
  Bind("MouseDown", [this] { Close(); });
  LoadImplementation();
  Mount(layer);
  // While the dialog grows or shrinks, a press must not reach the scene's way out.
  root().SetInputRect(Rect{-kWideMargin, 0, kFieldSize.x + 2 * kWideMargin, kFieldSize.y});
  root().SetEnabled(false);
}

void WinDialog::Show(std::string_view item) {
  for (const std::string& earlier : Obj(kHolder).children()) Obj(earlier).Detach();
  Obj(item).AttachTo(kHolder).SetEnabled(true).SetInput(false).SetPos({0, 0});

  root().SetEnabled(true);
  impl().SetInput(false).Animate(
      Prop::kAlpha,
      {{0, kLinear, 0}, {kShowAnimTime / 2, kLinear, 0}, {kShowAnimTime, kLinear, 1}});
  Obj(kWindow).SetScale(0).ScaleTo(1, kShowAnimTime, kEaseOut, [this] { impl().SetInput(true); });
}

void WinDialog::Close() {
  impl().SetInput(false).FadeTo(0, kShowAnimTime / 2);
  Obj(kWindow).ScaleTo(0, kShowAnimTime, kEaseIn, [this] { root().SetEnabled(false); });
  Send(Event_DialogHo_Hide{});
}

bool WinDialog::IsAnimating() const { return Obj(kWindow).IsAnimating(Prop::kScale); }

}  // namespace wh
