#pragma once

#include "game/core/module.h"

namespace wh {

// Turns the highlights of gates and items on and off with the game mode.
class Sparkles : public Module {
 public:
  explicit Sparkles(Level& level) : Module(level, "common_impl") {}

  // After a chapter's load, and when the options close. The two harder modes change nothing.
  void DialogCustomUpdate() const;

 private:
  void SetItemEffects(std::string_view object, std::string_view effect) const;
  void SetGateEffects(const std::string& object, std::string_view effect,
                      std::string_view ho_effect) const;
};

}  // namespace wh
