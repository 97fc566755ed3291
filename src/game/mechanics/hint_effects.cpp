/*
 * Draws the effects that point at a place, and has the automatic player click there when one is
 * running. HintShowPlace sends a comet or puts a circle on a frame button; the parts hang under a
 * container whose name also serves as a lock, so a second effect cannot start beside the first.
 * When the container has faded, HintFxDel passes the click to the automatic player and deletes the
 * container, which frees the name. HintShowAnim works apart from this, with a timer as its lock.
 */
#include "game/mechanics/hint_effects.h"

#include <algorithm>
#include <utility>

#include "engine/base/random.h"
#include "game/core/hooks.h"
#include "game/core/object_names.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/interface/interface.h"
#include "game/interface/inventory/complex_close_up.h"
#include "game/interface/screens/effects_layer.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/texts.h"

namespace wh {
namespace {

constexpr char kCometEffect[] = "assets/interface/resources/hint_effect/pfx_line2";
constexpr char kCometHead[] = "assets/interface/resources/hint_effect/head";
constexpr char kCircleEffect[] = "assets/interface/resources/hint_effect/pfx_circle2";
constexpr char kCircleRing[] = "assets/interface/resources/hint_effect/ring";
constexpr char kSound[] = "aud_game_hint_moves";
// Gives the second place of a pair its own slot, so that both comets can fly at once. HintFxDel
// also recognises the second place by it.
constexpr std::string_view kSecondSlot = "_double_hint";

constexpr Vec2 kCometStart{940, 675};
constexpr double kLayer = 555;
// Where a comet may land on the inventory bar.
constexpr double kBarLeft = 222;
constexpr double kBarRight = 792;
constexpr double kBarY = 722;

constexpr double kFlightTime = 1;
// The comet fades between kFlightTime and this moment; only then does its container begin to fade,
// so a circle at the landing place outlasts the comet.
constexpr double kCometGone = 2;
constexpr double kLandingGone = 3.5;
constexpr double kButtonCircleGrown = 0.75;
constexpr double kButtonCircleGone = 2.34;
constexpr double kGlowFades = 2.5;
constexpr double kGlowGone = 3;
constexpr double kPulseTime = 0.7;

// Full until `fades`, gone at `gone`.
Keys FadingOut(double fades, double gone, Ease ease = kLinear) {
  // FadingOut(2, 3.5) stays at 1 until 2, then falls to 0 at 3.5.
  return {{0, kLinear, 1}, {fades, kLinear, 1}, {gone, ease, 0}};
}

Keys Scaling(double from, double to, double seconds) {
  return {{0, kLinear, Vec2{from, from}}, {seconds, kEaseOut, Vec2{to, to}}};
}

bool IsFrameButton(std::string_view place) {
  return place == kZoneCloseButton || place == ComplexCloseUp::kCloseButton ||
         place.starts_with(kScrollButtonPrefix);
}

std::string ContainerOf(std::string_view holder) { return Name("obj_hint_place_{}", holder); }

}  // namespace

void HintEffects::HintShowPlace(const std::string& place, const HintPointing& pointing) {
  // An open note is closed first, unless the hint's target lies in the note itself.
  if (!level_.texts.GetCurrentNote().empty() && !hint_dont_close_note) {
    level_.texts.HideNote({.no_cursor = true});
  }
  const auto found = level_.game.hint.find(pointing.event);
  const HintRecord* record = found == level_.game.hint.end() ? nullptr : &found->second;
  const std::string slot = SlotFor(record, pointing.second);

  // With no place nothing will be drawn, and HintFxDel will never run to answer the automatic
  // player. This must come before the return below, which an empty place would take.
  if (record && record->type == HintRecord::Type::kWin && place.empty()) ReleaseAutobot();
  if (Obj(ContainerOf(slot)) || !Obj(place)) return;
  // Comes after the check above, so a hint that is dropped does not change what the automatic
  // player drags.
  TellAutobotWhatToDrag(place, record, pointing.second);

  const bool is_button = IsFrameButton(place);
  // A circle's container is named after the button and not the slot, so the slot check does not
  // notice a circle already running.
  if (is_button && Obj(ContainerOf(place))) return;
  if (!pointing.silent) level_.audio.PlayCommon(kSound);
  if (is_button) {
    HintShowZZClose(slot, place);
  } else {
    LaunchComet(slot, place);
  }
}

void HintEffects::HintShowAnim(const std::string& item) {
  const std::string timer_name = Name("tmr_inv_{}", item);
  // The timer lives as long as the glow, so a repeated call during the glow does nothing.
  if (Obj(timer_name) || !Obj(item)) return;

  level_.interface.InventoryShowObject(item);
  const Object container = Create(Kind::kContainer, Name("obj_hint_{}", item), item);
  CreateCircle(Name("pfx_hint_{}", item), container.name())
      .Animate(Prop::kAlpha, FadingOut(kGlowFades, kGlowGone));
  const Object timer = level_.scene.Create(Kind::kTimer, timer_name);
  // Runs just as the glow reaches zero, so the container is deleted when it can no longer be seen,
  // and the bar closes with it.
  timer.AttachTo(kCommonTimers).StartTimer(kGlowGone, [this, timer, container] {
    timer.Delete();
    level_.interface.InventoryClose();
    container.Delete();
  });
}

void HintEffects::ReleaseAutobot() const {
  if (CheaterHooks* autobot = RunningAutobot()) autobot->autobot_hint_mdown = false;
}

std::string HintEffects::SlotFor(const HintRecord* record, bool second) const {
  std::string slot =
      level_.zones.IsInSubRoom() ? level_.zones.GetCurrentSubRoom() : level_.rooms.GetCurrent();
  const auto* close_up = level_.Find<ComplexCloseUp>();
  // A hint inside the close-up gets a slot of its own, so a comet still running in the room or
  // zone below does not block it.
  if (close_up && close_up->IsOnScreen() && record && record->room == kComplexItemRoom) {
    slot = kComplexItemRoom;
  }
  if (second) slot += kSecondSlot;
  return slot;
}

void HintEffects::LaunchComet(const std::string& slot, const std::string& place) const {
  const auto* close_up = level_.Find<ComplexCloseUp>();
  // An "inv_" place counts as lying in the bar unless it is the item now open in the close-up:
  // with "inv_complex_lamp" on screen, "inv_lamp" is pointed at where it stands.
  const bool is_in_bar = close_up && place.find("inv_") != place.npos &&
                         !(close_up->IsOnScreen() &&
                           close_up->GetCurrentName() == "inv_complex_" + GetObjectName(place));
  Vec2 target = Obj(place).AbsolutePos();
  // An item at x = 900 is pointed at from 792, one at 100 from 222, both at the bar's height.
  if (is_in_bar) target = {std::clamp(target.x, kBarLeft, kBarRight), kBarY};

  const Object container = Create(Kind::kContainer, ContainerOf(slot), kEffectsLayer);
  // With the container at the screen's origin, the start and target of the comet can be given as
  // absolute positions.
  container.SetLayer(kLayer).SetAbsolutePos({0, 0}).Animate(
      Prop::kAlpha, FadingOut(kCometGone, kLandingGone), [this, slot] { HintFxDel(slot, slot); });

  // Easing the two axes differently bends the flight, one way or the other.
  const auto [ease_x, ease_y] =
      engine().random().Between(0, 1) ? std::pair{kEaseIn, kEaseOut} : std::pair{kEaseOut, kEaseIn};
  // HintFxDel looks this name up to tell a comet from a button's circle.
  const Object comet = Create(Kind::kParticles, Name("fx_hint_place_{}", slot), container.name());
  comet.SetPicture(kCometEffect)
      .SetPlaying(true)
      .Animate(Prop::kX, {{0, kLinear, kCometStart.x}, {kFlightTime, ease_x, target.x}})
      .Animate(Prop::kY, {{0, kLinear, kCometStart.y}, {kFlightTime, ease_y, target.y}})
      .Animate(Prop::kAlpha, FadingOut(kFlightTime, kCometGone, kEaseOut));
  Create(Kind::kSprite, comet.name() + "_head", comet.name())
      .SetPicture(kCometHead)
      .SetBlend(Blend::kAdditive);

  if (close_up && !is_in_bar) CreateCircle(comet.name() + "_2", container.name()).SetPos(target);
}

void HintEffects::HintShowZZClose(const std::string& slot, const std::string& button) const {
  // Attached to the button itself, so the circle needs no position; `slot` is only handed on to
  // HintFxDel.
  const Object container = Create(Kind::kContainer, ContainerOf(button), button);
  container.SetLayer(kLayer).Animate(Prop::kAlpha, FadingOut(kButtonCircleGrown, kButtonCircleGone),
                                     [this, slot, button] { HintFxDel(slot, button); });
  CreateCircle(Name("fx_hint_place_{}_2", button), container.name())
      .Animate(Prop::kScale, Scaling(0, 1, kButtonCircleGrown));
}

// `holder` is the slot of a comet, or the button of a circle.
void HintEffects::HintFxDel(const std::string& slot, const std::string& holder) const {
  // Only the first place of a pair is clicked. The second one's effect is just removed.
  if (CheaterHooks* autobot = RunningAutobot(); autobot && !slot.ends_with(kSecondSlot)) {
    const std::string comet = Name("fx_hint_place_{}", holder);
    autobot->AutoBotWait();
    // A button has only the circle, named with "_2", so that name is clicked when no comet is
    // found. The lookup has to come before the container is deleted.
    autobot->AutoBotMClick(Obj(comet) ? comet : comet + "_2");
  }
  Obj(ContainerOf(holder)).Delete();
}

Object HintEffects::Create(Kind kind, std::string name, std::string_view parent) const {
  return level_.scene.Create(kind, std::move(name)).SetInput(false).AttachTo(parent);
}

Object HintEffects::CreateCircle(std::string name, std::string_view parent) const {
  const Object circle = Create(Kind::kParticles, std::move(name), parent);
  // The ring shrinks to 0.8 by 0.35 and is back at 1 by 0.7. Ending at the size it began with lets
  // the loop repeat without a jump.
  Keys pulse = Scaling(1, 0.8, kPulseTime / 2);
  pulse.push_back({kPulseTime, kEaseInOut, Vec2{1, 1}});
  Create(Kind::kSprite, circle.name() + "_ring", circle.name())
      .SetPicture(kCircleRing)
      .AnimateLoop(Prop::kScale, std::move(pulse));
  return circle.SetPicture(kCircleEffect).SetPlaying(true);
}

CheaterHooks* HintEffects::RunningAutobot() const {
  auto* cheater = level_.Find<CheaterHooks>();
  return cheater && cheater->autobot_is_start ? cheater : nullptr;
}

void HintEffects::TellAutobotWhatToDrag(const std::string& place, const HintRecord* record,
                                        bool second) const {
  CheaterHooks* autobot = RunningAutobot();
  if (!autobot) return;
  // For a use, the item is shown first without an event and changes nothing here; the call for the
  // target then brings the record that names the item. Records of other types leave the drag
  // object as it was.
  if (record) {
    if (record->type == HintRecord::Type::kUse) autobot->autobot_drag_obj = record->inv_obj;
  } else if (second && place.find("task_img") != place.npos &&
             GetObjectPrefix(level_.rooms.GetCurrent()) == "ho") {
    // In a hidden-object scene, the second place of a pair can be a picture on the task panel, and
    // that picture is itself what has to be dragged.
    autobot->autobot_drag_obj = place;
  }
}

}  // namespace wh
