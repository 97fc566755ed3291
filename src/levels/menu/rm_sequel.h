#pragma once

#include "game/core/module.h"

namespace wh::menu {

// The sneak peek: three pictures to enlarge and page through, and the offer to rate the game.
class SneakPeek : public Room {
 public:
  explicit SneakPeek(Level& level) : Room(level, "rm_sequel") {}

  void Init() override;

 private:
  // Enlarges that picture, or shrinks the one that is enlarged.
  void ScreenDown(int number);
  void ArrowDown(int way);
  void Enlarge();
  void Shrink();
  void Leave() const;
  // False while a picture is still moving.
  bool BeginSlide(double guard_seconds);
  void RestackAfter(double seconds) const;
  Object current() const { return Obj("spr_sequel_screen_{}", screen_curr_); }

  int screen_curr_ = 0;  // none until one is first enlarged
  bool is_enlarged_ = false;
  bool is_sliding_ = false;
};

}  // namespace wh::menu
