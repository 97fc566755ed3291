#pragma once

#include "game/interface/widget.h"

namespace wh {

class SubroomFrame : public Widget {
 public:
  explicit SubroomFrame(Level& level) : Widget(level, "int_frame_subroom") {}

  void Add(double) override {}
};

}  // namespace wh
