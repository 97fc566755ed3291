#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/names.h"

namespace wh {

class Scene;

// One line of the word panel: {"comb", 1, false, {{"spr_incave_comb", "obj_incave_comb_2"}}}.
struct Task {
  std::string name;
  int count = 1;        // objects to find
  bool marked = false;  // needs an action in the scene first
  // A group for each object to find: the object, then what takes input together with it.
  std::vector<std::vector<std::string>> hint;
};

using TaskList = std::vector<Task>;

// The string key of a task; `ho_name` is without its "ho_".
inline std::string TaskPanelGetTaskId(std::string_view ho_name, std::string_view task_name) {
  return Name("tsk_{}_{}", ho_name, task_name);
}

// Switches the input of all the task's objects.
void SetFindable(Scene& scene, const Task& task, bool findable);

}  // namespace wh
