#pragma once

#include <string_view>
#include <vector>

#include "game/interface/panels/task_list.h"

namespace wh {

// Which task stands in which slot of the word panel, and how far each has come. Slots count from 1,
// and a task's `count` is what is left to find.
class TaskBoard {
 public:
  static constexpr int kColumns = 4;
  static constexpr int kRows = 3;
  static constexpr int kSlots = kColumns * kRows;

  // Tasks beyond the twelfth wait, and at once take the slots of finished ones. The `forbidden`
  // slots keep their first task for good.
  TaskBoard(TaskList tasks, std::vector<int> forbidden);

  // The waiting ones too, in the order given.
  const TaskList& tasks() const { return tasks_; }
  int filled_slots() const { return static_cast<int>(slots_.size()); }
  const Task& InSlot(int slot) const { return tasks_[slots_[slot - 1]]; }
  // 0 for a task that stands in none.
  int SlotOf(std::string_view name) const;

  void CountFind(int slot) { --tasks_[slots_[slot - 1]].count; }
  void Unmark(int slot) { tasks_[slots_[slot - 1]].marked = false; }
  // Puts the next waiting task into the slot. False when there is none or the slot is forbidden.
  bool Refill(int slot);

  // The panel has finished crossing one task off. True when that was the last of the list.
  bool CrossOff() { return --open_tasks_ == 0; }
  bool IsColumnFound(int column) const;

 private:
  TaskList tasks_;
  std::vector<int> forbidden_;
  std::vector<size_t> slots_;  // places in `tasks_`
  size_t next_waiting_ = kSlots;
  int open_tasks_ = 0;
};

}  // namespace wh
