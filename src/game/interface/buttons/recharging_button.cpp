/*
 * Runs a button's charge and shows it. Reload is the centre: it turns a share of the full time
 * into whole seconds, starts the countdown and picks the charging or the ready look, and the
 * countdown's end calls it again with 0. The countdown timer is the one source of the time left;
 * GetTime reads it, and ReloadAnim poses the progress video from that. Because charges are passed
 * as shares, they can be carried over to a mode with another full time.
 */
#include "game/interface/buttons/recharging_button.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/messages.h"
#include "engine/services/config.h"
#include "game/interface/interface.h"
#include "game/interface/messages.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/cursor_kinds.h"

namespace wh {
namespace {

constexpr double kDefaultFullTime = 60;
constexpr double kReloadTimeMin = 0.03;
// Spread over the full time: a charge of 60 seconds moves 60 frames a second.
constexpr int kReloadAnimFrameCount = 3600;
// Shared by both buttons, so that they do not chime one after the other.
constexpr char kSoundGuard[] = "tmr_common_hint_snd_time";
constexpr double kSoundGuardTime = 5;

// A share that was stored from whole seconds must give those seconds back.
double Floor(double value) { return std::floor(value + 1e-6); }

}  // namespace

void RechargingButton::Add(double layer) {
  LoadImplementation();
  Mount(layer);

  const auto hover = [this](bool entered) {
    if (engine().IsPhone() && !traits_.hovers_on_phones) return;
    level_.cursors.Hover(Part("spr", "button_text_focus"), entered);
  };
  Bind("MouseEnterAnim", [hover] { hover(true); });
  Bind("MouseLeaveAnim", [hover] { hover(false); });
  Bind("MouseDown", [this] { MouseDown(); });

  Subscribe<DeveloperKeyPressed>([this](const DeveloperKeyPressed& key) {
    if (key.code == traits_.developer_key) Reload(0);
  });
  Subscribe<Command_Interface_UpdateGameMode>([this](const Command_Interface_UpdateGameMode& to) {
    SetHardcore();
    // A running charge keeps its share, not its seconds: with 30 of 60 left, a new full time of 30
    // leaves 15. FullTime reads the mode from the state and not from this message, so the state
    // must be up to date by now. In hardcore the old countdown simply runs on.
    const bool is_hardcore = to.mode == GameMode::kHardcore && to.realmode != GameMode::kCustom;
    if (charging_ && !is_hardcore) Reload(GetTime());
  });
  ChangeToStatic();
}

void RechargingButton::Show(double after) {
  Keys fade = {{0, kLinear, 0}};
  // Holds the button unseen until its turn: Show(0.3) stays at alpha 0 up to 0.3 and reaches 1 at
  // 0.6. Without a delay this key would only double the first.
  if (after > 0) fade.push_back({after, kLinear, 0});
  fade.push_back({after + kShowAnimTime, kLinear, 1});
  root().SetActive(true).SetVisible(true).SetInput(true).Animate(Prop::kAlpha, fade);
}

void RechargingButton::Hide() {
  root().SetInput(false).Animate(Prop::kAlpha, {{0, kLinear, 1}, {kShowAnimTime, kLinear, 0}},
                                 [this] {
                                   // Otherwise closing the options could make a hidden button
                                   // active again.
                                   is_frozen_ = false;
                                   root().SetEnabled(false);
                                 });
}

void RechargingButton::Reload(double share) {
  const double full_time = FullTime();
  // Half of 45 seconds is 22.5 and becomes 22. Shares outside 0 to 1 are clamped, and a full time
  // of zero or less means ready at once.
  const double seconds = full_time > 0 ? Floor(std::clamp(share, 0.0, 1.0) * full_time) : 0;
  const Object countdown = Part("tmr", "reload");
  charging_ = seconds > 0;
  if (!charging_) {
    // With its time at 0, GetTime answers 0 as well.
    countdown.Stop().SetTime(0);
    ChangeToStatic();
    return;
  }
  // Set before ChangeToReload, since the progress frame is worked out from GetTime, which divides
  // by it.
  reload_time_full_ = full_time;
  countdown.StartTimer(seconds, [this] { Reload(0); });
  // The draining video belongs to a charge that starts from the full time; one resumed part-way
  // goes straight to the progress video.
  ChangeToReload(seconds == full_time);
}

double RechargingButton::GetTime() const {
  // Zero until a first charge has set the full time, which also avoids dividing by zero.
  return reload_time_full_ > 0 ? Part("tmr", "reload").time() / reload_time_full_ : 0;
}

void RechargingButton::ChangeToStatic() {
  PlayReadySound();
  Part("obj", "reload").SetVisible(false);
  Part("obj", "static").SetVisible(true);
  // Set playing while hidden, so it is already in motion when the flash ends and reveals it.
  const Object idle = Part("vid", "static").SetVisible(false).Play();
  const Object flash = Part("vid", "reload_end");
  flash.SetVisible(true).SetFrame(1).Play([flash, idle] {
    flash.SetVisible(false);
    idle.SetVisible(true);
  });
}

void RechargingButton::DisableActivityWhenOpenGameOptions() {
  // Returning here leaves is_frozen_ unset, so closing the options will not wake a button that
  // they did not put to sleep.
  if (!root().active()) return;
  root().SetActive(false);
  is_frozen_ = true;
}

void RechargingButton::EnableActivityWhenCloseGameOptions() {
  if (std::exchange(is_frozen_, false)) root().SetActive(true);
}

Object RechargingButton::Part(std::string_view kind, std::string_view role) const {
  return Obj("{}_{}_{}", kind, name(), role);
}

double RechargingButton::FullTime() const {
  const GameMode mode = state().gamemode;
  const CustomGameMode& custom = state().custom_gamemode;
  // A custom game that does not allow this button falls through to the configured time.
  if (mode == GameMode::kCustom && custom.*traits_.allowed) return custom.*traits_.custom_time;

  const double configured = engine().config().Number(
      Name("{}_time.{}", traits_.word, level_.interface.GetGameModeDesc()), kDefaultFullTime);
  // Casual halves the time: the default of 60 becomes 30.
  return mode == GameMode::kCasual ? configured / 2 : configured;
}

void RechargingButton::ChangeToReload(bool is_begin) {
  Part("obj", "static").SetVisible(false);
  Part("obj", "reload").SetVisible(true);
  // Ends the previous charge's frame updates before a new round of them begins.
  Part("tmr", "reload_anim").Stop();
  const Object draining = Part("vid", "reload_begin").Stop().SetVisible(is_begin);
  const Object progress = Part("vid", "reload").SetVisible(!is_begin);
  if (!is_begin) return ReloadAnim();

  level_.audio.PlayCommon("aud_game_hint_off");
  // The countdown is already running during this video, so ReloadAnim joins in at the time then
  // left.
  draining.SetFrame(0).Play([this, draining, progress] {
    draining.SetVisible(false);
    progress.SetVisible(true);
    ReloadAnim();
  });
}

// The progress video is posed and never played, so one video serves every full time.
void RechargingButton::ReloadAnim() {
  // With 45 of 60 seconds left the share is 0.75, which gives frame 0.25 * 3600 = 900.
  Part("vid", "reload").SetFrame(Floor((1 - GetTime()) * kReloadAnimFrameCount));
  // Re-arms itself until Reload clears charging_, so nothing else has to stop it when the charge
  // ends.
  if (charging_) Part("tmr", "reload_anim").StartTimer(kReloadTimeMin, [this] { ReloadAnim(); });
}

void RechargingButton::PlayReadySound() const {
  // The guard timer's mere existence mutes the chime. It deletes itself after 5 seconds, and the
  // next button to become ready may sound again.
  if (!level_.game.play_hint_aud || state().IsOff(traits_.allowed) || Obj(kSoundGuard)) return;
  const Object guard = level_.scene.Create(Kind::kTimer, kSoundGuard);
  guard.AttachTo(kCommonTimers).StartTimer(kSoundGuardTime, [guard] { guard.Delete(); });
  level_.audio.PlayCommon("aud_game_hint_is_ready");
}

void RechargingButton::SetHardcore() const {
  // The look follows whether the mode switches this button off, so it is not tied to hardcore
  // alone.
  const bool is_off = state().IsOff(traits_.allowed);
  Part("obj", "active").SetVisible(!is_off);
  Part("obj", "hardcore").SetActive(is_off).SetVisible(is_off);
  Part("vid", "hardcore").SetPlaying(is_off);
}

}  // namespace wh
