#pragma once

#include "engine/base/geometry.h"

namespace wh {

class Engine;

// How much of the field shows: 1024 units across, or 1366 when the window is wide and the
// wide-screen setting is on. Everything is laid out in field units; the renderer does the scaling.
class Screen {
 public:
  explicit Screen(Engine& engine) : engine_(engine) {}

  bool is_wide() const { return wide_; }
  // What shows beyond either side of the field: 171 or 0.
  double margin() const { return is_wide() ? kWideMargin : 0; }
  double width() const { return kFieldSize.x + 2 * margin(); }
  Rect view() const { return {-margin(), 0, width(), kFieldSize.y}; }
  // Whether the window's shape allows the wide view.
  bool CanBeWide() const;

  // Follows the window and the setting, and sends TextureUpdate when the width has changed.
  void Update();

 private:
  Engine& engine_;
  bool wide_ = false;
};

}  // namespace wh
