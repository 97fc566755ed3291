#pragma once

#include <string>

#include "story/hidden_object_scene.h"

namespace wh::level4 {

// The hunter's lodge behind the nightmare house. Thirteen things are found on the picture panel,
// and the axe is given at the end.
class BeastHouse : public HiddenObjectScene {
 public:
  explicit BeastHouse(Level& level);

  void PreClose() override;

 private:
  void Declare() override;
  TaskList Tasks(int stage) override;
  void ShowPanel() override;
  void DrawScene() override;
  void StartRecord() override;
  void ItemFound(const std::string& item) override;

  // Whether the umbrella has been found, which also took the cobweb that hangs on it.
  bool IsUmbrellaTaken();
};

}  // namespace wh::level4
