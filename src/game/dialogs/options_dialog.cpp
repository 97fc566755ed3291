/*
 * Show the player's settings, apply each change at once and save them on closing. Open fills the
 * controls from Settings and, in the form "game", freezes the level; a held video is paused in
 * both forms. The ways out through Close, LeaveForMenu and ShowCredits all pass through
 * SaveAndHide, which saves, hides and resumes the video, while Close also unfreezes the level.
 * Slider events travel through ScrollSet to the settings, and check clicks through CheckDown. A
 * small notice about screen modes follows at the end.
 */
#include "game/dialogs/options_dialog.h"

#include "engine/input/pointer.h"
#include "engine/services/phone_bridge.h"
#include "engine/services/settings.h"
#include "engine/services/sound.h"
#include "game/core/application.h"
#include "game/core/level_loader.h"
#include "game/core/log_trace.h"
#include "game/core/message_router.h"
#include "game/core/profile_keeper.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/game_mode_dialogs.h"
#include "game/interface/buttons/hint_button.h"
#include "game/interface/buttons/skip_button.h"
#include "game/interface/screens/subroom_frame.h"
#include "game/interface/screens/video_dialog.h"
#include "game/interface/widgets.h"
#include "game/mechanics/cursor_kinds.h"
#include "game/mechanics/input_lock.h"
#include "game/mechanics/sparkles.h"
#include "game/port/port.h"

