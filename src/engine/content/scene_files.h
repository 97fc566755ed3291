#pragma once

#include <string_view>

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
};

}  // namespace wh
