/*
 * Opens portals as the player's flower total reaches their costs, and starts a replay of the scene
 * behind a portal. PreOpen draws each portal from the saved prize_shown flags, then animates those
 * newly earned. Leaving for a scene and leaving for good take different paths: Exit sets
 * exit_inprogress_, PreClose reads it and Close clears it.
 */
#include "levels/menu/rm_secretroom.h"

#include <utility>

#include "game/core/profile_keeper.h"
#include "game/core/rooms.h"
#include "game/interface/extras/flower_counter.h"
#include "game/interface/extras/time_format.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/input_lock.h"
#include "story/replay.h"

namespace wh::menu {
namespace {

constexpr char kAmbience[] =
    "assets/levels/menu/secretroom/rm_secretroom/audio/aud_rm_secretroom_env";
constexpr char kClosedDoor[] = "spr_secretroom_door_3_closed";
constexpr int kDoorPortal = 3;
constexpr double kPlateFadeTime = 0.3;
constexpr double kOpeningTime = 0.5;

}  // namespace

void SecretRoom::Init() {
  SideRoom::Init();
  Bind("ClickPlay_hop", [this](int portal) {
    Replay::Of(level_).Start(Replay::Host::kSecretRoom, kSecretFolder,
                             Name("ho_secretho{}", portal));
  });
}

void SecretRoom::PreOpen() {
  Replay::Of(level_).SetTrack(Track::kSecret);
  SideRoom::PreOpen();
  level_.audio.StopAllEnv();
  level_.audio.PlayAudio(Channel::kEnv, kAmbience);

  for (int portal = 1; portal <= std::ssize(kPortalCosts); ++portal) {
    // Drawn before the flag below is set, so a portal earned just now first appears closed and the
    // animation has something to open.
    DrawPortal(portal);
    const bool is_earned = state().bonus_count_total >= kPortalCosts[portal - 1];
    // The flag is touched only once the cost is met. The exchange then sets it and returns the old
    // value, so a portal shown before is skipped and a new one goes on to the save.
    if (!is_earned || std::exchange(state().secretroom.prize_shown[portal - 1], true)) continue;
    // Kept at once, since the opening is shown only once: in the menu the next save may be the
    // game's closing.
    level_.profile.Save();
    AnimUnlockPrize(portal);
  }
}

void SecretRoom::PreClose() {
  level_.audio.StopAllEnv();
  // On the way to a scene the base class is not told of the closing. The flag is only read here,
  // since Close still needs it.
  if (exit_inprogress_) SideRoom::PreClose();
}

void SecretRoom::Close() {
  if (std::exchange(exit_inprogress_, false)) SideRoom::Close();
}

void SecretRoom::Exit() {
  // The back key can come in mid-switch, when the move would be refused.
  if (level_.rooms.change_inprogress()) return;
  // Set before the base Exit starts the move, because PreClose and Close depend on it.
  exit_inprogress_ = true;
  Replay::Of(level_).SetTrack(cur_progress);
  SideRoom::Exit();
}

void SecretRoom::DrawPortal(int portal) const {
  const bool is_open = state().secretroom.prize_shown[portal - 1];
  Opening(portal).SetAlpha(is_open ? 1 : 0);
  if (portal == kDoorPortal) Obj(kClosedDoor).SetAlpha(is_open ? 0 : 1);
  SetPassable(portal, is_open);
  Obj("spr_secretroom_flowers_{}", portal).SetAlpha(is_open ? 0 : 1);
  Obj("txt_secretroom_flowers_{}", portal)
      .SetLiteral(Name("{}/{}", state().bonus_count_total, kPortalCosts[portal - 1]));

  // The best time is filed under the scene's win event, "win_secretho2" for portal 2. A portal
  // that is open but not yet won has no entry, and its time plate stays hidden.
  const auto best = state().replay_time.find(Name("win_secretho{}", portal));
  const bool has_time = is_open && best != state().replay_time.end();
  Obj("spr_secretroom_time_{}", portal).SetAlpha(has_time ? 1 : 0);
  if (has_time) Obj("txt_secretroom_hop_{}_time", portal).SetLiteral(FormatTime(best->second));
}

void SecretRoom::SetPassable(int portal, bool passable) const {
  // The two areas take input in turn, so a portal is either blocked or passable.
  Obj("obj_secretroom_portal_{}_blocked", portal).SetInput(!passable);
  Obj("obj_secretroom_portal_{}_go", portal).SetInput(passable);
}

void SecretRoom::AnimUnlockPrize(int portal) const {
  // The lock is held through both fades, 0.3 + 0.5 = 0.8 seconds, and released in the innermost
  // callback. Only then does the portal become passable; until that point it keeps the blocked
  // state that DrawPortal gave it.
  level_.lock.Lock();
  Obj("spr_secretroom_flowers_{}", portal).FadeTo(0, kPlateFadeTime, kLinear, [=, this] {
    if (portal == kDoorPortal) {
      level_.audio.PlayAudio(Channel::kSnd, AudioPath("open_door"));
      Obj(kClosedDoor).FadeTo(0, kOpeningTime);
    }
    Opening(portal).FadeTo(1, kOpeningTime, kLinear, [=, this] {
      level_.lock.Unlock();
      SetPassable(portal, true);
    });
  });
}

Object SecretRoom::Opening(int portal) const {
  // The door is a pair of sprites that fade across each other, while the other portals have one
  // animation each.
  return portal == kDoorPortal ? Obj("spr_secretroom_door_3_open")
                               : Obj("anm_secretroom_portal_{}", portal);
}

}  // namespace wh::menu
