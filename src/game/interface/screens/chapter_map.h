#pragma once

#include "game/interface/widget.h"

namespace wh {

class ChapterMap : public Widget {
 public:
  explicit ChapterMap(Level& level) : Widget(level, "int_map") {}

  void Add(double) override {}
};

}  // namespace wh
