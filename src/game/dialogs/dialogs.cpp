/*
 * Keeps the dialogs by name, shows and hides their windows and passes clicks to them. A dialog
 * must be registered before it can be shown or clicked. Showing loads its scene on first use, puts
 * the window on the stack, fills it and suspends the input lock, which resumes when the last
 * dialog goes. The start-up checks for screen mode and sound lead on to the profile, and a failed
 * save is reported by a timer that waits for its chance.
 */
#include "game/dialogs/dialogs.h"

#include <utility>

#include "engine/content/scene_files.h"
#include "engine/messages.h"
#include "engine/platform/platform.h"
#include "engine/services/phone_bridge.h"
#include "engine/services/profiles.h"
#include "engine/services/sound.h"
#include "game/core/application.h"
#include "game/core/log_trace.h"
#include "game/core/menu_start.h"
#include "game/core/message_router.h"
#include "game/core/object_names.h"
#include "game/core/profile_keeper.h"
#include "game/core/rooms.h"
#include "game/dialogs/consent_dialog.h"
#include "game/dialogs/game_mode_dialogs.h"
#include "game/dialogs/message_dialog.h"
#include "game/dialogs/options_dialog.h"
#include "game/dialogs/play_choice_dialog.h"
#include "game/dialogs/profile_dialogs.h"
#include "game/interface/interface.h"
#include "game/interface/messages.h"
#include "game/interface/screens/window_stack.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/input_lock.h"

