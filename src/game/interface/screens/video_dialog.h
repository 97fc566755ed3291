#pragma once

#include "game/interface/widget.h"

namespace wh {

class VideoDialog : public Widget {
 public:
  explicit VideoDialog(Level& level) : Widget(level, "int_dialog_video") {}

  void Add(double) override {}
};

}  // namespace wh
