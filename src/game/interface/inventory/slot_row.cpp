/*
 * Lays items out in a scrolling row and runs their drags. Append wraps an item in nested
 * containers and puts the row's handlers in front of its own; the window then decides its slot,
 * and Place or Slide brings its hub there. A drag runs from StartDrag through Drop and EndDrag to
 * FlyBack, and EndReturn closes it when the item lands. The name of the dragged item and a
 * returning flag per slot tell these steps apart. An owner that wants its items back calls Release
 * first and GiveBack afterwards.
 */
#include "game/interface/inventory/slot_row.h"

#include <algorithm>
#include <utility>

#include "engine/scene/flights.h"
#include "engine/services/config.h"
#include "game/core/object_names.h"
#include "game/interface/widgets.h"
#include "game/mechanics/cursor_kinds.h"

namespace wh {
namespace {

constexpr int kUsualSlotCount = 7;
constexpr double kSlotPitch = 80;
constexpr double kHolderLayer = 13;
constexpr double kFocusTime = 0.15;

int SlotCount(const Config& config) {
  // At least one slot: with none, SlotWindow::Reveal would clamp between index + 1 and index,
  // which std::clamp does not allow.
  return std::max(1, static_cast<int>(config.Number("inventory_size", kUsualSlotCount)));
}

}  // namespace

SlotRow::SlotRow(Level& level, std::string widget, Look look, Listeners listeners)
    : Module(level, std::move(widget)),
      look_(look),
      listeners_(std::move(listeners)),
      window_(SlotCount(engine().config())) {}

void SlotRow::Append(const std::string& item) {
  window_.Append(item);
  const Object object = Obj(item);
  // Taken before the row sets its own handlers below, since RunOwnHandler and Release need the
  // item's original ones.
  slots_[item] = {.own = object.Snapshot().value_or(Properties{})};

  std::string parent = "obj_" + name();
  for (const Object& part : {Hub(item), Home(item), Holder(item)}) {
    level_.scene.Create(Kind::kContainer, part.name()).SetInput(true).AttachTo(parent);
    parent = part.name();
  }
  // The resting and focus scales belong to the holder, while Place and Slide scale the hub, so
  // hovering and scrolling do not overwrite each other.
  Holder(item).SetLayer(kHolderLayer).SetScale(look_.scale);
  object.AttachTo(parent)
      .SetPos({})
      .SetDraggable(true)
      .On(Trigger::kDragStart, [this, item] { StartDrag(item); })
      .On(Trigger::kDrop, [this, item] { Drop(item); })
      .On(Trigger::kEnter, [this, item] { Focus(item, true); })
      .On(Trigger::kLeave, [this, item] { Focus(item, false); });
}

void SlotRow::Delete(const std::string& item) {
  // Must come before the slot goes: EndDrag finds the holder through the dragged name, and resets
  // the cursor.
  if (item == dragged_) EndDrag();
  window_.Remove(item);
  slots_.erase(item);
  Obj(item).Delete();
  Hub(item).Delete();
}

void SlotRow::Release() {
  // A copy, because EndDrag clears the dragged name. FlyBack looks up the slot, so it has to run
  // before the slots are emptied below.
  if (const std::string item = dragged_; !item.empty()) {
    EndDrag();
    FlyBack(item);
  }
  for (const auto& [item, slot] : std::exchange(slots_, {})) {
    for (const Trigger trigger : kWrapped) Obj(item).On(trigger, slot.own.handler(trigger));
  }
  // A fresh window of the same size has no names and is scrolled back to the start.
  window_ = SlotWindow(window_.size());
}

void SlotRow::GiveBack(const std::string& item, std::string_view parent) const {
  // The item leaves its holder first, because the holder hangs inside the hub that is deleted
  // next.
  Obj(item).AttachTo(parent);
  Hub(item).Delete();
}

void SlotRow::Place(const std::string& item) const {
  const int slot = window_.SlotOf(item);
  const double presence = window_.IsInView(slot) ? 1 : 0;
  Hub(item).SetPos(PosOf(slot)).SetScale(presence).SetAlpha(presence);
}

// A hub's size depends on its new slot alone, so a move that is cut short leaves nothing behind.
void SlotRow::Slide(const Callback& arrived) const {
  // With no names nothing starts, and `arrived` does not run at all.
  for (const std::string& item : window_.names()) {
    const int slot = window_.SlotOf(item);
    const bool in_view = window_.IsInView(slot);
    const double presence = in_view ? 1 : 0;
    const Ease ease = in_view ? kEaseIn : kEaseOut;
    Hub(item)
        .MoveTo(PosOf(slot), kMoveTime, kEaseInOut, arrived)
        .ScaleTo(presence, kMoveTime, ease)
        .FadeTo(presence, kMoveTime, ease);
  }
}

bool SlotRow::IsSliding() const {
  return std::ranges::any_of(window_.names(), [this](const std::string& item) {
    return Hub(item).IsAnimating(Prop::kPos);
  });
}

Object SlotRow::Part(std::string_view prefix, std::string_view item) const {
  return Obj("{}_{}_{}", prefix, name(), GetObjectName(item));
}

Vec2 SlotRow::PosOf(int slot) const {
  // Slot 3 stands at x 240. In a row of seven, the parked places -1 and 7 are at -80 and 560, one
  // pitch beyond the outermost slots.
  return {kSlotPitch * slot, window_.IsInView(slot) ? kSlotY : look_.parked_y};
}

void SlotRow::RunOwnHandler(const std::string& item, Trigger trigger) const {
  // The slot may be gone already: in Drop, the owner's `dropping` listener runs first and can
  // delete the item.
  if (const auto slot = slots_.find(item); slot != slots_.end()) {
    Run(slot->second.own.handler(trigger));
  }
}

void SlotRow::Focus(const std::string& item, bool on) const {
  if (!on) Run(listeners_.unfocused);
  Holder(item).ScaleTo(on ? look_.focus_scale : look_.scale, kFocusTime, kEaseInOut);
  RunOwnHandler(item, on ? Trigger::kEnter : Trigger::kLeave);
}

void SlotRow::StartDrag(const std::string& item) {
  // The new flight replaces the one homewards, which then never calls back.
  if (slots_.at(item).returning) EndReturn(item);

  dragged_ = item;
  level_.cursors.Set(CURSOR_NULL);
  // Input comes back when the flight to the cursor is done or, after a drop, when EndReturn runs.
  Obj(item).SetInput(false);
  Hub(item).SetLayer(1);
  engine().flights().Start({.kind = FlightKind::kInventoryToCursor,
                            .object = Holder(item).name(),
                            .target = Home(item).name(),
                            .done = [object = Obj(item)] { object.SetInput(true); }});
  RunOwnHandler(item, Trigger::kDragStart);
}

void SlotRow::Drop(const std::string& item) {
  // An item on its way home has had its drop; going on would run its handler a second time.
  if (slots_.at(item).returning) return;
  engine().flights().Stop(FlightKind::kInventoryToCursor, Holder(item).name());
  Obj(item).SetInput(false);
  // While a sequence holds the input, a drop uses nothing: the item only goes home.
  if (!Obj(kTopLock).input()) {
    Run(listeners_.dropping);
    RunOwnHandler(item, Trigger::kDrop);
  }

  // The handler may have used the item up.
  if (item != dragged_) return;
  // Delete and Release clear the dragged name, so reaching this point means that the row still
  // holds the item. Its object can still be gone, hence the test before the flight.
  EndDrag();
  if (Obj(item)) FlyBack(item);
}

void SlotRow::EndDrag() {
  // The name is needed to stop the flight, so it is cleared only afterwards.
  engine().flights().Stop(FlightKind::kInventoryToCursor, Holder(dragged_).name());
  dragged_.clear();
  level_.cursors.Set(CURSOR_DEFAULT);
}

void SlotRow::FlyBack(const std::string& item) {
  // The pointer has carried the item apart from its holder.
  Holder(item).SetAbsolutePos(Obj(item).AbsolutePos());
  Obj(item).SetPos({});

  slots_.at(item).returning = true;
  Run(listeners_.return_started);
  const auto land = [this, item] {
    // A flight cannot steer inside a slot that has scrolled away and shrunk to nothing.
    Holder(item).SetPos({});
    EndReturn(item);
  };
  engine().flights().Start({.kind = FlightKind::kCursorToInventory,
                            .object = Holder(item).name(),
                            .target = Home(item).name(),
                            .done = land,
                            .end_scale = look_.scale});
}

void SlotRow::EndReturn(const std::string& item) {
  // After a Release in mid-drag the flight lands with its slot already gone; the input, the layer
  // and the listener still need their turn.
  if (const auto slot = slots_.find(item); slot != slots_.end()) slot->second.returning = false;
  Obj(item).SetInput(true);
  Hub(item).SetLayer(0);
  Run(listeners_.returned);
}

}  // namespace wh
