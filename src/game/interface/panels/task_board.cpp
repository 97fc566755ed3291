/*
 * Fills the slots with places in the task list and hands the waiting tasks out in order, skipping
 * finished ones.
 */
#include "game/interface/panels/task_board.h"

#include <algorithm>

namespace wh {

TaskBoard::TaskBoard(TaskList tasks, std::vector<int> forbidden)
    : tasks_(std::move(tasks)), forbidden_(std::move(forbidden)) {
  // Waiting tasks count too, so CrossOff reports the end only after them.
  open_tasks_ = std::ranges::count_if(tasks_, [](const Task& task) { return task.count > 0; });
  for (int slot = 1; slot <= kSlots && slot <= std::ssize(tasks_); ++slot) {
    slots_.push_back(slot - 1);
    if (InSlot(slot).count <= 0) Refill(slot);
  }
}

int TaskBoard::SlotOf(std::string_view name) const {
  for (int slot = 1; slot <= filled_slots(); ++slot) {
    if (InSlot(slot).name == name) return slot;
  }
  return 0;
}

bool TaskBoard::Refill(int slot) {
  if (std::ranges::count(forbidden_, slot) > 0) return false;
  while (next_waiting_ < tasks_.size() && tasks_[next_waiting_].count <= 0) ++next_waiting_;
  if (next_waiting_ >= tasks_.size()) return false;
  // The place only moves forward, so no waiting task is given out twice. With 13 tasks, a finished
  // first one gives slot 1 to the thirteenth.
  slots_[slot - 1] = next_waiting_++;
  return true;
}

bool TaskBoard::IsColumnFound(int column) const {
  for (int slot = column; slot <= filled_slots(); slot += kColumns) {
    if (InSlot(slot).count > 0) return false;
  }
  return true;
}

}  // namespace wh
