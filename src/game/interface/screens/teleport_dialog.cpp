/*
 * Shows a picture of a target room and takes the player there when it is clicked. The show command
 * supplies the room, which is kept until the click needs it, while the hide command, the Close
 * handler and the click all end in the same fade-out.
 */
#include "game/interface/screens/teleport_dialog.h"

#include "game/core/level.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/interface/messages.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/event_flags.h"
#include "game/mechanics/hint_effects.h"

namespace wh {
namespace {

constexpr double kShowAnimTime = 0.3;

}  // namespace

void TeleportDialog::Add(double) {
  LoadImplementation();
  Mount(root().layer());
  Bind("MouseDown", [this] { MouseDown(); });
  Bind("Close", [this] { Hide(); });
  Subscribe<Command_DialogHint_Show>(
      [this](const Command_DialogHint_Show& command) { Show(command.room); });
  Subscribe<Command_DialogHint_Hide>([this] { Hide(); });
}

std::string TeleportDialog::Miniature(const std::string& room) const {
  // The chapter comes from the track of the current flags, since the command names only the room;
  // both go into the picture's path.
  const std::string& chapter = state().track(level_.flags.current()).common.chapter;
  return level_.flags.PictureAsItStands(Name("assets/levels/{}/{}/miniback", chapter, room));
}

void TeleportDialog::Show(const std::string& room) {
  room_ = room;
  Obj("spr_int_dialog_hint").SetPicture(Miniature(room));
  level_.audio.PlayCommon("aud_game_hint_go_other_zone");
  root().SetEnabled(true).SetAlpha(0).FadeTo(1, kShowAnimTime);
}

void TeleportDialog::Hide() const {
  // Input goes off at once, so a fading dialog takes no second click. The hint's dialog string is
  // cleared only when the fade ends; until then the back key in WindowStack still counts this
  // dialog as open.
  root().SetInput(false).FadeTo(0, kShowAnimTime, kLinear, [this] {
    level_.hint_effects.show_hint.dialog.clear();
    root().SetEnabled(false);
  });
}

void TeleportDialog::MouseDown() const {
  // An open zone is closed before the room changes.
  if (level_.zones.IsInSubRoom()) level_.zones.CloseSubRoom();
  level_.rooms.GotoRoom(room_);
  Hide();
}

}  // namespace wh
