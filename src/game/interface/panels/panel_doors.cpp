/*
 * Runs the doors over the word panel's columns from the states kept in the scene's record. Prepare
 * rebuilds the look from those states; afterwards Open and CompleteTask move a door on, and the
 * sprites follow. A state is written before its animation starts, so the record does not depend on
 * the animation ending. When the last item is used, the doors begin the next stage themselves.
 */
#include "game/interface/panels/panel_doors.h"

#include <algorithm>

#include "game/interface/panels/task_lines.h"
#include "game/interface/widgets.h"
#include "game/mechanics/ho_scene.h"

namespace wh {
namespace {

constexpr int kDoors = TaskBoard::kColumns;
constexpr double kFadeTime = 0.3;
constexpr double kOpenTime = 0.8;

struct Travel {
  double closed;
  double open;
};
constexpr Travel kOuterTravel{89, 185};
constexpr Travel kInnerTravel{87, 176};

// Doors count from 1 and the record from 0. The record must have doors, so callers test
// `panel_doors` or HoldStageBack first.
int& StateOf(const HoScene& scene, int door) { return scene.record().panel_doors->at(door - 1); }

// The door holds still for the first 0.3 seconds, while the silhouette fades in or the column's
// words fade out, and has opened at 0.8.
void Slide(const Object& door, Travel travel, Callback done) {
  door.Animate(Prop::kY,
               {{0, kLinear, travel.closed},
                {kFadeTime, kLinear, travel.closed},
                {kOpenTime, kEaseIn, travel.open}},
               std::move(done));
}

void Rest(const Object& door, Travel travel, bool closed) {
  door.StopAnimations().SetY(closed ? travel.closed : travel.open).SetAlpha(closed ? 1 : 0);
}

}  // namespace

bool PanelDoors::HoldStageBack(const HoScene& scene) {
  const auto& doors = scene.record().panel_doors;
  // The lowest state decides: 3, 3, 2, 3 still holds the stage back, because one item is unused.
  return doors && std::ranges::min(*doors) < kDoorItemUsed;
}

// Has to follow the writing of the lines, which makes the words visible again, also in columns
// that are cleared here.
void PanelDoors::Prepare(const HoScene& scene, const TaskBoard& board) const {
  const bool in_use = HoldStageBack(scene);
  for (const Leaf group : {kOuter, kInner}) {
    Obj("obj_int_taskpanel_panel_doors_{}", int{group}).SetAlpha(in_use ? 1 : 0).SetInput(in_use);
  }
  if (!in_use) return;
  for (int door = 1; door <= kDoors; ++door) {
    const int door_state = StateOf(scene, door);
    SetLook(scene, door, door_state);
    if (door_state == kDoorClosed) SetColumnInput(board, door, false);
    if (door_state >= kDoorInnerOpen) lines_.ClearColumn(door, 0);
  }
}

void PanelDoors::SetLook(const HoScene& scene, int door, int door_state) const {
  const Object outer = Sprite(kOuter, door);
  const Object holder = Sprite(kHolder, door);
  // Sprites left from an earlier look are taken off first, or they would hang beside the ones
  // attached below.
  for (const Object& carrier : {outer, holder}) {
    for (const std::string& left_over : carrier.children()) Obj(left_over).Detach();
  }

  const bool is_closed = door_state == kDoorClosed;
  Rest(outer.SetInput(is_closed), kOuterTravel, is_closed);
  Rest(Sprite(kInner, door), kInnerTravel, door_state < kDoorInnerOpen);
  holder.StopAnimations().SetAlpha(1).SetInput(door_state >= kDoorInnerOpen);

  const std::string name = scene.short_name();
  // The silhouette hangs on the outer door and so moves with it.
  if (is_closed) Obj("spr_{}_panel_doors_sil_{}", name, door).AttachTo(outer.name());
  if (door_state < kDoorItemUsed) {
    Obj("spr_{}_panel_doors_itm_{}", name, door).AttachTo(holder.name());
  }
}

void PanelDoors::Open(HoScene& scene, const TaskBoard& board, int door,
                      Callback outer_opened) const {
  if (!scene.record().panel_doors) return;
  int& door_state = StateOf(scene, door);
  // A door reacts in two states only: closed, or with its inner door open. In the other two the
  // call changes nothing, and `outer_opened` runs only after the outer door has slid.
  if (door_state == kDoorClosed) {
    door_state = kDoorOuterOpen;
    SetColumnInput(board, door, true);
    Obj("spr_{}_panel_doors_sil_{}_done", scene.short_name(), door)
        .SetAlpha(0)
        .FadeTo(1, kFadeTime);
    Slide(Sprite(kOuter, door).SetInput(false), kOuterTravel, std::move(outer_opened));
  } else if (door_state == kDoorInnerOpen) {
    door_state = kDoorItemUsed;
    if (!HoldStageBack(scene)) BeginNextStage(scene);
  }
}

void PanelDoors::BeginNextStage(HoScene& scene) const {
  for (int door = 1; door <= kDoors; ++door) Sprite(kHolder, door).FadeTo(0, kFadeTime);
  if (std::optional<Stage>& stage = scene.record().stage) scene.BeginStage(++stage->current);
}

int PanelDoors::CompleteTask(const HoScene& scene, const TaskBoard& board) const {
  if (!scene.record().panel_doors) return 0;
  for (int door = 1; door <= kDoors; ++door) {
    // Once moved on, the door no longer matches, so a later call does not report it again.
    if (StateOf(scene, door) == kDoorOuterOpen && board.IsColumnFound(door)) {
      StateOf(scene, door) = kDoorInnerOpen;
      return door;
    }
  }
  return 0;
}

void PanelDoors::OpenInner(int door) const {
  lines_.ClearColumn(door, kFadeTime);
  // The item takes input only when the inner door has finished sliding.
  Slide(Sprite(kInner, door), kInnerTravel, [this, door] { Sprite(kHolder, door).SetInput(true); });
}

bool PanelDoors::IsAnimating() const {
  for (int door = 1; door <= kDoors; ++door) {
    for (const Leaf leaf : {kOuter, kInner}) {
      if (Sprite(leaf, door).IsAnimating(Prop::kY)) return true;
    }
  }
  return false;
}

void PanelDoors::StartDrag(const std::string& object) {
  dragged_ = object;
  // The parent is remembered for DragDrop, so one object can be dragged at a time.
  dragged_from_ = Obj(object).parent();
  Obj(object).AttachTo(kInterfaceTop);
}

void PanelDoors::DragDrop() {
  Obj(std::exchange(dragged_, {})).AttachTo(std::exchange(dragged_from_, {}));
}

Object PanelDoors::Sprite(Leaf leaf, int door) const {
  return Obj("spr_int_taskpanel_panel_doors_{}{}", int{leaf}, door);
}

void PanelDoors::SetColumnInput(const TaskBoard& board, int door, bool on) const {
  // Door 2 covers slots 2, 6 and 10. Switching on passes over marked tasks, which need another
  // action first; switching off takes them all.
  for (int slot = door; slot <= board.filled_slots(); slot += TaskBoard::kColumns) {
    const Task& task = board.InSlot(slot);
    if (!on || !task.marked) SetFindable(level_.scene, task, on);
  }
}

}  // namespace wh
