#pragma once

#include <string>

#include "game/interface/widget.h"

namespace wh {

// A framed box with one short text, such as a puzzle's rules. Any click closes it.
class TextDialog : public Widget {
 public:
  explicit TextDialog(Level& level) : Widget(level, "int_dialog") {}

  void Add(double layer) override;

  void Show(const std::string& key, Vec2 pos) const;
  void Hide() const;
};

}  // namespace wh
