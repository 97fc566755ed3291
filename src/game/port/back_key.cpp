/*
 * Decides what the Android back key does, trying the innermost thing first. Without profiles, with
 * a damaged list in the main menu, under an active lock or with a window shown, the key does
 * nothing. Otherwise it closes an open zone, and just when there is none does StepBackFrom choose
 * by the room: a return, an exit, a quit or the menu button's event.
 */
#include <algorithm>

#include "engine/services/profiles.h"
#include "game/core/hooks.h"
#include "game/core/menu_start.h"
#include "game/core/object_names.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/interface/messages.h"
#include "game/interface/screens/window_stack.h"
#include "game/interface/widgets.h"
#include "game/port/port.h"

namespace wh {
namespace {

bool IsPlayRoom(const Level& level, const std::string& room) {
  const std::string kind = GetObjectPrefix(room);
  // A name without either prefix counts only if the level lists it, so an unknown room ignores the
  // key.
  return kind == "ho" || kind == "mg" || std::ranges::count(level.game.room_names, room) > 0;
}

void StepBackInMainMenu(Level& level) {
  auto* menu = level.Find<MainMenuHooks>();
  if (menu && menu->sub_menu_active()) {
    menu->closeGearSubMenu();
  } else {
    level.menu.MenuQuit();
  }
}

void StepBackFrom(Level& level, const std::string& room) {
  if (room == "rm_credits" || room == "rm_secretroom") {
    // These have a track or widgets to restore, which a plain switch would not.
    if (auto* side_room = level.Find<SideRoomHooks>(room)) side_room->Exit();
  } else if (room == "rm_achievements" || room == "rm_collectable") {
    const std::string& story_room = level.rooms.GetCurrentRoom();
    // With no story room to return to, the visit is taken as one from the extras.
    level.rooms.GotoRoom(story_room.empty() ? "rm_extra" : story_room);
  } else if (room == "rm_moregames" || room == "rm_extra" || room == "rm_sequel") {
    level.rooms.GotoRoom("rm_menu");
  } else if (room == "rm_menu") {
    StepBackInMainMenu(level);
  } else if (IsPlayRoom(level, room)) {
    level.engine.bus().Send(Event_ButtonMenu_Click{});
  }
}

}  // namespace

void Port::AndroidBackPressed() const {
  const std::string room = level_.rooms.GetCurrent();
  const Profiles::Status profiles = engine().profiles().status();
  if (profiles == Profiles::Status::kNoProfiles) return;
  if (profiles == Profiles::Status::kDamagedList && room == "rm_menu") return;

  // The lock holds the key as it holds clicks: an action would run on in the zone that was closed.
  if (Obj(kTopLock).input()) return;
  if (auto* windows = level_.Find<WindowStack>(); windows && windows->GetIntShown()) return;
  if (level_.zones.IsInSubRoom()) {
    level_.zones.CloseSubRoom();
  } else {
    StepBackFrom(level_, room);
  }
}

}  // namespace wh
