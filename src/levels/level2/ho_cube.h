#pragma once

#include <string>

#include "story/hidden_object_scene.h"

namespace wh::level2 {

// The turning cube behind the chapel: a little town on each of its two sides. What is found on one
// side belongs on the other, and five of the placed things uncover one more each. With all twelve
// placed the cube opens on its heart, the one task of the second stage.
class HoCube : public HiddenObjectScene {
 public:
  explicit HoCube(Level& level);

  void Open() override;
  void PreClose() override;
  void BeginStage(int stage) override;

 private:
  void Declare() override;
  TaskList Tasks(int stage) override;
  void ShowPanel() override;
  void DrawScene() override;
  void ItemFound(const std::string& item) override;
  void PrepareReplay() override;

  void DeclarePlacing();
  void CheckHint();
  void CheckWin();
  void Stage2();
  void HeartFound();
  void FocusTurn(bool in);
  void TurnCube();
  void StartDrag(const std::string& name);
  void UseItem(const std::string& name, int typ);
  void UseItem2(const std::string& name, int typ);
  void ShowPlacing(const std::string& name, int typ);
  // What is left to do on a side: a thing to find there, or a piece to lay on its outline there.
  bool HasFindsOn(int side);
  bool HasPlacingsOn(int side);
  // A click on the picture that finds nothing, and a side with nothing left to find, say what the
  // side still wants; the turn button calls while only the other side does.
  void ClickSide();
  void SaySideLeft();
  void CallTurn();

  // Seven flags in the order of the items, kept in the record.
  std::vector<int>& ItemsFound();
  bool IsFound(const std::string& item);

  int current_side_ = 1;  // shown; kept while the module stays loaded
};

}  // namespace wh::level2
