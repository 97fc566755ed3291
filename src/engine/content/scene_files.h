#pragma once

#include <string>
#include <string_view>

#include "engine/base/names.h"

namespace wh {

class Engine;

// Builds objects from scene files; docs/content.md describes the format.
class SceneFiles {
 public:
  explicit SceneFiles(Engine& engine);
  ~SceneFiles();

  bool Exists(std::string_view path) const;
  // Reads "<path>.xml". Its outermost objects are left detached. Throws ContentError, also when
  // the file is missing.
  void Load(std::string_view path);

 private:
  class Reader;

  Engine& engine_;
  // The scene file that made each name: only that one may make it again while it exists.
  NameHashMap<std::string> origins_;
  int unnamed_objects_ = 0;
};

}  // namespace wh
