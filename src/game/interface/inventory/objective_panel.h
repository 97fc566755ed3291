#pragma once

#include <optional>

#include "game/interface/widget.h"

namespace wh {

// Slides the chapter's objective in from the right edge for a few seconds.
class ObjectivePanel : public Widget {
 public:
  explicit ObjectivePanel(Level& level) : Widget(level, "int_global_task") {}

  void Add(double layer) override;

  // `done` runs when the panel has slid in. While it is out, the call and its `done` are ignored.
  void ShowAnim(Callback done = {});
  void HideAnim();
  // Parks the panel just beyond the screen's edge.
  void CheckScreen() const;
  // Where the card stands once in, from the start of its slide in to the end of its slide out.
  std::optional<Rect> ShownRect() const;

 private:
  void WideScreenUpdate() override { CheckScreen(); }

  bool is_shown_ = false;
};

}  // namespace wh
