/*
 * Shows short notices and questions in one shared window and runs the member function tied to the
 * answer. Open looks the type up in the table of ButtonsOf, keeps it in current_ and fills the
 * three button slots. A click or Close looks up the same row again and hands one button to Answer,
 * which hides the window and then runs the action. The actions pass the work on to other parts of
 * the level and engine, and some open a further message in this same window.
 */
#include "game/dialogs/message_dialog.h"

#include <algorithm>

#include "engine/services/phone_bridge.h"
#include "engine/services/player_files.h"
#include "engine/services/profiles.h"
#include "game/core/hooks.h"
#include "game/core/log_trace.h"
#include "game/core/message_router.h"
#include "game/core/profile_keeper.h"
#include "game/core/rooms.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/play_choice_dialog.h"
#include "game/dialogs/profile_dialogs.h"
#include "game/interface/extras/extras_facade.h"
#include "game/interface/interface.h"
#include "game/interface/widgets.h"
#include "game/mechanics/mini_games.h"
#include "game/port/port.h"

namespace wh {
namespace {

// In the order of the Buttons array, so that a side's index here is also the index of its button.
constexpr std::array<std::string_view, 3> kSides{"left", "center", "right"};
constexpr size_t kCenter = 1;
constexpr double kLabelSize = 19;
constexpr double kLongLabelSize = 15;
constexpr char kExtras[] = "assets/levels/menu/rm_extra";

// A level without the extras yields a default Selection rather than a failure.
ExtrasHooks::Selection ChosenExtras(const Level& level) {
  const auto* extras = level.Find<ExtrasHooks>();
  return extras ? extras->selection() : ExtrasHooks::Selection{};
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references into it
// stay valid. The type must be one of its keys.
const MessageDialog::Buttons& MessageDialog::ButtonsOf(const std::string& type) {
  using Self = MessageDialog;
  using Action = void (Self::*)();
  // A notice fills only the center slot and a question only the outer two. A null action means
  // that the answer just hides the message, as "no" does for "quit".
  const auto notice = [](Action ok = nullptr) { return Buttons{{{}, {"ok", ok}, {}}}; };
  const auto question = [](Action yes, Action no = nullptr) {
    return Buttons{{{"yes", yes}, {}, {"no", no}}};
  };
  static const NameMap<Buttons> kMessages{
      {"noaudio", notice(&Self::NoAudio)},
      {"corrupt", notice(&Self::Corrupt)},
      {"savefailed", notice()},
      {"nochapter", notice()},
      {"quit", question(&Self::Quit)},
      {"emptyfield", notice()},
      {"existprofile", notice()},
      {"addfailed", notice()},
      {"delprofile", question(&Self::DelProfile)},
      {"reset", question(&Self::Reset)},
      {"secretroom_leave_challenge", question(&Self::GoToSecretroom, &Self::GoToSecretroomClose)},
      {"secretroom_leave_challenge2", question(&Self::GoToSecretroom, &Self::GoToSecretroomClose)},
      {"bonus_level", notice()},
      {"bonus_level_win", notice()},
      {"needmorestars", notice()},
      {"playhop", notice()},
      {"playmg", notice()},
      {"setscr", question(&Self::Setscr)},
      {"setwlp", question(&Self::Setwlp)},
      {"savecart", question(&Self::Savecart)},
      {"savemusic", question(&Self::Savemusic)},
      {"copyfailed", notice()},
      {"extgame", notice()},
      {"dlg_open_bonusroom",
       {{{"secretroom_now", &Self::goto_secretroom}, {}, {"secretroom_later"}}}},
      {"skip_confirmation", question(&Self::skip_mg)},
      {"personaldata", {{{"loaddata", &Self::LoadData}, {}, {"deletedata", &Self::DeleteData}}}},
      {"loaddata", notice()},
  };
  return kMessages.at(type);
}

void MessageDialog::Open(const std::string& type) {
  const Buttons& buttons = ButtonsOf(type);
  // ShowText reads current_, so it has to be set first.
  current_ = type;
  ShowText();

  const std::string language = level_.port.ios_lang();
  const bool long_labels =
      type == "personaldata" && (language == "fr" || language == "ru" || language == "ja");
  for (size_t i = 0; i < kSides.size(); ++i) {
    // Unused slots are switched off each time, since the message before may have used them.
    Obj("dialog_common_button_{}", kSides[i]).SetEnabled(buttons[i].text != nullptr);
    if (!buttons[i].text) continue;
    Obj("txt_dialog_common_button_{}", kSides[i])
        .SetText(Name("str_common_{}", buttons[i].text))
        .SetFontSize(long_labels ? kLongLabelSize : kLabelSize);
  }
}

void MessageDialog::ShowText() const {
  const Object text = Obj("txt_dialog_common");
  if (current_ == "loaddata") {
    // The phone supplies finished text here, not the name of a string, hence SetLiteral.
    text.SetLiteral(engine().IsPhone() ? engine().phone().PersonalData() : "Personal Data Info");
  } else {
    text.SetText("str_dialog_common_" + current_);
  }
}

void MessageDialog::ButtonMouseDown(const std::string& side, const std::string&) {
  // "right" gives index 2. A side that is not listed gives 3, which at() rejects with an
  // exception.
  Answer(ButtonsOf(current_).at(std::ranges::find(kSides, side) - kSides.begin()));
}

// In a question the center slot is empty, so its null action leaves only the hiding.
void MessageDialog::Close() { Answer(ButtonsOf(current_)[kCenter]); }

// Hiding must come first: an action such as LoadData shows the next message in this window, and a
// later Hide would take that one away. The button lies in the static table, so it outlives the
// change of current_.
void MessageDialog::Answer(const Button& button) {
  Hide();
  if (button.action) (this->*button.action)();
}

void MessageDialog::NoAudio() {
  level_.router.is_enabled_show_window = true;
  level_.profile.ProfileSet(engine().profiles().current());
}

// With a profile left, the current one is set; with none, the player is asked to add one.
void MessageDialog::Corrupt() {
  const Profiles& profiles = engine().profiles();
  if (!profiles.names().empty()) return level_.profile.ProfileSet(profiles.current());
  LogTrace(engine(), "[ - ] Закрытие диалога < corrupt >: нет профилей.");
  level_.dialogs.DialogWindowShow(AddProfileDialog::kName, "new");
}

void MessageDialog::DelProfile() { level_.dialogs.Get<ProfileDialog>().DeleteSelected(); }

void MessageDialog::Reset() { level_.dialogs.Get<PlayChoiceDialog>().ResetChosenTrack(); }

void MessageDialog::GoToSecretroom() {
  if (auto* replay = level_.Find<ReplayHooks>()) replay->GoToSecretroom_end();
}

void MessageDialog::GoToSecretroomClose() { level_.scene.SetLevelPaused(false); }

void MessageDialog::goto_secretroom() {
  // A running switch would refuse the move, and nobody would give the widgets their input back.
  if (level_.rooms.change_inprogress()) return;
  level_.widgets.WidgetSetInput(InterfaceWidget::kBonus, false);
  // Passes on the current progress before the move to the room begins.
  if (auto* room = level_.Find<SecretRoomHooks>()) room->cur_progress = state().currentprogress;
  level_.extras.GotoSideRoom("rm_secretroom");
}

void MessageDialog::skip_mg() {
  // Without a puzzle on screen nothing is skipped, but the skip button is still reloaded.
  if (PuzzleControls* puzzle = level_.minigames.PuzzleOnScreen()) puzzle->Skip();
  level_.interface.ButtonSkipReload(1);
}

void MessageDialog::Quit() {
  // Only Android leaves through the phone bridge; other platforms, phones included, stop the
  // engine.
  if (engine().options().platform == PlatformName::kAndroid) {
    engine().phone().ExitApplication();
  } else {
    engine().Quit();
  }
}

// The built-in content has no screensaver program, so its picture stands in.
void MessageDialog::Setscr() {
  const std::string name = Name("screensaver_{}", ChosenExtras(level_).screen_scr);
  const std::string folder = Name("{}/screensaver", kExtras);
  PlayerFiles& files = engine().player_files();
  // The picture is saved only if installing the screensaver fails, and "copyfailed" appears only
  // if both fail.
  ReportCopy(files.InstallScreensaver(Name("{}/{}/quellmark_zor_velin_ce.scr", folder, name)) ||
             files.SavePicture(folder + "/back_screensaver_1", name));
}

void MessageDialog::Setwlp() {
  const std::string name = Name("wall_{}", ChosenExtras(level_).wallp_scr);
  // A wallp_scr of 3 gives the name "wall_3" and the source
  // "assets/levels/menu/rm_extra/wallpaper/wall_3".
  ReportCopy(engine().player_files().SavePicture(Name("{}/wallpaper/{}", kExtras, name), name));
}

void MessageDialog::Savecart() {
  const std::string name = Name("concept_{}", ChosenExtras(level_).cart_scr);
  ReportCopy(engine().player_files().SavePicture(Name("{}/concept_art/{}", kExtras, name), name));
}

void MessageDialog::Savemusic() {
  const std::string name = Name("soundtrack_{}", ChosenExtras(level_).num_track);
  ReportCopy(engine().player_files().SaveSound(Name("{}/music/{}", kExtras, name), name));
}

// PlayerFiles has logged the reason.
void MessageDialog::ReportCopy(bool copied) const {
  // Answer has already hidden the question, so the same window is free for this notice.
  if (!copied) level_.dialogs.DialogWindowShow(kName, "copyfailed");
}

void MessageDialog::LoadData() { level_.dialogs.DialogWindowShow(kName, "loaddata"); }

void MessageDialog::DeleteData() {
  // The phone's data and consent exist only behind the bridge; the menu's own deletion and the
  // move to the intro follow on all platforms.
  if (engine().IsPhone()) {
    engine().phone().DeletePersonalData();
    engine().phone().SetConsent(false);
  }
  if (auto* menu = level_.Find<MainMenuHooks>()) menu->GDPRDeleteData();
  level_.rooms.GotoRoom("rm_intro");
}

}  // namespace wh
