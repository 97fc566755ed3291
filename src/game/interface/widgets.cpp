#include "game/interface/widgets.h"

#include <algorithm>

#include "game/interface/widget.h"
#include "game/port/port.h"

namespace wh {
namespace {

using enum InterfaceWidget;

constexpr double kTopLayer = 665;
constexpr double kTopLockLayer = 1000;
constexpr double kWindowLayer = 664;
constexpr double kFadeTime = 0.6;

// An iPhone X keeps the bottom of its screen for itself. What slides in from beyond the field is
// cropped as well, or it would show in the strip that is freed.
constexpr Vec2 kIphoneXScale{1, 0.96};
constexpr InterfaceWidget kIphoneXCropped[] = {
    kBtnInfo,   kBtnReset,          kTaskHeader, kInventory, kTaskPanel,
    kItemPanel, kPanelNotification, kGlobalTask, kAchiev,    kBonus};
constexpr InterfaceWidget kIphoneXScaled[] = {kBtnSkip, kBtnMap, kBtnHint, kBtnMenu, kBtnGuide};

void FitIphoneX(InterfaceWidget kind, const Object& root) {
  const bool cropped = std::ranges::count(kIphoneXCropped, kind) > 0;
  if (cropped) root.SetCrop(Rect{0, 0, kFieldSize.x, kFieldSize.y});
  if (cropped || std::ranges::count(kIphoneXScaled, kind) > 0) root.SetScale(kIphoneXScale);
}

void SetVisible(const Object& object, bool visible, bool fade) {
  const double alpha = visible ? 1 : 0;
  if (fade) {
    object.SetVisible(true).FadeTo(alpha, kFadeTime, kLinear,
                                   [object, visible] { object.SetVisible(visible); });
  } else {
    object.StopAnimation(Prop::kAlpha).SetVisible(visible).SetAlpha(alpha);
  }
}

}  // namespace

void Widgets::Init() {
  Scene& scene = level_.scene;
  scene.Create(Kind::kContainer, kInterfaceTop).AttachTo(kInterfaceRoot).SetLayer(kTopLayer);
  scene.Create(Kind::kContainer, kTopLock)
      .AttachTo(kInterfaceTop)
      .SetLayer(kTopLockLayer)
      .SetInputRect(Rect{-kWideMargin, 0, kFieldSize.x + 2 * kWideMargin, kFieldSize.y})
      .SetInput(false);
}

void Widgets::WidgetAdd(InterfaceWidget kind, std::optional<double> layer) {
  Widget& widget = level_.Adopt(MakeWidget(kind, level_));
  roots_[kind] = widget.name();
  widget.Add(layer.value_or(kind == kWindow ? kWindowLayer : roots_.size()));
  if (level_.port.IsIphoneX()) FitIphoneX(kind, RootOf(kind));
}

void Widgets::WidgetSetInput(InterfaceWidget kind, bool input) const {
  RootOf(kind).SetInput(input);
}

void Widgets::WidgetSetVisible(InterfaceWidget kind, bool visible, bool fade) const {
  SetVisible(RootOf(kind), visible, fade);
}

void Widgets::InterfaceSetVisible(bool visible, bool fade) const {
  // Input goes at once, whoever unlocks meanwhile: a dialog opened during the fade would vanish.
  SetVisible(Obj(kInterfaceRoot).SetInput(visible), visible, fade);
}

void Widgets::InterfaceSetInput(bool input) const {
  Obj(kWidgetRoot).SetInput(input);
  // These two come up without a click, by the back key or a lost focus, and must still answer one.
  for (const InterfaceWidget kind : {kWindow, kPause}) {
    RootOf(kind).AttachTo(input ? kWidgetRoot : kInterfaceRoot);
  }
}

Object Widgets::RootOf(InterfaceWidget kind) const {
  const auto found = roots_.find(kind);
  return Obj(found == roots_.end() ? std::string() : found->second);
}

}  // namespace wh
