/*
 * Takes the player from the extras or the secret room into a replayed room and back. Start loads
 * the room if needed, switches the track, hangs a stopwatch under the room and goes there. The
 * exit gate pauses the level and opens a dialog; GoToSecretroom_end resumes play, deletes the
 * stopwatch and returns. host_, set by Start, picks the gate's destination, the dialog and the
 * room to return to.
 */
#include "story/replay.h"

#include "game/core/level_loader.h"
#include "game/core/object_names.h"
#include "game/core/rooms.h"
#include "game/dialogs/dialogs.h"
#include "game/mechanics/event_flags.h"
#include "game/mechanics/gates.h"

namespace wh {
namespace {

constexpr char kStopwatch[] = "tmr_extra_challenge_timer";

}  // namespace

Replay& Replay::Of(Level& level) {
  auto* replay = level.Find<Replay>();
  return replay ? *replay : level.Adopt(std::make_unique<Replay>(level));
}

bool Replay::Start(Host host, const std::string& folder, const std::string& room) {
  if (level_.rooms.change_inprogress()) return false;
  // A room that is already loaded is used as it is. Both refusals come before host_ and the track
  // are touched, so a failed start changes neither.
  if (!level_.Find<Room>(room) && !level_.loader.InitRoom(folder, room)) return false;
  engine().handlers().Check();

  host_ = host;
  SetTrack(Track::kSecret);
  // Under the room, the stopwatch stands still behind the black screen and under a dialog.
  level_.scene.Create(Kind::kTimer, kStopwatch).AttachTo(room).StartStopwatch();
  level_.rooms.GotoRoom(room, /*dontsave=*/true);
  return true;
}

void Replay::WireExitGate(const std::string& gate) {
  const std::string token = GetObjectName(gate);
  const char* const destination = host_ == Host::kExtras ? "extra" : "secretroom";
  Obj(gate)
      .On(Trigger::kPress, {})
      .On(Trigger::kRelease, [this] { GoToSecretroom(); })
      .On(Trigger::kEnter,
          [=, this] { level_.gates.GateMouseEnter(token, CURSOR_DOWN, destination); })
      .On(Trigger::kLeave, [=, this] { level_.gates.GateMouseLeave(token); })
      .SetAlpha(1)
      .SetEnabled(true);
}

void Replay::GoToSecretroom() const {
  level_.scene.SetLevelPaused(true);
  level_.dialogs.DialogWindowShow("common", host_ == Host::kExtras ? "secretroom_leave_challenge"
                                                                   : "secretroom_leave_challenge2");
}

ReplayTime Replay::StopChallenge() {
  // The stopwatch is stopped before it is read, and the fraction is cut off: 3725.9 becomes 3725,
  // which gives 1 hour, 2 minutes and 5 seconds.
  const int seconds = static_cast<int>(Obj(kStopwatch).SetPlaying(false).time());
  return {.hours = seconds / 3600, .minutes = seconds / 60 % 60, .seconds = seconds % 60};
}

// The room's PreClose runs within the move, and must still see the "secret" track.
void Replay::GoToSecretroom_end() {
  level_.scene.SetLevelPaused(false);
  Obj(kStopwatch).Delete();
  level_.rooms.GotoRoom(host_ == Host::kExtras ? "rm_extra" : "rm_secretroom", /*dontsave=*/true);
  SetTrack(Track::kStd);
}

void Replay::SetTrack(Track track) const {
  state().currentprogress = track;
  level_.flags.SetCurrentProgress(track);
}

}  // namespace wh
