#pragma once

#include <array>
#include <string>

#include "story/hidden_object_scene.h"

namespace wh {
class TaskPanel;
}

namespace wh::level2 {

// The open trunk of the abandoned car. Four tools from the trunk open the panel's doors, the
// columns behind them are found, and the amulets behind those free the crowbar from its belts.
class InTrunk : public HiddenObjectScene {
 public:
  explicit InTrunk(Level& level);

  void PreOpen() override;
  void Open() override;
  void Close() override;
  void BeginStage(int stage) override;

 private:
  void Declare() override;
  TaskList Tasks(int stage) override;
  void DrawScene() override;
  void ItemFound(const std::string& task) override;

  void DeclareDoor(int door);
  void DeclareAmulet(int door);
  void StartDrag(const std::string& object);
  void DropTool(int door);
  void DropAmulet(int door);
  void FreeBelt(int door, int placed);
  void TouchBelts();
  int CountAmulets() const;
  TaskPanel& panel() const;

  // By door, counted from 1: the tool's and the amulet's events, whose phases the drops fire.
  std::array<PlainEvent*, 4> tool_events_{};
  std::array<PlainEvent*, 4> amulet_events_{};
};

}  // namespace wh::level2
