#include "game/interface/panels/win_dialog.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "game/core/rooms.h"
#include "game/core/saved_state.h"
#include "game/interface/messages.h"

namespace wh {
namespace {

constexpr char kWindow[] = "obj_int_dialog_ho_root";
constexpr char kHolder[] = "obj_int_dialog_ho";
constexpr double kShowAnimTime = 0.6;

}  // namespace

void WinDialog::Add(double layer) {
  Bind("MouseDown", [this] { Close(); });
  Bind("SurroundDown", [this] {
    if (!PickFlowerUnderPointer()) Close();
  });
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

// A flower still lying in the scene beside the window is picked by a click on it, where the
// window's surround took the click for the reward and closed the scene with the flower in it.
bool WinDialog::PickFlowerUnderPointer() const {
  const Vec2 at = engine().pointer().pos();
  const std::string scene = level_.rooms.GetCurrent();
  for (int num = 1; num <= kFlowerCount; ++num) {
    const Object flower = Obj("spr_bonus_{}", num).IfPresent();
    if (!flower || !flower.input() || !flower.visible() || flower.alpha() <= 0) continue;
    bool in_scene = false;
    for (std::string up = flower.parent(); !up.empty() && !in_scene; up = Obj(up).parent()) {
      in_scene = up == scene;
    }
    if (!in_scene) continue;
    const Vec2 centre = flower.AbsolutePos();
    const Vec2 size = flower.DrawnSize();
    const Vec2 scale = flower.AbsoluteScale();
    if (std::abs(at.x - centre.x) > size.x * scale.x / 2 ||
        std::abs(at.y - centre.y) > size.y * scale.y / 2) {
      continue;
    }
    if (const Callback press = flower.handler(Trigger::kPress)) press();
    return true;
  }
  return false;
}

bool WinDialog::IsAnimating() const { return Obj(kWindow).IsAnimating(Prop::kScale); }

}  // namespace wh
