#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/interface/widget.h"

namespace wh {

// A click takes its input away, and the map gives it back when it has closed.
inline constexpr char kMapButtonObject[] = "obj_int_button_map";

// Asks for the chapter map. It stays off until the player has the map.
class MapButton : public Widget {
 public:
  explicit MapButton(Level& level) : Widget(level, "int_button_map") {}

  void Add(double layer) override;

  // On at once. `spr_name` is the map's picture in a scene, which is deleted.
  void MapSetActive(std::string_view spr_name = {}) const;
  // Flies that picture into the button. `func_after` runs before the button takes input.
  void MapActivate(const std::string& spr_name, Callback func_after = {}) const;

 private:
  void MouseDown();
  void Hover(bool is_over);

  // Whether the hover video that runs is the entering one; none at rest.
  std::optional<bool> running_;
};

}  // namespace wh
