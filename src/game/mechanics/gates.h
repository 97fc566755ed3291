#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/module.h"
#include "game/mechanics/cursor_kinds.h"

namespace wh {

// The ways into rooms and zones, and their tooltips. Scene data has every operation under its
// name, with a cursor as a word and a position as two numbers. A gate's `token` is its name without
// the prefix: "townsquare_cafe".
class Gates : public Module {
 public:
  explicit Gates(Level& level) : Module(level, "common_impl") {}

  void Init() override;

  // By the destination's name without its prefix.
  void GotoRm(std::string_view name) const;
  void GotoHo(std::string_view name) const;
  void GotoMg(std::string_view name) const;
  void GotoZz(std::string_view name, std::optional<Vec2> pos_beg = {}) const;

  // A gate acts only when it gets both the press and the release.
  void GotoRoomMDown(std::string token);
  void GotoRoomMUp(std::string_view token, const std::string& room);
  void GotoSubRoomMDown(std::string token);
  void GotoSubRoomMUp(std::string_view token, const std::string& zone,
                      std::optional<Vec2> pos_end = {}, bool free_zz = false);

  // The tooltip names `roomto`, or else the token's last part.
  void GateMouseEnter(std::string_view token, CursorKind cursor = CURSOR_DEFAULT,
                      std::string_view roomto = {}) const;
  void GateMouseLeave(std::string_view token) const;

  // The tooltip "pop_<name>".
  void PopupShow(std::string_view name) const;
  void PopupHide() const;
  void ShowPopupInv(std::string_view item, CursorKind cursor = CURSOR_DEFAULT) const;
  void HidePopupInv() const;

 private:
  bool TakePress(std::string_view token);
  void Travel(const std::string& room) const;
  void ProtectInventory(std::string_view scene) const;

  std::string goto_objname_;
};

}  // namespace wh
