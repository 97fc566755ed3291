#pragma once

#include <string>

#include "story/hidden_object_scene.h"

namespace wh::level3 {

// The belongings that the evacuees left behind at the camp. Twelve of them are found on the picture
// panel; then the skeleton by the fence lets go of its knife, the one task of the second stage.
class NotWaiting : public HiddenObjectScene {
 public:
  explicit NotWaiting(Level& level);

  void Open() override;
  void PreClose() override;
  void Close() override;
  void BeginStage(int stage) override;

 private:
  void Declare() override;
  TaskList Tasks(int stage) override;
  void ShowPanel() override;
  void DrawScene() override;
  void ItemFound(const std::string& item) override;
  void PrepareReplay() override;
  std::string Ambience() const override;

  void TouchSkeleton();
  void ShowNote();
};

}  // namespace wh::level3
