/*
 * Moves a profile between storage and the level's state, and keeps track of which profile that
 * state belongs to. ProfileSet drives the whole change: it saves the old profile, selects the new
 * one, resets the state, then either loads through ProfileCheck or adopts the defaults, and saves
 * again. Ownership ties the steps together, because a state without an owner is not saved. Damage
 * found on the way ends in one dialog, whose button starts ProfileSet again.
 */
#include "game/core/profile_keeper.h"

#include <utility>

#include "engine/base/text.h"
#include "game/core/application.h"
#include "game/core/damage_notice.h"
#include "game/core/hooks.h"
#include "game/core/log_trace.h"
#include "game/dialogs/dialogs.h"

namespace wh {
namespace {

// The message's button sets the profile again.
void ReportDamage(Level& level) {
  // Marked before the dialog opens, so the report is already on record when the button leads back
  // into ProfileSet.
  MarkDamageReported(level.app);
  level.dialogs.DialogWindowShow("common", "corrupt");
}

}  // namespace

void ProfileKeeper::ProfileInit() {
  LogTrace(engine(), "[ - ] Инициализация глобальных переменных.");
  level_.app.ResetState();
}

void ProfileKeeper::ProgressReset(Track track) { state().ResetTrack(track); }

void ProfileKeeper::ProfileSet(std::string name, bool needcheck) {
  LogTrace(engine(), "[ - ] Установка профиля: профиль установлен.");
  Profiles& profiles = engine().profiles();
  // What was earned in the menu stays with its profile, even when that is chosen again.
  Save();
  // Select has to follow the first Save, which writes to the profile that is current at that time.
  // The reset comes next, so that nothing of the old profile is left if the load fails.
  profiles.Select(name);
  ProfileInit();
  if (!needcheck) {
    ProfileCheck();
  } else if (name == profiles.current()) {
    // Adopted only if the selection took effect. Otherwise the defaults stay without an owner, and
    // the Save below does nothing.
    AdoptState();
  }
  Save();
  if (auto* menu = level_.Find<MainMenuHooks>()) menu->ChangeMenuState();
}

ProfileKeeper::LoadResult ProfileKeeper::Load() {
  // A state still waiting to be written is newer than the file, so it wins and the file is not
  // read.
  if (const SavedState* unwritten = level_.app.unwritten_state()) {
    state() = *unwritten;
    AdoptState();
    return LoadResult::kOk;
  }
  const Profiles::Loaded file = engine().profiles().Load();
  if (file.result == LoadResult::kDamaged) NoteDamage(level_.app);
  if (file.result != LoadResult::kOk) return file.result;
  std::optional<SavedState> loaded = SavedStateFromJson(file.json);
  if (!loaded) return LoadResult::kDamaged;

  bool is_whole = !file.is_altered && IsReadInFull(file.json);
  for (const Track track : kTracks) {
    std::string& chapter = loaded->track(track).common.chapter;
    // A track's first chapter passes even if the application does not know it. An unknown name
    // elsewhere falls back: on the "std" track it becomes "level1", and the save then counts as
    // not whole.
    if (level_.app.IsKnownChapter(chapter) || chapter == FirstChapter(track)) continue;
    chapter = FirstChapter(track);
    is_whole = false;
  }
  // A save made in a replay or the secret room names a track that has no story to go on with.
  if (loaded->currentprogress == Track::kSecret) loaded->currentprogress = Track::kStd;
  state() = std::move(*loaded);
  AdoptState();
  if (!is_whole) {
    NoteDamage(level_.app);
    // The copy must be made before Save, which puts the repaired state in the file's place.
    engine().profiles().KeepCopy();
    Save();
  }
  return LoadResult::kOk;
}

void ProfileKeeper::Save() { level_.app.SaveProfile(); }

void ProfileKeeper::ProfileCheck() {
  LogTrace(engine(), "[ - ] Проверка профилей.");
  switch (engine().profiles().status()) {
    case Profiles::Status::kDamagedList:
      LogTrace(engine(), "[ - ] Проверка профилей: < profile_list > поврежден.");
      engine().profiles().AcceptRepairedList();
      return ReportDamage(level_);
    case Profiles::Status::kNoProfiles:
      LogTrace(engine(), "[ - ] Проверка профилей: нет профилей.");
      if (auto* menu = level_.Find<MainMenuHooks>()) menu->SetProfileText("");
      // Damage is reported ahead of the request for a new profile; the add-profile dialog then
      // waits for a later check.
      if (level_.app.has_unreported_damage) return ReportDamage(level_);
      return level_.dialogs.DialogWindowShow("addprofile", "new");
    case Profiles::Status::kReady: return CheckCurrentProfile();
  }
}

void ProfileKeeper::CheckCurrentProfile() {
  LogTrace(engine(), "[ - ] Проверка профилей: существуют.");
  LogTrace(engine(), "[ - ] Проверка профилей: текущий выделен.");
  if (Load() == LoadResult::kOk) {
    LogTrace(engine(), "[ - ] Проверка профилей: текущий загружен, установка режима игры.");
    level_.dialogs.UpdateGameMode(state().gamemode);
    // A successful load can still carry damage, as when Load repaired a chapter name, so it falls
    // through to the report.
    if (!level_.app.has_unreported_damage) return;
  } else {
    // The storage has set the damaged file aside, so the defaults may take its place.
    LogTrace(engine(), "[ - ] Проверка профилей: текущий поврежден.");
    // Gives the defaults an owner; without one, the Save at the end of ProfileSet would skip them.
    AdoptState();
  }
  ReportDamage(level_);
}

void ProfileKeeper::AdoptState() { level_.app.set_state_owner(engine().profiles().current()); }

std::string ProfileNameTrim(std::string_view name) { return std::string(Trim(name, " ")); }

}  // namespace wh
