#pragma once

#include <string_view>

#include "game/core/module.h"

namespace wh {

// One on-screen control. Its root object bears its name, and its look is the object "<name>_impl"
// of the scene file "assets/interface/<name>_impl".
class Widget : public Module {
 public:
  // Keeps the look at a fixed distance from a screen edge: -1 the left, 1 the right, 0 neither.
  struct Placement {
    int direction = 0;
    double position = 0;  // its x on a 4:3 screen
  };

  Widget(Level& level, std::string name) : Module(level, std::move(name)) {}

  // Called once, when the level adds the widget.
  virtual void Add(double layer) = 0;

 protected:
  // Loads the look, from `file` in "assets/interface/" when one is named, hangs it under the root
  // and keeps it placed for the screen's width from then on.
  void LoadImplementation(Placement placement, std::string_view file = {});
  void LoadImplementation() { LoadImplementation(Placement{}); }
  // Hangs the root among the other widgets.
  void Mount(double layer) const;
  Object impl() const { return Obj("{}_impl", name()); }

  // Runs after the look is loaded and whenever the screen's width changes.
  virtual void WideScreenUpdate() {}

 private:
  void Place(Placement placement);
};

}  // namespace wh
