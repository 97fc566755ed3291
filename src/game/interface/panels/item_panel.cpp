/*
 * Shows the pictures of the objects to be found in a scrolling row, and picks hints from them.
 * Show borrows the pictures from the room's hub and raises the panel; DeleteObject takes out one
 * that is found and closes the gap. Hide empties the row at once but returns the pictures only
 * after the panel has sunk. The list from Show stays whole meanwhile, so the row's window, not the
 * list, tells what is left to find.
 */
#include "game/interface/panels/item_panel.h"

#include <utility>

#include "engine/base/random.h"
#include "engine/scene/flights.h"
#include "game/core/object_names.h"
#include "game/core/rooms.h"
#include "game/interface/inventory/task_header.h"
#include "game/interface/messages.h"
#include "game/mechanics/hidden_objects.h"
#include "game/mechanics/ho_scene.h"

namespace wh {
namespace {

constexpr SlotRow::Look kLook{.scale = 0.75, .focus_scale = 0.85, .parked_y = 16};
// Keeps the pictures that are not on the panel out of sight.
constexpr char kPictureStore[] = "interface_hub";
constexpr char kShadow[] = "assets/interface/int_inventory/inventory_shadow";
constexpr char kFindEffect[] = "assets/interface/resources/fx/ho_get_obj";

}  // namespace

ItemPanel::ItemPanel(Level& level) : Widget(level, "int_itempanel"), row_(level, name(), kLook) {}

void ItemPanel::Add(double layer) {
  LoadImplementation();
  Mount(layer);
  root().SetEnabled(false);
  for (const ScrollSide side : kScrollSides) {
    Obj("obj_int_itempanel_btn_{}", ToString(side)).On(Trigger::kPress, [this, side] {
      if (row_.Scroll(side)) MoveObjects();
    });
  }
}

void ItemPanel::Show(std::vector<HoItem> ho_items) {
  // The last list may not have slid out yet.
  row_.Release();
  // Needs the old list and the old hub, so it has to come before both are replaced.
  ReturnPictures();

  ho_items_ = std::move(ho_items);
  items_hub_ = Name("obj_{}_items", GetObjectName(level_.rooms.GetCurrent()));
  Obj(items_hub_).AttachTo(kPictureStore);
  for (const HoItem& item : ho_items_) {
    row_.Append(item.name);
    // Append leaves the hub without a position; Place sets it at once, while the panel is still
    // down.
    row_.Place(item.name);
    Furnish(item.name);
  }
  ShowArrows();

  already_hide_ = false;
  root().SetEnabled(true).SetInput(false);
  TaskHeader::Rise(impl(), [this] { root().SetInput(true); });
}

void ItemPanel::Furnish(const std::string& item) const {
  const Vec2 size = Obj(item).DrawnSize();
  // The area is centred on the holder: a picture of 40 by 20 gives {-20, -10, 40, 20}.
  row_.Holder(item).SetInputRect(Rect{-size.x / 2, -size.y / 2, size.x, size.y});
  level_.scene.Create(Kind::kSprite, Name("spr_int_itempanel_{}_back", GetObjectName(item)))
      .SetPicture(kShadow)
      .SetInput(false)
      .AttachTo(row_.Home(item).name());
}

void ItemPanel::Hide() {
  if (std::exchange(already_hide_, true)) return;
  // Ends a drag and stops further ones, but leaves the slots standing, so the pictures sink with
  // the panel.
  row_.Release();
  root().SetInput(false);
  TaskHeader::Sink(impl(), [this] {
    root().SetEnabled(false);
    ReturnPictures();
  });
}

void ItemPanel::ReturnPictures() {
  // Clearing the hub's name makes a second call do nothing until the next Show.
  const std::string hub = std::exchange(items_hub_, {});
  if (hub.empty()) return;
  for (const HoItem& item : ho_items_) row_.GiveBack(item.name, hub);
}

void ItemPanel::HoItemContourFindAnim(const std::string& object, const std::string& item,
                                      Callback arrived) {
  // Off before the flight, so the object cannot be pressed again on its way.
  Obj(object).SetInput(false);
  const Object sparkle = level_.scene.Create(Kind::kParticles, object + "_effect");
  sparkle.SetPicture(kFindEffect).SetInput(false).SetPlaying(true).AttachTo(object);
  engine().flights().Start({.object = sparkle.name(), .target = item});
  engine().flights().Start({.object = object, .target = item, .done = std::move(arrived)});
}

void ItemPanel::DeleteObject(const std::string& item) {
  // Also covers a hidden panel, whose row is empty: without this test the row would delete an
  // object that it no longer holds.
  if (!row_.window().Contains(item)) return;
  row_.Delete(item);
  MoveObjects();
}

void ItemPanel::MoveObjects() {
  // The window has already moved, so the arrows show the new limits while the slots are still
  // sliding.
  ShowArrows();
  row_.Slide();
}

void ItemPanel::ShowArrows() const {
  for (const ScrollSide side : kScrollSides) {
    Obj("obj_int_itempanel_btn_{}", ToString(side)).SetEnabled(row_.window().CanScroll(side));
  }
}

void ItemPanel::ShowHoHint() const {
  if (already_hide_) return;
  const SlotWindow& window = row_.window();
  const HoScene* scene = level_.ho.current();
  std::vector<HoItem> pool;
  if (!scene || !scene->use_ho_items) {
    for (const HoItem& item : ho_items_) {
      // Contains has to come first, because SlotOf throws for a name that has left the row, and
      // the list still has the found ones.
      const bool in_view = window.Contains(item.name) && window.IsInView(window.SlotOf(item.name));
      if (in_view && Obj(item.hint).input()) pool.push_back(item);
    }
  }
  // Also reached when the scene uses items itself, since the pool is then left empty.
  if (pool.empty()) return Send(Event_HoHint_NoObjects{});

  const HoItem& item = engine().random().Pick(pool);
  // Marks two places: the picture on the panel and the object that stands for it in the scene.
  Send(Command_Effect_ShowHoHint{
      {{Obj(item.name).AbsolutePos(), item.name}, {Obj(item.hint).AbsolutePos(), item.hint}}});
}

void ItemPanel::TryCompleteHo() const {
  // Hide empties the row too, so the flag keeps a closed panel from passing for a finished one.
  // The test covers the names scrolled out of view as well.
  if (!already_hide_ && row_.window().names().empty()) Send(Event_DialogHo_Show{});
}

}  // namespace wh