namespace wh {
namespace {

constexpr char kGamma[] = "gamma";
// The gamma slider's share of 0 to 1 stands for a gamma of 0.5 to 1.5.
constexpr double kLeastGamma = 0.5;
constexpr double kKnobDarkX = -13;
constexpr double kKnobLitX = 12;

// The keys are slider names and also the endings of the sample files that PlaySample plays.
const NameMap<SoundKind> kVolumes{{"sfx", SoundKind::kEffect},
                                  {"env", SoundKind::kAmbience},
                                  {"mus", SoundKind::kMusic},
                                  {"voc", SoundKind::kVoice}};

// lit_when is the value of the setting at which the box is lit, so a box can show the opposite of
// its setting. Boxes without on_phones are disabled on phones.
struct Check {
  bool (Settings::*get)() const;
  void (Settings::*set)(bool);
  bool lit_when;
  bool on_phones;
};

const NameMap<Check> kChecks{
    {"fullscreen", {&Settings::full_screen, &Settings::SetFullScreen, true, false}},
    {"widescreen", {&Settings::wide_screen, &Settings::SetWideScreen, true, false}},
    {"cursor", {&Settings::system_cursor, &Settings::SetSystemCursor, false, false}},
    {"perfmode", {&Settings::performance_mode, &Settings::SetPerformanceMode, false, true}},
};

// Takes the result of Find directly: a widget that the level lacks is null and is passed over.
void Freeze(auto* widget, bool frozen) {
  if (!widget) return;
  if (frozen) {
    widget->DisableActivityWhenOpenGameOptions();
  } else {
    widget->EnableActivityWhenCloseGameOptions();
  }
}

}  // namespace

void OptionsDialog::Init() {
  Bind("ScrollDown", [this](const std::string& slider) {
    ScrollSet(slider, SliderNamed(slider).Press(engine().pointer().pos()));
  });
  Bind("ScrollDrag", [this](const std::string& slider) {
    level_.cursors.Set(CURSOR_HAND);
    ScrollSet(slider, SliderNamed(slider).Drag());
    // Runs on each drag event, and PlaySample ignores repeats, so the sample plays on until the
    // drop stops it.
    PlaySample(slider);
  });
  Bind("ScrollDrop", [this](const std::string& slider) {
    SliderNamed(slider).Drop();
    PlaySample("");
  });
}

void OptionsDialog::Open(const std::string& form) {
  LogTrace(engine(), Name("[ - ] Вызов окна опций из [ {} ].", form));
  // Kept for Close, which must unfreeze the level only if this call froze it.
  is_in_game_ = form == "game";
  ShowVersion();
  ShowGameMode();
  ButtonsSet(is_in_game_ ? ButtonRow::kLeftAndRight : ButtonRow::kCenter);

  const Settings& settings = engine().settings();
  for (const auto& [slider, kind] : kVolumes) SliderNamed(slider).Place(settings.volume(kind));
  // The reverse of ScrollSet: a gamma of 1.0 puts the knob at 0.5.
  SliderNamed(kGamma).Place(settings.gamma() - kLeastGamma);
  CheckSet();

  if (is_in_game_) FreezeGame(true);
  // Paired with Scale(true) in SaveAndHide.
  level_.port.Scale(false);
  // The credits lead back into the story, which would then be played on the replay's track.
  const bool is_replay_in_chapter =
      !level_.is_inmenunow && state().currentprogress == Track::kSecret;
  // The back key opens the options in the middle of an action or a talk too.
  const bool is_story_playing = level_.lock.lock_state() || !Obj(kWidgetRoot).input();
  Obj("dialog_options_button_credits")
      .SetEnabled(HeldVideo().empty() && !is_story_playing && !is_replay_in_chapter);
  // Pauses the video in the menu form too; SaveAndHide makes the matching call.
  PauseHeldVideo(true);
}

void OptionsDialog::ShowVersion() const {
  const std::string version = level_.app.project().version;
  const std::string& saved = state().project.version;
  // Away from phones, the version stored in the state is preferred to the project's own, which
  // stands in when none is stored.
  Obj("txt_dialog_options_info")
      .SetLiteral(engine().IsPhone()
                      ? Name("{} {}", version, engine().phone().BuildVersion())
                      : Name("{}/{}", Engine::Version(), saved.empty() ? version : saved));
}

void OptionsDialog::ShowGameMode() const {
  Obj("txt_dialog_options_button_gamemode_mode")
      .SetText(Name("str_dialog_{}", ToString(state().gamemode)));
}

void OptionsDialog::ButtonMouseDown(const std::string& button, const std::string& param) {
  if (button == "check") {
    CheckDown(param);
  } else if (button == "gamemode") {
    level_.dialogs.DialogWindowShow(GameModeDialog::kName, "options");
  } else if (button == "credits") {
    ShowCredits();
  } else if (button == "left") {
    LeaveForMenu();
  } else {
    Close();
  }
}

void OptionsDialog::CheckSet() const {
  for (const auto& [name, check] : kChecks) {
    // For "cursor", lit_when is false: with the system cursor off, false == false lights the box.
    const bool lit = (engine().settings().*check.get)() == check.lit_when;
    ShowCheck(name, lit, lit ? kKnobLitX : kKnobDarkX);
    Obj("dialog_options_{}", name).SetEnabled(check.on_phones || !engine().IsPhone());
  }
}

void OptionsDialog::CheckDown(const std::string& name) {
  const Check& check = kChecks.at(name);
  Settings& settings = engine().settings();
  // The flag is up only during the setter, so that code running inside that call can tell where
  // the change came from.
  is_changing_widescreen_ = name == "widescreen";
  (settings.*check.set)(!(settings.*check.get)());
  is_changing_widescreen_ = false;
  // Reads the settings back, so the box shows the value that resulted, even if the change did not
  // take hold.
  CheckSet();
}

Slider OptionsDialog::SliderNamed(const std::string& slider) const {
  return {level_.scene, "dialog_options_" + slider};
}

void OptionsDialog::ScrollSet(const std::string& slider, double share) const {
  if (slider == kGamma) {
    engine().settings().SetGamma(kLeastGamma + share);
  } else {
    engine().settings().SetVolume(kVolumes.at(slider), share);
  }
}

void OptionsDialog::PlaySample(const std::string& slider) {
  // "sfx" gives "assets/levels/common/ad_temp_sfx". The empty name and "gamma" give an empty
  // sample, which just stops the one playing.
  const std::string sample =
      kVolumes.contains(slider) ? "assets/levels/common/ad_temp_" + slider : "";
  // Without this return, each drag event would restart the loop from its beginning.
  if (sample == sample_) return;
  if (!sample_.empty()) engine().sound().Stop(sample_);
  sample_ = sample;
  if (!sample.empty()) engine().sound().Play(sample, kVolumes.at(slider), /*loop=*/true);
}

void OptionsDialog::FreezeGame(bool frozen) const {
  Freeze(level_.Find<HintButton>(), frozen);
  Freeze(level_.Find<SkipButton>(), frozen);
  Freeze(level_.Find<SubroomFrame>(), frozen);
  level_.scene.SetLevelPaused(frozen);
}

std::string OptionsDialog::HeldVideo() const {
  const auto* dialog = level_.Find<VideoDialog>();
  // The empty string stands for no video, and the credits button depends on that too.
  return dialog ? dialog->GetDialogVideoActive() : "";
}

// A video is part of the interface, which the level's pause does not reach.
void OptionsDialog::PauseHeldVideo(bool paused) {
  const Object video = Obj(HeldVideo());
  if (!video) return;
  // Recorded only when pausing, so that closing the options does not start a video that was
  // already stopped before they opened.
  if (paused) video_was_playing_ = video.playing();
  if (video_was_playing_) video.SetPlaying(!paused);
  engine().sound().SetPaused(paused);
}

void OptionsDialog::Close() {
  SaveAndHide();
  // From the menu nothing was frozen, so there is nothing to undo.
  if (!is_in_game_) return;
  FreezeGame(false);
  level_.sparkles.DialogCustomUpdate();
}

void OptionsDialog::SaveAndHide() {
  LogTrace(engine(), "[ - ] Закрытие окна опций: сохранение настроек.");
  // Ends a drag still under way before its slider is hidden.
  engine().pointer().StopDrag();
  level_.profile.Save();
  engine().settings().Save();
  Hide();
  level_.port.Scale(true);
  PauseHeldVideo(false);
}

// Does not go through Close, so the level stays frozen while the switch to the menu is made.
void OptionsDialog::LeaveForMenu() {
  SaveAndHide();
  level_.router.ApplicationClose();
  level_.cursors.Set(CURSOR_DEFAULT);
  level_.loader.LevelSwitch(kMenuLevel, kFromGame);
}

void OptionsDialog::ShowCredits() {
  // Noted before the move, while GetCurrent still names the room the player is in.
  level_.rooms.SetPreviousRoom(level_.rooms.GetCurrent());
  // Unfreezes a level that was opened in the form "game" before the room changes.
  Close();
  // The room's input goes with the fade, but an open zone stands over it and would go on taking
  // clicks, whose actions the credits would cut short.
  if (level_.zones.IsInSubRoom()) level_.zones.CloseSubRoom();
  level_.rooms.GotoRoom("rm_credits", /*dontsave=*/true);
}

void ScreenModeNotice::Open(const std::string& type) {
  Obj("txt_dialog_togglescreen")
      .SetText(type == "wide" ? "str_dialog_widescreen" : "str_dialog_fullscreen");
}

void ScreenModeNotice::Close() {
  Hide();
  // In the menu the start-up checks go on from here. A later notice there is harmless, since the
  // sound check does nothing the second time.
  if (level_.is_inmenunow) level_.dialogs.SoundDeviceCheck();
}

}  // namespace wh
