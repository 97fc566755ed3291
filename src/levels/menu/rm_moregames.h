#pragma once

#include <string>

#include "game/core/module.h"

namespace wh::menu {

// A carousel of other games, each with a link. No button leads here yet.
class MoreGames : public Room {
 public:
  explicit MoreGames(Level& level) : Room(level, "rm_moregames") {}

  void Init() override;
  void PreOpen() override;

 private:
  static constexpr int kPictures = 11;

  void ShowCurrent() const;
  void BtnClick(int side);
  void BtnFocus(const std::string& arrow, bool entered) const;
  void ClickImage(int num) const;
  Object Picture(int num) const { return Obj("spr_moregames_quellmark_{}", num); }
  Object Caption(int num) const { return Obj("spr_moregames_quellmark_{}_text_ce", num); }

  int current_ = kPictures;
};

}  // namespace wh::menu
