#pragma once

#include <string_view>

#include "game/core/module.h"
#include "game/mechanics/cursor_kinds.h"

namespace wh::cheater {

// A piece of the developer panel for personal computers. All pieces bind their handlers as
// "cheater.<handler>". The buttons are white, and show their state one colour channel at a time.
class PanelPart : public Module {
 public:
  explicit PanelPart(Level& level) : Module(level, "cheater") {}

 protected:
  static void SetChannel(const Object& object, double Color::*channel, double value) {
    Color color = object.color();
    color.*channel = value;
    object.SetColor(color);
  }

  static void SetShown(const Object& object, bool shown) {
    object.SetVisible(shown).SetInput(shown);
  }

  // The pointer has entered or left "spr_cheater_<group>_<button>".
  void Highlight(std::string_view group, std::string_view button, bool entered) const {
    constexpr double kRestingRed = 0.9;
    const double resting = button == "back" || button == "keyboard" ? kRestingRed : 1;
    level_.cursors.Set(entered ? CURSOR_HAND : CURSOR_DEFAULT);
    SetChannel(Obj("spr_cheater_{}_{}", group, button), &Color::r, entered ? 0 : resting);
  }
};

}  // namespace wh::cheater
