#include "game/mechanics/items.h"

#include <utility>

#include "game/core/event_queue.h"
#include "game/core/object_names.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/interface/interface.h"
#include "game/interface/messages.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/character_buttons.h"
#include "game/mechanics/event_flags.h"
#include "game/mechanics/fullscreen_video.h"
#include "game/mechanics/texts.h"

namespace wh {

void Items::Init() {
  Bind("ShowComplexItem", [this](const std::string& name) { ShowComplexItem(name); });
}

bool Items::ApplyObj(std::string_view item, std::string_view area) const {
  return level_.zones.ApplyObj(item, area) && !level_.rooms.change_inprogress() &&
         level_.interface.GetCurrentComplexInv().empty() && level_.texts.GetCurrentNote().empty() &&
         !DialogHoldsItemsBack() && !level_.video.video_inprogress();
}

// A character keeps the player's items back while the player faces them: where their talk stands,
// with no zone open over it. Elsewhere, away from them, the refusal would leave every drop failing,
// also the one the hint points at, so that nothing leads back to them.
bool Items::DialogHoldsItemsBack() const {
  const std::string& dialog = level_.character_buttons.current_dialog;
  if (dialog.empty()) return false;
  const std::string& view =
      level_.zones.IsInSubRoom() ? level_.zones.GetCurrentSubRoom() : level_.rooms.GetCurrent();
  return Obj(dialog).IsInside(view);
}

bool Items::ObjIntersectCheck(std::string_view obj, std::string_view target) const {
  const std::string from_item = GetObjectName(GetObjectName(target));
  const std::string close_up = "inv_complex_" + from_item.substr(0, from_item.find('_'));
  return level_.interface.GetCurrentComplexInv() == close_up && Obj(obj).Overlaps(target);
}

void Items::GetMultyObject(std::string_view name, int count) const {
  int held = 0;
  for (int piece = 1; piece <= count; ++piece) {
    const bool has_piece = HasPiece(name, piece);
    held += has_piece;
    Obj("inv_{}{}", name, piece).SetAlpha(has_piece);
  }
  for (int n = 1; n <= count; ++n) Obj("inv_{}_num{}", name, n).SetAlpha(n == held);
}

bool Items::CheckMultiObject(std::string_view name, int count) const {
  for (int piece = 1; piece <= count; ++piece) {
    if (!HasPiece(name, piece)) return false;
  }
  return true;
}

bool Items::HasPiece(std::string_view name, int piece) const {
  return level_.flags.IsEventDone(Name("get_{}{}", name, piece));
}

void Items::InventoryComplexItemAdd(const std::string& inv_obj, const std::string& scene_obj,
                                    Callback done) const {
  level_.interface.InventoryItemAdd(inv_obj, scene_obj, std::move(done));
  Obj(inv_obj).SetDraggable(false);
}

void Items::ShowComplexItem(std::string_view name) const {
  Rooms& rooms = level_.rooms;
  // A close-up never stands over a mini-game: the way in has closed the open one, and one opened
  // on the way would take the game's skip and rules for its own.
  if (GetObjectPrefix(rooms.switching_to()) == "mg") return;
  if (level_.interface.GetCurrentComplexInv().empty()) {
    const std::string close_up = Name("inv_complex_{}", name);
    level_.audio.PlayCommon("aud_game_click_inv_stuff");
    level_.queue.CallRoomEventHandlers(close_up);
    level_.interface.ComplexInvShow(close_up);
  } else {
    HideComplexItem();
  }
  if (level_.zones.IsInSubRoom()) level_.zones.CloseSubRoom();
  Send(Command_DialogHint_Hide{});
  if (GetObjectPrefix(rooms.GetCurrent()) == "mg") rooms.GotoRoom(rooms.GetPrevRoom());
}

void Items::HideComplexItem() const { level_.interface.ComplexInvHide(); }

}  // namespace wh
