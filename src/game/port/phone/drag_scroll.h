#pragma once

#include <algorithm>
#include <utility>

#include "engine/input/pointer.h"
#include "engine/scene/object.h"

namespace wh {

// Moves an object that is taller than its window up and down with the finger. Its y runs from 0,
// where its start shows, to minus the hidden height.
class DragScroll {
 public:
  DragScroll(const Pointer& pointer, Object content)
      : pointer_(pointer), content_(std::move(content)) {}

  void SetHiddenHeight(double height) { hidden_ = std::max(height, 0.0); }
  void ScrollTo(double offset) const { content_.SetY(-std::clamp(offset, 0.0, hidden_)); }

  void BeginDrag() { cursor_y_ = pointer_.pos().y; }
  // Follows the finger's way since the last call, `gain` times over.
  void DragProcess(double gain = 1) {
    const double last = std::exchange(cursor_y_, pointer_.pos().y);
    ScrollTo(offset() - (cursor_y_ - last) * gain);
  }

  const Object& content() const { return content_; }
  double hidden_height() const { return hidden_; }
  double offset() const { return -content_.y(); }
  // From 0 at the start to 1 at the end.
  double share() const { return hidden_ > 0 ? offset() / hidden_ : 0; }

 private:
  const Pointer& pointer_;
  Object content_;
  double hidden_ = 0;
  double cursor_y_ = 0;
};

}  // namespace wh
