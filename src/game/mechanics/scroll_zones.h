#pragma once

#include <string_view>

#include "game/core/module.h"

namespace wh {

enum class ScrollOrient { kHorizontal = 1, kVertical = 2 };

// Scrolls the zones that are larger than their frame. Scene data has "common_impl.ScrollSubroom".
class ScrollZones : public Module {
 public:
  explicit ScrollZones(Level& level) : Module(level, "common_impl") {}

  void Init() override;

  // `zone` is the whole name, "zz_x", whose moving part is "obj_x_background".
  bool IsScrolling(std::string_view zone) const;
  ScrollOrient GetScrollSubroomOrient(std::string_view zone) const;
  // Sets the frame's scroll buttons and gates for where the zone stands.
  void SubroomScrollButtSet(std::string_view zone) const;
  // Moves the open zone to its other end. With `func_after`, the caller is left to unlock.
  void ScrollSubroom(Callback func_after = {}) const;

 private:
  struct Move;

  Object Plan(std::string_view zone) const;
  Vec2 BackSize(std::string_view zone) const;
  Move NextMove(std::string_view zone) const;
  void SwitchButtons(const Move& move, bool pressed) const;
};

}  // namespace wh
