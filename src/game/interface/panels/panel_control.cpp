/*
 * Connects the current hidden-object scene with the word panel, the picture panel, the inventory
 * bar and the progress record. Earlier finds are taken off a list before its panel shows it, and
 * showing sets that panel's countdown and takes input away from the inventory. Finds arrive
 * through the two Complete methods, which write progress through EndList as soon as the countdown
 * stands at 0 and leave the animation to the panel. Widgets are looked up at the call, and a
 * missing one is skipped.
 */
#include "game/interface/panels/panel_control.h"

#include <algorithm>

#include "game/interface/inventory/inventory_bar.h"
#include "game/interface/inventory/task_header.h"
#include "game/interface/messages.h"
#include "game/interface/panels/task_panel.h"
#include "game/interface/widgets.h"
#include "game/mechanics/hidden_objects.h"
#include "game/mechanics/ho_scene.h"
#include "game/mechanics/input_lock.h"

namespace wh {

void PanelControl::DialogHintShow(std::string room) const {
  Send(Command_DialogHint_Show{std::move(room)});
}

void PanelControl::DialogHintHide() const { Send(Command_DialogHint_Hide{}); }

void PanelControl::TaskPanelShow(TaskList tasks) {
  HoScene* scene = level_.ho.current();
  if (!scene) return;
  SetInventoryInput(false);

  ProgressRecord& record = scene->record();
  if (record.start) {
    for (Task& task : tasks) {
      if (level_.ho.IsUnmarkedTask(scene->short_name(), task.name)) task.marked = false;
      // Each find is one entry in the record, so a task that asks for 3 and has two entries comes
      // back with 1. This must run before CountTasks, which replaces the names compared here.
      const int found = std::ranges::count(record.found, task.name, &FoundObject::task);
      task.count = std::max(0, task.count - found);
    }
  }
  // An empty list does not count as a start, so the record stays untouched until there is
  // something to find.
  if (!tasks.empty()) record.start = true;
  CountTasks(*scene, tasks);

  if (auto* header = level_.Find<TaskHeader>()) header->Show();
  if (auto* bar = level_.Find<InventoryBar>()) bar->ShowForTaskHeader();
  if (auto* panel = level_.Find<TaskPanel>()) panel->Show(*scene, std::move(tasks));
}

void PanelControl::TaskPanelSetNewTask(TaskList tasks) {
  const HoScene* scene = level_.ho.current();
  auto* panel = level_.Find<TaskPanel>();
  // A scene keeps the lock for its change of stage up to here, and may have been left meanwhile.
  if (!scene || !panel) return level_.lock.Unlock();
  level_.lock.LockRoom();
  CountTasks(*scene, tasks);
  panel->SwapTasks(std::move(tasks), [this] { level_.lock.Unlock(); });
}

// The panel knows tasks by their string keys.
void PanelControl::CountTasks(const HoScene& scene, TaskList& tasks) {
  // Finished tasks stay in the list with a count of 0 and add nothing: counts of 2, 1 and 0 give a
  // countdown of 3.
  taskpanel_countdown = 0;
  for (Task& task : tasks) {
    task.name = TaskPanelGetTaskId(scene.short_name(), task.name);
    taskpanel_countdown += task.count;
  }
}

void PanelControl::TaskPanelHide() const {
  GiveInventoryBack();
  if (auto* header = level_.Find<TaskHeader>()) header->Hide();
  if (auto* bar = level_.Find<InventoryBar>()) bar->HideForTaskHeader();
  if (auto* panel = level_.Find<TaskPanel>()) panel->Hide();
}

void PanelControl::TaskPanelTaskComplete(std::string_view task_name,
                                         const std::string& object_name) {
  HoScene* scene = level_.ho.current();
  if (!scene) return;
  // With doors still in use, finding the last word does not end the list. PanelDoors::Open then
  // moves the stage on when the last door item is used, so the stage is not advanced twice.
  if (--taskpanel_countdown == 0 && !PanelDoors::HoldStageBack(*scene)) EndList(*scene);
  if (auto* panel = level_.Find<TaskPanel>()) {
    panel->CompleteTask(TaskPanelGetTaskId(scene->short_name(), task_name), object_name);
  }
}

// Recorded at the click, so that it holds even if the player leaves while the object flies.
void PanelControl::EndList(HoScene& scene) const {
  ProgressRecord& record = scene.record();
  // While stages remain, a finished list moves on by one stage and completes the scene only when
  // that was the last. A scene without stages, or one already past them, is marked done instead
  // and sends the player to its exit room.
  if (record.stage && !record.stage->IsPastLast()) {
    ++record.stage->current;
    if (!record.stage->IsPastLast()) return;
  } else {
    record.done = true;
    state().played().common.currentroom = scene.exit_room();
  }
  scene.HoComplete();
}

void PanelControl::TaskPanelTaskUnmark(std::string_view ho_name, std::string_view task_name) const {
  if (auto* panel = level_.Find<TaskPanel>()) {
    panel->UnmarkTask(TaskPanelGetTaskId(ho_name, task_name));
  }
}

void PanelControl::TaskPanelHoHintShow() const {
  if (auto* panel = level_.Find<TaskPanel>()) panel->ShowHoHint();
}

void PanelControl::ItemPanelItemAdd(std::vector<HoItem>& items, std::string_view item_name,
                                    bool marked, const std::string& ho_hint) const {
  const HoScene* scene = level_.ho.current();
  const auto* panel = level_.Find<ItemPanel>();
  if (!scene || !panel) return;
  const std::string item = Name("itm_{}_{}", scene->short_name(), item_name);
  // Leaving before the push keeps earlier finds out of the countdown and of the window test below.
  if (std::ranges::count(scene->record().found, item, &FoundObject::item) > 0) return;

  marked = marked && !level_.ho.IsUnmarkedTask(scene->short_name(), item_name);
  items.push_back({item, marked, ho_hint});
  // The size already includes the new picture, so with a window of 6 the sixth object can be
  // clicked and the seventh waits for ItemPanelItemRemove. A marked object stays off even inside
  // the window.
  Obj(ho_hint).SetInput(!marked && std::ssize(items) <= panel->count_visible_objects());
}

void PanelControl::ItemPanelShow(std::vector<HoItem> items) {
  itempanel_countdown = static_cast<int>(items.size());
  SetInventoryInput(false);
  if (auto* panel = level_.Find<ItemPanel>()) panel->Show(std::move(items));
  if (auto* bar = level_.Find<InventoryBar>()) bar->ShowForTaskHeader();
}

void PanelControl::ItemPanelHide() const {
  GiveInventoryBack();
  if (auto* panel = level_.Find<ItemPanel>()) panel->Hide();
  if (auto* bar = level_.Find<InventoryBar>()) bar->HideForTaskHeader();
}

void PanelControl::ItemPanelItemComplete(const std::string& object_name,
                                         const std::string& item_name) const {
  HoScene* scene = level_.ho.current();
  auto* panel = level_.Find<ItemPanel>();
  if (!scene || !panel) return;
  // The countdown is not lowered here, so it must already include this find when the method is
  // called. The copy keeps its value for the callback, even if other objects are found during the
  // flight.
  const int countdown = itempanel_countdown;
  if (countdown == 0) EndList(*scene);
  panel->HoItemContourFindAnim(object_name, item_name, [=, this] {
    if (scene->use_ho_items) {
      ItemPanelItemEnableToUse(item_name);
    } else {
      ItemPanelItemRemove(item_name, countdown);
    }
  });
}

void PanelControl::ItemPanelItemRemove(const std::string& item_name, int countdown,
                                       bool trytocomplete) const {
  auto* panel = level_.Find<ItemPanel>();
  if (!panel) return;
  panel->DeleteObject(item_name);

  // Each removal lets the next waiting picture into view.
  const std::vector<HoItem>& items = panel->ho_items();
  // With 10 pictures and a window of 6, the first find leaves a countdown of 9, so 3 still wait
  // and items[10 - 1 - 3] is the seventh picture. At a countdown of 5 the result is -1 and nothing
  // is left to let in. The index works because ho_items() does not shrink as pictures go.
  const int still_waiting = countdown - panel->count_visible_objects();
  if (still_waiting >= 0 && still_waiting < std::ssize(items)) {
    const HoItem& next = items[items.size() - 1 - still_waiting];
    if (!next.marked) Obj(next.hint).SetInput(true);
  }
  if (trytocomplete && level_.ho.current()) panel->TryCompleteHo();
}

// The picture stays on the panel as a usable item: its first sprite is replaced by the second, and
// it starts to take input.
void PanelControl::ItemPanelItemEnableToUse(const std::string& item_name) const {
  const std::string picture = GetObjectName(item_name);
  Obj("spr_{}_1", picture).Delete();
  Obj("spr_{}_2", picture).SetAlpha(1);
  Obj(item_name).SetInput(true);
}

void PanelControl::ItemPanelHoHintShow() const {
  const auto* panel = level_.Find<ItemPanel>();
  if (panel && !panel->already_hide()) panel->ShowHoHint();
}

void PanelControl::ChangeItemPanelToTaskPanel(TaskList tasks) {
  // Hides the panel directly and not through ItemPanelHide, which would lower the inventory bar
  // and could give its input back between the two panels.
  if (auto* panel = level_.Find<ItemPanel>()) panel->Hide();
  TaskPanelShow(std::move(tasks));
}

void PanelControl::SetInventoryInput(bool on) const {
  level_.widgets.WidgetSetInput(InterfaceWidget::kInventory, on);
}

// Replays and the secret room keep the inventory out of reach.
void PanelControl::GiveInventoryBack() const {
  if (state().currentprogress != Track::kSecret) SetInventoryInput(true);
}

}  // namespace wh
