#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/module.h"
#include "game/interface/panels/item_panel.h"
#include "game/interface/panels/task_list.h"

namespace wh {

class HoScene;

// Shows and hides the hidden-object panels for the scene on screen, and counts their objects down.
class PanelControl : public Module {
 public:
  explicit PanelControl(Level& level) : Module(level, "interface_impl") {}

  // The hint's offer to travel to `room`.
  void DialogHintShow(std::string room) const;
  void DialogHintHide() const;

  // The word panel. Showing takes off what was found and unmarked on earlier visits.
  void TaskPanelShow(TaskList tasks);
  // The next stage's list, of twelve tasks at most. Input is locked until the swap has ended.
  void TaskPanelSetNewTask(TaskList tasks);
  void TaskPanelHide() const;
  void TaskPanelTaskComplete(std::string_view task_name, const std::string& object_name);
  void TaskPanelTaskUnmark(std::string_view ho_name, std::string_view task_name) const;
  void TaskPanelHoHintShow() const;

  // The picture panel. Adding leaves out what was found before, and decides whether the scene's
  // object `ho_hint` can be clicked yet.
  void ItemPanelItemAdd(std::vector<HoItem>& items, std::string_view item_name, bool marked,
                        const std::string& ho_hint) const;
  void ItemPanelShow(std::vector<HoItem> items);
  void ItemPanelHide() const;
  void ItemPanelItemComplete(const std::string& object_name, const std::string& item_name) const;
  // `countdown` is as it stood right after the find or use.
  void ItemPanelItemRemove(const std::string& item_name, int countdown,
                           bool trytocomplete = true) const;
  void ItemPanelItemEnableToUse(const std::string& item_name) const;
  // Does nothing while the panel is hidden.
  void ItemPanelHoHintShow() const;

  void ChangeItemPanelToTaskPanel(TaskList tasks);

  // The objects still to find on the list that each panel showed last.
  int taskpanel_countdown = 0;
  int itempanel_countdown = 0;

 private:
  void CountTasks(const HoScene& scene, TaskList& tasks);
  void EndList(HoScene& scene) const;
  void SetInventoryInput(bool on) const;
  void GiveInventoryBack() const;
};

}  // namespace wh
