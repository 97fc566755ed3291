#pragma once

#include <string>

#include "game/core/module.h"

namespace wh {

class HoScene;
class TaskBoard;
class TaskLines;

// The states kept in a record's `panel_doors`. They only ever go up, one at a time.
enum PanelDoorState { kDoorClosed, kDoorOuterOpen, kDoorInnerOpen, kDoorItemUsed };

// The four doors that cover the word panel's columns in some scenes. The outer door opens to an
// object from the scene, the inner one when its column is found, and behind it lies an item.
class PanelDoors : public Module {
 public:
  PanelDoors(Level& level, const TaskLines& lines)
      : Module(level, "int_taskpanel"), lines_(lines) {}

  // The scene has doors, and not all their items are used.
  static bool HoldStageBack(const HoScene& scene);

  // Sets the doors, their columns and the input of their tasks as the record has them.
  void Prepare(const HoScene& scene, const TaskBoard& board) const;
  // The scene's step: it has opened the outer door, or used the item.
  void Open(HoScene& scene, const TaskBoard& board, int door, Callback outer_opened) const;
  // After a find: the door whose column it has finished, or 0.
  int CompleteTask(const HoScene& scene, const TaskBoard& board) const;
  void OpenInner(int door) const;
  bool IsAnimating() const;

  // Keeps an object above the panel while it is dragged to or from a door.
  void StartDrag(const std::string& object);
  void DragDrop();

 private:
  enum Leaf { kOuter = 1, kInner = 2, kHolder = 3 };

  Object Sprite(Leaf leaf, int door) const;
  void SetLook(const HoScene& scene, int door, int door_state) const;
  void BeginNextStage(HoScene& scene) const;
  void SetColumnInput(const TaskBoard& board, int door, bool on) const;

  const TaskLines& lines_;
  std::string dragged_;
  std::string dragged_from_;
};

}  // namespace wh
