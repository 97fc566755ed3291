#pragma once

#include <array>
#include <string>

#include "story/hidden_object_scene.h"

namespace wh {
class TaskPanel;
}

namespace wh::level4 {

// The guard post at the edge of town. Any of four compasses opens a door of the panel; the three
// things behind each door free an amulet, and the four amulets open the big door to the saw.
class Checkpoint : public HiddenObjectScene {
 public:
  explicit Checkpoint(Level& level);

  void PreOpen() override;
  void Close() override;
  void BeginStage(int stage) override;

 private:
  void Declare() override;
  void DeclareCompassUse(int door);
  void DeclareAmuletUse(int door);
  TaskList Tasks(int stage) override;
  void DrawScene() override;
  void StartRecord() override;
  void ItemFound(const std::string& task) override;

  void StartDrag(const std::string& object);
  // A compass clicked without being dragged: it says where it goes.
  void TouchCompass(int compass);
  void DropCompass(int compass);
  void DropAmulet(int amulet);
  // Points each closed door's hint at a compass that is still free.
  void GenHint();
  // The compass placed in each door, 0 for none. A damaged list is read as the start.
  std::array<int, 4> Uses();
  // Opens each door of the record at least as far as its uses have gone.
  void MatchDoorsToUses();
  bool IsColumnFound(int door) const;
  TaskPanel& panel() const;

  // By door, counted from 1.
  std::array<PlainEvent*, 4> compass_events_{};
  std::array<PlainEvent*, 4> amulet_events_{};
  // Where the scene was last entered. Leaving a replay switches the track back before `Close`.
  Track cur_progress_ = Track::kExt;
};

}  // namespace wh::level4
