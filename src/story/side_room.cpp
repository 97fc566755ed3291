/*
 * Puts the play widgets aside while the player visits a room off the story, and gives them back
 * afterwards. In a chapter PreOpen takes their input and fades them out, PreClose fades them in,
 * and Close returns the input and lifts the lock. When the room is entered from the menu,
 * is_inmenunow skips these steps, and Exit leads to the extras.
 */
#include "story/side_room.h"

#include "game/core/object_names.h"
#include "game/core/rooms.h"
#include "game/interface/focus_fade.h"
#include "game/interface/panels/panel_control.h"
#include "game/interface/widgets.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/cursor_kinds.h"
#include "game/mechanics/input_lock.h"

namespace wh {
namespace {

using enum InterfaceWidget;

constexpr InterfaceWidget kPlayWidgets[] = {kInventory, kBtnHint, kBtnGuide, kBtnMap, kBtnMenu};

}  // namespace

void SideRoom::Init() {
  const Object focus = Obj("spr_{}_exit_focus", GetObjectName(name()));
  Bind("Exit", [this] { Exit(); });
  // The highlight takes its whole time from where it stands, also when the pointer turns back.
  Bind("MouseEnterBack", [this, focus] {
    level_.cursors.Set(CURSOR_HAND);
    focus.FadeTo(1, kAnimTime);
  });
  Bind("MouseLeaveBack", [this, focus] {
    level_.cursors.Set(CURSOR_DEFAULT);
    focus.FadeTo(0, kAnimTime);
  });
}

void SideRoom::PreOpen() {
  level_.panels.DialogHintHide();
  if (level_.is_inmenunow) return;
  SetWidgetsInput(false);
  FadeWidgets(false);
  // The task panel takes input again by itself when it is next shown.
  Obj("int_taskpanel").IfPresent().SetInput(false);
}

void SideRoom::PreClose() {
  // Only the look comes back here. The input stays off until Close, so the play widgets take no
  // clicks while they fade in.
  if (!level_.is_inmenunow) FadeWidgets(true);
}

void SideRoom::Close() {
  if (level_.is_inmenunow) return;
  level_.lock.Unlock();
  SetWidgetsInput(true);
}

void SideRoom::Exit() {
  level_.rooms.Switch(level_.is_inmenunow ? "rm_extra" : level_.rooms.GetCurrentRoom());
}

void SideRoom::PlayOnlyAmbience() const {
  level_.audio.StopAllEnv();
  level_.audio.PlayAudio(Channel::kEnv, AudioPath("env"));
}

std::string SideRoom::AudioPath(std::string_view what) const {
  // For a room named "rm_a" and "env" this gives "assets/levels/menu/rm_a/audio/aud_rm_a_env".
  return Name("assets/levels/menu/{0}/audio/aud_{0}_{1}", name(), what);
}

void SideRoom::SetWidgetsInput(bool input) const {
  for (const auto kind : kPlayWidgets) level_.widgets.WidgetSetInput(kind, input);
  level_.widgets.WidgetSetInput(kAchiev, input);
  // kUntouched skips only the switching off; the input is switched on at the end for both kinds of
  // counter.
  if (input || counter_ == Counter::kBlocked) level_.widgets.WidgetSetInput(kBonus, input);
  Obj("int_inventory_impl").IfPresent().SetInput(input);
}

void SideRoom::FadeWidgets(bool visible) const {
  for (const auto kind : kPlayWidgets)
    level_.widgets.WidgetSetVisible(kind, visible, /*fade=*/true);
}

}  // namespace wh
