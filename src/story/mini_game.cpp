/*
 * Runs a puzzle that fills a room through its visits, live or replayed. `Init` makes the puzzle
 * before it finishes the place. After that `PreOpen` prepares it, `Open` begins it unless it is
 * won, and `PreClose` leaves it and then runs the place's own hooks.
 */
#include "story/mini_game.h"

#include "engine/services/phone_bridge.h"
#include "game/core/rooms.h"
#include "game/mechanics/achievements.h"
#include "game/mechanics/audio.h"
#include "story/replay.h"

namespace wh {

MiniGame::MiniGame(Level& level, Setup setup)
    : Room(level, setup.name),
      setup_(std::move(setup)),
      place_(level, {Place::Kind::kScene, setup_.chapter, name(), setup_.location, name()}) {}

void MiniGame::Init() {
  puzzle_ = &setup_.make_puzzle(place_);
  place_.Finish();
  if (!setup_.snapshot) return;
  for (const std::string& child : root().children()) snapshot_.Take(level_.scene, child);
}

void MiniGame::PreOpen() {
  place_.cmn().PlayOnlyAmbience(Name("aud_{}_env", name()));
  if (place_.cmn().IsReplay()) {
    // The objects and the records go back first, so that `Restart` and the later `Prepare` work on
    // a fresh start.
    if (setup_.snapshot) snapshot_.Rebuild(level_.scene);
    place_.ForgetProgress();
    puzzle_->Restart();
    Replay::Of(level_).WireExitGate(place_.exit_gate());
  } else {
    level_.rooms.SetPreviousRoom(setup_.location);
  }
  puzzle_->Prepare();
  if (setup_.takes_drags) engine().phone().SetDragMode(false);
}

void MiniGame::Open() {
  level_.audio.PlayAudio(Channel::kMus, setup_.music, {.need_loop = true});
  // A puzzle already won still gets its music, but no timing and no beginning.
  if (puzzle_->IsWon()) return;
  if (!place_.cmn().IsReplay()) level_.achievements.StartTimePassing(name());
  place_.cmn().Run(puzzle_->Begin());
}

void MiniGame::PreClose() {
  if (setup_.takes_drags) engine().phone().SetDragMode(true);
  level_.audio.StopAllMus();
  if (!place_.cmn().IsReplay()) level_.audio.PlayBackgroundMusic();
  puzzle_->Leave();
  place_.RunPreClose();
}

}  // namespace wh
