/*
 * Carries the player between levels and rebuilds a chapter from its saved progress. LevelLoad
 * first initialises the rooms, then reads the profile, lets a level jump overwrite the records,
 * and queues the subscribers of what has happened; the rooms load and the start room is entered
 * after that. The order matters, as each step works on what the one before left behind.
 */
#include "game/core/level_loader.h"

#include <cstdlib>

#include "game/core/application.h"
#include "game/core/event_queue.h"
#include "game/core/profile_keeper.h"
#include "game/core/rooms.h"
#include "game/dialogs/dialogs.h"
#include "game/interface/interface.h"
#include "game/interface/screens/loading_screen.h"
#include "game/mechanics/cursor_kinds.h"
#include "game/mechanics/event_flags.h"

namespace wh {

void LevelLoader::Init() {
  int key_id = 0;
  // Keys count from 1, so "level1" gets 1 and "level4" gets 4. With no event or room named, such a
  // jump starts its chapter afresh.
  for (const char* chapter : kChapters) SetCheaterKeyF(++key_id, {.level = chapter});
}

void LevelLoader::LevelSwitch(const std::string& level, const std::string& param) {
  level_.app.SwitchLevel(level, param);
  // A switch that did not become pending gets no loading screen.
  if (engine().IsLevelSwitchPending()) {
    ShowLoadingScreen(engine(), level_.app.catalogue().Chapter(level).loading_clip);
  }
}

bool LevelLoader::LevelLoad(Track track, const std::string& start_room,
                            const std::string& key_f_id) {
  std::vector<Room*> rooms;
  for (const std::string& name : level_.game.room_names) {
    if (Room* room = InitRoom(level_.name, name)) rooms.push_back(room);
  }

  if (level_.profile.Load() != ProfileKeeper::LoadResult::kOk) {
    engine().log().Line("FATAL ERROR!!! Save doesn't exist!");
    LevelSwitch(kMenuLevel, kFromGame);
    return false;
  }
  // The track is chosen before played() is used, which answers for the current track.
  state().currentprogress = track;
  state().played().common.chapter = level_.name;
  level_.flags.SetCurrentProgress(track);
  RestoreInterface();
  // An empty or non-numeric id becomes 0, which Init gives to no chapter.
  if (const LevelJump* jump = FindJump(std::atoi(key_f_id.c_str()))) ApplyJump(*jump);
  QueueProgress();

  for (Room* room : rooms) room->Load();
  level_.cursors.Set(CURSOR_DEFAULT);
  level_.rooms.SetAutosave(true);
  level_.rooms.GotoStartRoom(start_room);
  CheaterReset();
  return true;
}

Room* LevelLoader::InitRoom(std::string_view folder, const std::string& name) {
  auto* room = dynamic_cast<Room*>(level_.LoadModule(RoomPath(folder, name)));
  if (!room) return nullptr;
  // The room is defined and has its relations entry before its Init runs.
  level_.rooms.Define(name);
  level_.game.relations[name] = {};
  room->Init();
  return room;
}

const LevelJump* LevelLoader::FindJump(int key_id) const {
  const auto found = cheater_key_f_.find(key_id);
  return found == cheater_key_f_.end() ? nullptr : &found->second;
}

void LevelLoader::CheaterReset() {
  if (!engine().options().developer_build) return;
  if (Module* panel = level_.LoadModule("assets/shared/cheater/mod_cheater")) panel->Init();
}

void LevelLoader::RestoreInterface() const {
  level_.dialogs.UpdateGameMode(state().gamemode);
  level_.interface.InventoryAutoHideLoad();
  level_.interface.ButtonHintReload(state().played().common.hinttimer);
}

void LevelLoader::ApplyJump(const LevelJump& jump) const {
  TrackProgress& progress = state().played();
  progress.common.currentroom = jump.startroom;
  // Events before `prg_elem` become done, the rest are cleared: with a, b, c and "b", just a is
  // done. A name missing from the list would leave every event done.
  bool is_done = !jump.prg_elem.empty();
  for (const std::string& event : level_.game.progress_names) {
    if (event == jump.prg_elem) is_done = false;
    ProgressRecord& record = progress.records[event] = {};
    record.done = record.start = is_done;
  }
}

// Also makes the records that are missing.
void LevelLoader::QueueProgress() const {
  for (const std::string& event : level_.game.progress_names) {
    const ProgressRecord& record = state().played().records[event];
    // An event that has started but is not done counts too. This only queues; the callbacks run at
    // a later drain.
    if (record.done || record.start) level_.queue.AddSubscribersToQueue(event);
  }
}

}  // namespace wh
