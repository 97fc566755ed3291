#pragma once

#include "story/hidden_object_scene.h"

namespace wh::level1 {

// The statue from close by, twice as wide and as high as the screen: symbols on the palms to its
// left and right, then on the hand below, whose bag holds the time.
class ThousandArmedStatue : public HiddenObjectScene {
 public:
  explicit ThousandArmedStatue(Level& level);

  void PreOpen() override;
  void Open() override;
  void Close() override;
  void ScreenModeChanged() override { SetGates(); }
  void BeginStage(int stage) override;

 private:
  enum class Side { kLeft, kRight };

  void Declare() override;
  TaskList Tasks(int stage) override;
  void DrawScene() override;
  void PrepareReplay() override { back_pos_ = Side::kLeft; }
  void StartRecord() override;
  // The record's `state`: a list of flags for each symbol, one for each of its pieces.
  std::vector<std::vector<int>> FoundFlags() const;
  bool IsFound(int symbol, int piece) const;

  void SymbolFound(int symbol, int piece);
  void MoveBack(Side to);
  void FocusGate(Side side, bool entered) const;
  void SetGates() const;
  void ChangeHint() const;
  void LightGates() const;
  void HideGates() const;
  void DrawBag(bool open);

  Object Gate(Side side) const;
  double BackX() const;

  Side back_pos_ = Side::kLeft;  // the view of the first stage
  bool is_replayed_ = false;
};

}  // namespace wh::level1
