#pragma once

#include <string>

#include "levels/level3/ho_innightmare/doll_rules.h"
#include "story/hidden_object_scene.h"

namespace wh::level3 {

// Sarah's nightmare. The memory flower lifts its veil; twelve things are found on the picture
// panel, then twelve parts of the doll are put in their places, and Sarah wakes up.
class InNightmare : public HiddenObjectScene {
 public:
  explicit InNightmare(Level& level);

  void Open() override;
  void PreClose() override;
  void BeginStage(int stage) override;

 private:
  void Declare() override;
  void DeclareWin();
  TaskList Tasks(int stage) override;
  void ShowPanel() override;
  void DrawScene() override;
  void StartRecord() override;
  void PrepareReplay() override;
  void ItemFound(const std::string& item) override;

  void SetHoStart();
  void StartDrag(int part);
  void DropPic(int part);
  void CheckWin();
  void PlayVoc(int phrase);
  void AnimateTurtle(int side);
  void Win();

  doll::DollState State();
  bool IsFlowerUsed() const;

  bool win_inprogress_ = false;
  bool turtle_progress_ = false;
  bool voc_progress_ = false;
};

}  // namespace wh::level3
