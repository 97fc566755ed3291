#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/interface/panels/panel_doors.h"
#include "game/interface/panels/task_board.h"
#include "game/interface/panels/task_lines.h"
#include "game/interface/widget.h"

namespace wh {

// The word list of the hidden-object scene on screen. It is driven through PanelControl, which
// names its tasks by their string keys; scenes come here only for the doors.
class TaskPanel : public Widget {
 public:
  explicit TaskPanel(Level& level) : Widget(level, "int_taskpanel") {}

  void Add(double layer) override;

  // Rises with the task header, and makes the objects of the unmarked tasks findable.
  void Show(HoScene& scene, TaskList tasks);
  // Changes the list in place and touches no object's input. `done` also runs when the panel is
  // hidden meanwhile.
  void SwapTasks(TaskList tasks, Callback done);
  void Hide();

  // Flies the object to its task. Event_DialogHo_Show follows the last one.
  void CompleteTask(std::string_view task_key, const std::string& object);
  void UnmarkTask(std::string_view task_key);
  // Sends Command_Effect_ShowHoHint, or Event_HoHint_NoObjects.
  void ShowHoHint() const;
  // Refreshes the small form's number.
  void ShowedTaskCountNumSet(const HoScene& scene) const;

  // Opens a closed outer door and then calls `trg`, or records that an open door's item is used;
  // the fourth item begins the next stage. A door in any other state stays as it is.
  void OpenPanelDoor(int door, Callback trg = {});
  void PanelDoorsObjStartDrag(const std::string& object) { doors_.StartDrag(object); }
  void PanelDoorsObjDragDrop() { doors_.DragDrop(); }

  // It is sliding, swapping its list or crossing a task off.
  bool IsAnimating() const;

 private:
  // A find on its way through flight, strike and refill.
  struct Find {
    std::weak_ptr<TaskBoard> board;  // expires when the list is replaced or dropped
    int slot = 0;
    Task task;     // as it stood right after the find
    int door = 0;  // the one that this find frees
  };

  void FollowTab(bool in_front) const;
  // Presses the header's task tab.
  void Switch() const;
  void Offer(const Task& task) const;
  void SetForm(const HoScene& scene) const;
  void SetPairIcons(const HoScene& scene);
  void MoveForSwap(bool in, Callback done) const;
  void EndSwap();
  void Fly(const std::string& object, const Find& find);
  void Arrive(const Find& find);
  void Refill(const Find& find);
  void EndCompletion(const Find& find);

  TaskLines lines_{level_};
  PanelDoors doors_{level_, lines_};
  HoScene* scene_ = nullptr;          // whose list is or was last shown
  std::shared_ptr<TaskBoard> board_;  // null while hidden
  Callback swap_done_;
  std::string pair_icons_;
};

}  // namespace wh