namespace wh {
namespace {

constexpr char kSaveWarningTimer[] = "tmr_common_save_warning";
constexpr double kSaveWarningDelay = 0.25;

}  // namespace

void Dialogs::Init() {
  Register(std::make_unique<MessageDialog>(level_));
  Register(std::make_unique<ConsentDialog>(level_));
  Register(std::make_unique<AddProfileDialog>(level_));
  Register(std::make_unique<ProfileDialog>(level_));
  Register(std::make_unique<PlayChoiceDialog>(level_));
  Register(std::make_unique<GameModeDialog>(level_));
  Register(std::make_unique<CustomModeDialog>(level_));
  Register(std::make_unique<HelpDialog>(level_));
  Register(std::make_unique<OptionsDialog>(level_));
  Register(std::make_unique<ScreenModeNotice>(level_));

  // Without a web page to open, the built-in text of that name shows.
  const auto link_to = [this](PhoneBridge::Page page, const char* legal_text = nullptr) {
    // Page and text are captured by value, as the callback outlives this call. The text pointer
    // must stay valid just as long, which string literals do.
    return [this, page, legal_text] {
      button_click_sound();
      if (!engine().phone().OpenPage(page) && legal_text) DialogWindowShow("privacy", legal_text);
    };
  };
  links = {.TermsDown = link_to(PhoneBridge::Page::kTerms, "terms"),
           .SupportDown = link_to(PhoneBridge::Page::kSupport),
           .PolicyDown = link_to(PhoneBridge::Page::kPolicy, "policy")};

  Bind("ButtonMouseDown",
       [this](const std::string& dialog, const std::string& button, const std::string& param) {
         ButtonMouseDown(dialog, button, param);
       });

  // A save may fail between two levels, when nobody is listening.
  Subscribe<LoadingComplete>([this] { ReportFailedSaveSoon(); });
  Subscribe<SaveFailed>([this] { ReportFailedSaveSoon(); });
}

void Dialogs::Register(std::unique_ptr<Dialog> dialog) {
  const std::string name = dialog->name();
  // A dialog registered under a taken name replaces the old one. If that one's window was loaded,
  // it is deleted, found by the name both share, and the next show loads the scene again.
  if (loaded_.erase(name) > 0) dialog->window().Delete();
  dialogs_[name] = &level_.Adopt(std::move(dialog));
  dialogs_[name]->Init();
}

Dialog* Dialogs::Find(std::string_view name) const {
  const auto found = dialogs_.find(name);
  return found == dialogs_.end() ? nullptr : found->second;
}

void Dialogs::DialogWindowShow(const std::string& name, const std::string& param) {
  // `at` throws for a name that was never registered.
  Dialog& dialog = *dialogs_.at(name);
  auto* windows = level_.Find<WindowStack>();
  if (!windows) return;

  // `insert` reports true only when the name is new, so later shows do not load the scene file
  // again.
  if (loaded_.insert(name).second) engine().scene_files().Load(dialog.scene_file());
  windows->Show(dialog.window().name(), dialog.position(), dialog.position());
  shown_.insert(name);
  dialog.Open(param);
  level_.lock.Suspend();
}

void Dialogs::DialogWindowHide(const std::string& name) {
  // A dialog that is not up must not reach the window stack or resume the lock, so a second hide
  // does nothing.
  if (shown_.erase(name) == 0) return;
  level_.interface.WindowHide(Find(name)->window().name());
  if (!is_open()) level_.lock.Resume();
}

void Dialogs::ButtonMouseDown(const std::string& dialog, const std::string& button,
                              const std::string& param) {
  if (dialog == ProfileDialog::kName && button == "name") {
    level_.audio.PlayCommon("aud_menu_click_username");
  } else if (button == "check") {
    level_.audio.PlayCommon("aud_menu_options_click_obgects");
  } else {
    level_.audio.PlayCommon(level_.is_inmenunow ? "aud_menu_other_elements" : "aud_menu_clk");
  }
  dialogs_.at(dialog)->ButtonMouseDown(button, param);
}

void Dialogs::button_click_sound() const { level_.audio.PlayCommon("aud_menu_click_play_etc"); }

void Dialogs::CheckForceFullScreen() {
  LogTrace(engine(), "[ 2 ] Проверка на автоматическую смену фуллскрина.");
  if (engine().platform().window.WasFullScreenForced() && !level_.menu.is_fromgame()) {
    DialogWindowShow(ScreenModeNotice::kName);
  } else {
    SoundDeviceCheck();
  }
}

void Dialogs::SoundDeviceCheck() {
  // Sets the flag while testing it, so a second call returns here and does not set the profile
  // again.
  if (std::exchange(is_sounddevicechecked_, true)) return;
  const bool is_silent = !engine().sound().HasDevice();
  LogTrace(engine(), Name("[ 2 ] Проверка аудиоустройства.: {}", is_silent));
  if (is_silent && !level_.menu.is_fromgame()) {
    level_.router.is_enabled_show_window = false;
    DialogWindowShow(MessageDialog::kName, "noaudio");
    level_.profile.ProfileInit();
  } else {
    level_.profile.ProfileSet(engine().profiles().current());
  }
}

void Dialogs::ShowScreenModeRefused() {
  const bool wide = Get<OptionsDialog>().is_changing_widescreen();
  DialogWindowShow(ScreenModeNotice::kName, wide ? "wide" : "full");
}

void Dialogs::UpdateScreenModeChecks() {
  if (IsShown(OptionsDialog::kName)) Get<OptionsDialog>().CheckSet();
}

void Dialogs::UpdateGameMode(GameMode mode) const {
  Send(Command_Interface_UpdateGameMode{mode, mode});
}

void Dialogs::SaveInterfaceTimers() const {
  TrackProgress& track = state().played();
  const std::string& room = level_.rooms.GetCurrent();
  // In a room "mg_safe" the record looked up is "win_safe". `find` keeps a missing record from
  // being created, and the skip time is stored only while the puzzle is started and not done. The
  // hint time below is stored whatever the room.
  if (GetObjectPrefix(room) == "mg") {
    const auto win = track.records.find("win_" + GetObjectName(room));
    if (win != track.records.end() && win->second.start && !win->second.done) {
      win->second.skiptimer = level_.interface.ButtonSkipGetTime();
    }
  }
  track.common.hinttimer = level_.interface.ButtonHintGetTime();
}

// The warning waits for a quiet moment, so that it never takes the place of another message, nor
// loses its own to the start-up checks.
void Dialogs::ReportFailedSaveSoon() {
  if (!level_.app.has_unreported_save_failure()) return;
  const Object timer = level_.scene.Create(Kind::kTimer, kSaveWarningTimer);
  timer.AttachTo(kInterfaceRoot).StartTimer(kSaveWarningDelay, [this] {
    const GameStatus now = level_.app.status();
    // Trying again starts a new wait of 0.25 seconds rather than calling deeper. This goes on
    // until no dialog is open, the game is not busy and the room is not the intro.
    if (is_open() || now.busy || now.room == "rm_intro") return ReportFailedSaveSoon();
    // Asked again, because the failure may have been settled during the wait.
    if (!level_.app.has_unreported_save_failure()) return;
    level_.app.MarkSaveFailureReported();
    DialogWindowShow(MessageDialog::kName, "savefailed");
  });
}

}  // namespace wh
