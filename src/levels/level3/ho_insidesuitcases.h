#pragma once

#include <array>
#include <string>

#include "levels/level3/ho_insidesuitcases/suitcase_rules.h"
#include "story/hidden_object_scene.h"

namespace wh::level3 {

// The pile of suitcases in the terminal. Two of the six may stand open at once; a thing in one is
// matched with its twin in the other. With the twelve pairs found, the bag on the rack drops and
// uncovers the rubber gloves.
class InsideSuitcases : public HiddenObjectScene {
 public:
  explicit InsideSuitcases(Level& level);

  void PreOpen() override;
  void Close() override;
  void BeginStage(int stage) override;

 private:
  void Declare() override;
  TaskList Tasks(int stage) override;
  void DrawScene() override;
  void StartRecord() override;
  std::string Ambience() const override;

  void OpenBox(int box);
  void ShowOpened(int box);
  // Its click objects and the input of its halves; a selected half in it is dropped.
  void ShutBox(int box);
  void PickHalf(const std::string& word, int half);
  void FlyPair(int pair);
  void ReportPair(int pair, std::array<int, 2> boxes);
  void GlovesFound();
  void Pulse(const std::string& half, bool on) const;
  void DropSelection();
  void ResetReplay();

  // The flags of the record, written back as twelve zeros when damaged.
  suitcases::Complete Complete();

  suitcases::Slots slots_;
  suitcases::Selection selection_;
  bool was_replay_ = false;  // of the last opening, for Close, which runs after the track is back
};

}  // namespace wh::level3
