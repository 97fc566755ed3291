#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/core/module.h"
#include "game/interface/widget_kinds.h"

namespace wh {

// The container above the widgets, for what belongs to none of them.
inline constexpr char kInterfaceTop[] = "int_top";
// The full-screen click catcher in that container. Its input is off until the lock raises it.
inline constexpr char kTopLock[] = "obj_int_top_lock";

// Adds the level's widgets, and switches them and the whole interface on and off.
class Widgets : public Module {
 public:
  explicit Widgets(Level& level) : Module(level, "interface") {}

  void Init() override;

  // Without a layer the window stack goes to 664, and any other widget to its place in the
  // sequence of adds.
  void WidgetAdd(InterfaceWidget kind, std::optional<double> layer = {});

  // These two do nothing when the level lacks the widget.
  void WidgetSetInput(InterfaceWidget kind, bool input) const;
  void WidgetSetVisible(InterfaceWidget kind, bool visible, bool fade = false) const;

  void InterfaceSetVisible(bool visible, bool fade = false) const;
  // The pause screen stays usable.
  void InterfaceSetInput(bool input) const;

 private:
  Object RootOf(InterfaceWidget kind) const;

  std::map<InterfaceWidget, std::string> roots_;
};

}  // namespace wh
