#pragma once

#include "game/interface/widget.h"

namespace wh {

// Shows the time of a won replay beside the best one. Closing it ends the replay.
class ResultWindow : public Widget {
 public:
  explicit ResultWindow(Level& level) : Widget(level, "int_dialog_secretroom") {}

  void Add(double layer) override;

  // At the win of the scene on screen: stops the stopwatch, and keeps and saves a new best time.
  void StopTimer();
  void ShowAnim();

 private:
  void MouseDwn();
};

}  // namespace wh
