#pragma once

#include "story/hidden_object_scene.h"

namespace wh::level1 {

// The hospital's lost things in the monster's cave. Clearing an outer column of the list yields the
// part that opens a door in the wall; in the second stage a key opens the dancer's box.
class InCave : public HiddenObjectScene {
 public:
  struct Door;

  explicit InCave(Level& level);

  void Open() override;
  void Close() override;
  void BeginStage(int stage) override;

 private:
  void Declare() override;
  TaskList Tasks(int stage) override;
  void DrawScene() override;
  void ItemFound(const std::string& task) override;
  void StartRecord() override;

  void DeclareKey();
  void StartDrag(const std::string& part);
  void AnimOpenDoor(const Door& door);
  void UsePart(const Door& door);
  void PairLooseParts();
  void RemovePanelDoors() const;

  bool IsColumnCleared(const Door& door) const;
  bool IsOpen(const Door& door) const;
  // The record's `complete`: a list of flags for each column, 1 once its task is found.
  std::vector<std::vector<int>> Cleared() const;
  Object Slot(int slot) const { return Obj("obj_int_taskpanel_task_{}", slot); }
};

}  // namespace wh::level1
