#include "game/interface/text/tooltip.h"

#include <utility>

#include "engine/input/pointer.h"
#include "engine/services/screen.h"
#include "game/interface/frame_grid.h"
#include "game/interface/widgets.h"
#include "game/port/port.h"

namespace wh {
namespace {

constexpr char kTimer[] = "tmr_int_popup_show";
constexpr double kShowDelay = 0.35;
constexpr double kAnimationTime = 0.2;
constexpr FrameStyle kFrame{.corner = {59, 23}, .border = {30, 16}};
constexpr Vec2 kOffset{20, 30};  // from the pointer and from the screen's edges
constexpr double kCursorWidth = 32;
constexpr Vec2 kAboveInventory{512, 645};

bool NamesPlace(const std::string& key) { return key.find("pop_") != key.npos; }

// Above the start point and within the view; near the top, below it and to one side.
Vec2 RestingPoint(Vec2 start, Vec2 size, Rect view) {
  const Vec2 half = size * 0.5;
  const Vec2 clearance = half + kOffset;
  if (start.y < size.y) {
    const bool near_left = start.x < view.x + size.x;
    return start + Vec2{near_left ? clearance.x + kCursorWidth : -clearance.x, clearance.y};
  }
  Vec2 end{start.x, start.y - clearance.y};
  if (start.x < view.x + half.x) end.x = view.x + clearance.x;
  if (start.x > view.x + view.w - half.x) end.x = view.x + view.w - clearance.x;
  return end;
}

// `from` and `to` are how far it has grown, 0 or 1.
void Grow(const Object& root, double from, double to, Ease ease, Callback done = {}) {
  root.Animate(Prop::kScale, {{0, ease, Vec2{from, from}}, {kAnimationTime, ease, Vec2{to, to}}})
      .Animate(Prop::kAlpha, {{0, ease, from}, {kAnimationTime, ease, to}}, std::move(done));
}

}  // namespace

// An item of the bar is named by "pop_" and its name, as "inv_stationsign" by "pop_stationsign".
bool Tooltip::NamesItem(const std::string& key) const {
  if (key.find("inv_") != key.npos) return true;
  return key.starts_with("pop_") && Obj("inv_{}", key.substr(4)).Exists();
}

void Tooltip::Add(double layer) {
  LoadImplementation();
  Mount(layer);
  root().SetEnabled(false);
  Obj(kTimer).AttachTo(kInterfaceTop);
}

void Tooltip::Show(const std::string& key, std::vector<std::string> args) {
  Obj(kTimer).StartTimer(kShowDelay, [this, key, args = std::move(args)] { Appear(key, args); });
}

void Tooltip::Hide() {
  Obj(kTimer).Stop();
  if (std::exchange(ishide_, true)) return;
  Grow(root(), 1, 0, kEaseOut, [this] { root().SetEnabled(false); });
}

void Tooltip::Appear(const std::string& key, const std::vector<std::string>& args) {
  ishide_ = false;
  const Vec2 size = GetParamsForGrid(kFrame, Obj("txt_int_popup").SetText(key, args).DrawnSize());
  FrameGridSet(level_.scene, name(), size, kFrame);

  // A place's name rises over the way that leads there: above the bar it would stand over the way
  // back, as if that led there. An item's name stands above the bar, clear of its buttons.
  Vec2 start = engine().pointer().pos();
  if (NamesItem(key)) start = kAboveInventory;
  if (NamesItem(key) || NamesPlace(key)) level_.port.ShowPopUp();
  root().SetActive(true).SetVisible(true).SetPos(start);
  root().MoveTo(RestingPoint(start, size, engine().screen().view()), kAnimationTime, kEaseIn);
  Grow(root(), 0, 1, kEaseIn);
}

}  // namespace wh
