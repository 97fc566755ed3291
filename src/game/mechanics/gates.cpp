/*
 * Carries the player between rooms, scenes, puzzles and zoomed zones, and runs the hover effects
 * of the gates that lead there. A gate click has two halves that share goto_objname_: the press
 * stores the gate's token, and the release travels only if it brings the same token. Room changes
 * end in Travel, which may block the inventory first, while zones open directly through
 * GotoSubRoom.
 */
#include "game/mechanics/gates.h"

#include <utility>

#include "engine/input/pointer.h"
#include "game/core/object_names.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/interface/focus_fade.h"
#include "game/interface/interface.h"
#include "game/interface/widgets.h"
#include "game/mechanics/event_flags.h"

namespace wh {
namespace {

constexpr double kGlowOutTime = 1;

// Scene data that leaves a position out passes zeros.
std::optional<Vec2> GivenPos(double x, double y) {
  // Both have to be zero: (0, 300) is a position, but the exact origin cannot be asked for.
  if (x == 0 && y == 0) return std::nullopt;
  return Vec2{x, y};
}

}  // namespace

void Gates::Init() {
  using Word = const std::string&;
  Bind("GotoRm", [this](Word name) { GotoRm(name); });
  Bind("GotoHo", [this](Word name) { GotoHo(name); });
  Bind("GotoMg", [this](Word name) { GotoMg(name); });
  // The point given here is where the zone opens from; in GotoSubRoomMUp it is the end position.
  Bind("GotoZz", [this](Word name, double x, double y) { GotoZz(name, GivenPos(x, y)); });
  Bind("GotoRoomMDown", [this](Word token) { GotoRoomMDown(token); });
  Bind("GotoRoomMUp", [this](Word token, Word room) { GotoRoomMUp(token, room); });
  Bind("GotoSubRoomMDown", [this](Word token) { GotoSubRoomMDown(token); });
  Bind("GotoSubRoomMUp", [this](Word token, Word zone, double x, double y, bool free_zz) {
    GotoSubRoomMUp(token, zone, GivenPos(x, y), free_zz);
  });
  Bind("GateMouseEnter", [this](Word token, Word cursor, Word roomto) {
    GateMouseEnter(token, level_.cursors.Named(cursor), roomto);
  });
  Bind("GateMouseLeave", [this](Word token) { GateMouseLeave(token); });
  Bind("PopupShow", [this](Word name) { PopupShow(name); });
  Bind("PopupHide", [this] { PopupHide(); });
  Bind("ShowPopupInv",
       [this](Word item, Word cursor) { ShowPopupInv(item, level_.cursors.Named(cursor)); });
  Bind("HidePopupInv", [this] { HidePopupInv(); });
}

void Gates::GotoRm(std::string_view name) const { Travel(Name("rm_{}", name)); }

void Gates::GotoHo(std::string_view name) const { Travel(Name("ho_{}", name)); }

void Gates::GotoMg(std::string_view name) const { Travel(Name("mg_{}", name)); }

void Gates::GotoZz(std::string_view name, std::optional<Vec2> pos_beg) const {
  level_.zones.GotoSubRoom(Name("zz_{}", name), {.pos_beg = pos_beg, .pos_end = {}});
}

void Gates::GotoRoomMDown(std::string token) {
  goto_objname_ = std::move(token);
  // A release away from the gate must drop the token too, or a later release over the gate would
  // count as a click. The gate's own handler has to take the token before this clears it.
  engine().pointer().WaitForRelease([this] { goto_objname_.clear(); });
}

void Gates::GotoRoomMUp(std::string_view token, const std::string& room) {
  if (TakePress(token)) Travel(room);
}

// Rooms and zones share the one token, so a new press replaces the last, whichever kind it was.
void Gates::GotoSubRoomMDown(std::string token) { GotoRoomMDown(std::move(token)); }

void Gates::GotoSubRoomMUp(std::string_view token, const std::string& zone,
                           std::optional<Vec2> pos_end, bool free_zz) {
  if (!TakePress(token)) return;
  level_.zones.GotoSubRoom(zone, {.pos_beg = {}, .pos_end = pos_end, .free_zz = free_zz});
}

// The stored token is emptied even when it does not match, so one press opens at most one gate.
// Pressing on gate a and releasing on gate b leads nowhere. Tokens must not be empty, since an
// empty one matches when no press is held.
bool Gates::TakePress(std::string_view token) { return std::exchange(goto_objname_, {}) == token; }

void Gates::Travel(const std::string& room) const {
  // Decided by the room's prefix, so a gate that leads to a "ho" room is covered as well as
  // GotoHo. It comes before GotoRoom so that the bar is already blocked as the change begins.
  if (GetObjectPrefix(room) == "ho") ProtectInventory(GetObjectName(room));
  level_.rooms.GotoRoom(room);
}

// No item may be picked up while a scene that will replace the bar is opening.
void Gates::ProtectInventory(std::string_view scene) const {
  const ProgressRecord* win = level_.flags.FindRecord(Name("win_{}", scene));
  // The bar stays usable only for a scene that is won for good. One with stages left still blocks
  // it although its event is done, and so does one without a record.
  if (win && win->done && (!win->stage || win->stage->IsPastLast())) return;
  // The inventory object may be absent, so it is looked up with IfPresent; the widget's own input
  // is switched off separately.
  Obj("int_inventory_impl").IfPresent().SetInput(false);
  level_.widgets.WidgetSetInput(InterfaceWidget::kInventory, false);
}

void Gates::GateMouseEnter(std::string_view token, CursorKind cursor,
                           std::string_view roomto) const {
  // The cursor is set without asking the game mode, so gates keep their arrows when action icons
  // are off.
  level_.cursors.Set(cursor);
  FadeFocus(Obj("grm_{}_focus", token).IfPresent(), true);
  // Without a target room the popup is named after the last part of the token.
  PopupShow(roomto.empty() ? GetObjectPostfix(token) : roomto);
}

void Gates::GateMouseLeave(std::string_view token) const {
  level_.cursors.Set(CURSOR_DEFAULT);
  // The glow may be missing for a gate; where there is one, it takes 1 second to go out.
  FadeFocus(Obj("grm_{}_focus", token).IfPresent(), false, kGlowOutTime);
  PopupHide();
}

void Gates::PopupShow(std::string_view name) const {
  level_.interface.PopupShow(Name("pop_{}", name));
}

void Gates::PopupHide() const { level_.interface.PopupHide(); }

void Gates::ShowPopupInv(std::string_view item, CursorKind cursor) const {
  // Shows the item's name with the cursor but no glow, so HidePopupInv has just these two to undo.
  level_.cursors.Set(cursor);
  PopupShow(item);
}

void Gates::HidePopupInv() const {
  level_.cursors.Set(CURSOR_DEFAULT);
  PopupHide();
}

}  // namespace wh
