/*
 * Reads the profile, sets up the menu's rooms and chooses the first one to enter, then answers the
 * main menu's buttons with dialogs and room changes. A launch and a return from a chapter part
 * ways on the level's parameter. Each arms a callback that waits until the main menu is about to
 * open, so its checks and messages do not appear over an earlier room.
 */
#include "game/core/menu_start.h"

#include "engine/services/profiles.h"
#include "game/core/application.h"
#include "game/core/level_loader.h"
#include "game/core/message_router.h"
#include "game/core/profile_keeper.h"
#include "game/core/rooms.h"
#include "game/dialogs/dialogs.h"
#include "game/mechanics/cursor_kinds.h"

namespace wh {
namespace {

constexpr char kMainMenu[] = "rm_menu";
constexpr size_t kVersionRuleLength = 92;

}  // namespace

void MenuStart::MenuLoad(const std::string& param, const std::vector<std::string>& rooms) {
  // The profile is read before the rooms are initialised, so their Init finds its state in place.
  const bool is_profile_sound = LoadProfile();
  // Any parameter counts as a return, whatever its text.
  is_fromgame_ = !param.empty();
  for (const std::string& room : rooms) level_.loader.InitRoom(kMenuLevel, room);
  level_.cursors.Set(CURSOR_DEFAULT);
  level_.is_inmenunow = true;
  level_.router.is_enabled_show_window = false;
  // The callback is armed while the argument is worked out, hence before GotoRoom can open the
  // main menu.
  level_.rooms.GotoRoom(is_fromgame_ ? PrepareReturn(is_profile_sound) : PrepareLaunch());
}

void MenuStart::ProjectSet() {
  // Relies on MenuLoad having run, which sets the flag.
  if (!is_fromgame_) LogVersion();
  level_.loader.CheaterReset();
}

void MenuStart::MenuPlay() {
  // Asks the standard track whichever one is current, so a replay does not decide whether a story
  // has begun.
  if (state().track(Track::kStd).common.gamestart) {
    level_.dialogs.DialogWindowShow("playchoice");
  } else {
    // The profile may have been left in the middle of a replay.
    state().currentprogress = Track::kStd;
    level_.dialogs.DialogWindowShow("gamemode", "newgame");
  }
}

void MenuStart::MenuOptions() { level_.dialogs.DialogWindowShow("options", "menu"); }
void MenuStart::MenuQuit() { level_.dialogs.DialogWindowShow("common", "quit"); }
void MenuStart::MenuProfile() { level_.dialogs.DialogWindowShow("profile"); }
void MenuStart::MenuCredits() { level_.rooms.GotoRoom("rm_credits"); }
void MenuStart::MenuExtra() { level_.rooms.GotoRoom("rm_extra"); }
void MenuStart::MenuAchievements() { level_.rooms.GotoRoom("rm_achievements"); }
void MenuStart::MenuSneakPeak() { level_.rooms.GotoRoom("rm_sequel"); }

// False when the profile needs its check.
bool MenuStart::LoadProfile() {
  // Without a ready profile list nothing is read, and the answer is the same as for a failed load.
  if (engine().profiles().status() != Profiles::Status::kReady) return false;
  const ProfileKeeper::LoadResult result = level_.profile.Load();
  // A profile that loads well still needs the check while damage found elsewhere is unreported.
  if (result == ProfileKeeper::LoadResult::kOk) return !level_.app.has_unreported_damage;
  engine().log().Line(result == ProfileKeeper::LoadResult::kDamaged
                          ? "public.Start Проверка профилей: текущий поврежден."
                          : "public.Start Проверка профилей: game_data null");
  return false;
}

// Arms the start-up checks, and answers the first room.
std::string MenuStart::PrepareLaunch() {
  // The first room here is another one, so windows stay disabled until the player gets through to
  // the main menu.
  level_.rooms.BeforeNextOpen(kMainMenu, [this] {
    level_.router.is_enabled_show_window = true;
    level_.dialogs.CheckForceFullScreen();
  });
  return level_.app.AskExpansionState() == "download" ? "rm_obb" : "rm_intro";
}

// Arms the word on why the chapter was left, when one is due, and answers the first room.
std::string MenuStart::PrepareReturn(bool is_profile_sound) {
  // The flag is captured by value, because the callback may outlive this call.
  level_.rooms.BeforeNextOpen(kMainMenu, [this, is_profile_sound] {
    // The profile comes first: when it needs its check, the message about the chapter is left out.
    if (!is_profile_sound) {
      level_.profile.ProfileSet(engine().profiles().current());
    } else if (!level_.app.unavailable_level().empty()) {
      level_.dialogs.DialogWindowShow("common", "nochapter");
    }
  });
  return kMainMenu;
}

void MenuStart::LogVersion() const {
  // Each part brings its own trailing space, so a developer build of the collector's edition logs
  // "( COLLECTORS CHEATER )." and a plain one "( NONE ).".
  std::string edition = level_.app.IsCollectorsEdition() ? "COLLECTORS " : "";
  if (engine().options().developer_build) edition += "CHEATER ";
  const SavedState::Project project = level_.app.project();
  // The parentheses matter: braces would make a string of two characters instead of a row of 92
  // asterisks.
  const std::string rule(kVersionRuleLength, '*');

  const Log& log = engine().log();
  log.Line(rule);
  log.Write("Project < {} > version: {} ( {}).", project.name, project.version,
            edition.empty() ? "NONE " : edition);
  log.Line(rule);
}

}  // namespace wh
