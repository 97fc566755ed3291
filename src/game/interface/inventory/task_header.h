#pragma once

#include "game/interface/widget.h"

namespace wh {

// The two tabs over the word panel, which bring the tasks or the inventory to the front. It also
// sets the pace by which the bar and the panels make way for each other.
class TaskHeader : public Widget {
 public:
  // One thing sinks until the first time, and the other rises until the second.
  static constexpr double kMoveAnimTimeBeg = 0.6;
  static constexpr double kMoveAnimTimeEnd = 1.2;
  static constexpr double kMoveAnimPosYTop = 639;
  static constexpr double kMoveAnimPosYBot = 830;

  enum class Tab { kInventory, kTaskPanel };

  // The two moves, for any panel. `done` runs at kMoveAnimTimeEnd.
  static void Rise(const Object& panel, Callback done = {});
  static void Sink(const Object& panel, Callback done = {});

  explicit TaskHeader(Level& level) : Widget(level, "int_taskheader") {}

  void Add(double layer) override;

  void Show();
  void Hide();
  // A press on a tab; nothing unless the header is shown.
  void MouseDown(Tab tab);

 private:
  enum class State { kHide, kShow, kHiding };

  Object TabArea(Tab tab) const;
  Object Highlight(Tab tab) const;
  void ArrangeTabs() const;
  void BringForward(Tab tab, bool bar_input);
  void Activate(Tab tab);
  void Hover(Tab tab, bool over) const;

  State state_ = State::kHide;
  Tab in_front_ = Tab::kTaskPanel;
  Tab active_ = Tab::kTaskPanel;
};

}  // namespace wh
