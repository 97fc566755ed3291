/*
 * Switches input for every object that a task's hint names, companions in each group included.
 */
#include "game/interface/panels/task_list.h"

#include "engine/scene/scene.h"

namespace wh {

void SetFindable(Scene& scene, const Task& task, bool findable) {
  for (const auto& group : task.hint) {
    for (const std::string& object : group) scene[object].SetInput(findable);
  }
}

}  // namespace wh
