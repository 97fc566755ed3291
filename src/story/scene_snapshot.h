#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace wh {

// A scene's objects as they were before play, for a replay to start from.
class SceneSnapshot {
 public:
  // Adds the object and all that hangs under it.
  void Take(Scene& scene, const std::string& root);
  // Adds the object alone, to be brought back only when it is gone.
  void TakeIfGone(Scene& scene, const std::string& name);
  // Brings back what was deleted, and gives everything its old properties and parent.
  void Rebuild(Scene& scene) const;

 private:
  struct Entry {
    std::string name;
    std::string parent;
    Kind kind;
    Properties properties;
    bool only_if_gone = false;
  };

  std::vector<Entry> entries_;  // parents first
};

}  // namespace wh
