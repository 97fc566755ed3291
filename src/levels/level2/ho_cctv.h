#pragma once

#include <string>

#include "story/hidden_object_scene.h"

namespace wh::level2 {

// The police station's surveillance console. Its display shows one camera at a time, and only the
// things on the camera shown can be found; when all twelve are, the safe's camera follows.
class Cctv : public HiddenObjectScene {
 public:
  explicit Cctv(Level& level);

  void PreOpen() override;
  void Open() override;
  void BeginStage(int stage) override;

 private:
  void Declare() override;
  TaskList Tasks(int stage) override;
  void DrawScene() override;
  void ItemFound(const std::string& task) override;
  void PrepareReplay() override;

  void ChangeScreen(int dir);
  void CrossFade(int from, int to, Callback done);
  void OpenSafe();
  void FocusButton(int num, int inout);
  void Win();
  // Lays the display out for the screen shown, and what the hint may point at.
  void CheckHint();
  void CheckHintInput();
  void KeepNoiseGoing();
  bool IsFound(int screen, int slot) const;

  int current_screen_ = 1;
  bool win_inprogress_ = false;
  bool anim_progress_ = false;
};

}  // namespace wh::level2
