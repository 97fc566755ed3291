/*
 * Runs lists of steps in order, combines conditions and passes a place's requests on to the level.
 * A run is a chain of callbacks: each step gets one that starts its successor, so a step that
 * waits holds up the rest without blocking the game. Conditions are kept as functions and asked
 * only when Holds is called.
 */
#include "story/cmn.h"

#include <memory>

#include "game/core/event_queue.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/event_flags.h"

namespace wh {
namespace {

// The shared pointer keeps the list alive while a step waits. The Cmn is captured by reference, so
// it must outlive the run.
void RunFrom(std::shared_ptr<const Steps> steps, size_t index, Cmn& cmn, Callback done) {
  if (index == steps->size()) return done();
  (*steps)[index](cmn, [steps, index, &cmn, done] { RunFrom(steps, index + 1, cmn, done); });
}

}  // namespace

Step::Step(Steps steps)
    : body_([shared = std::make_shared<const Steps>(std::move(steps))](Cmn& cmn, Callback next) {
        RunFrom(shared, 0, cmn, std::move(next));
      }) {}

Condition operator!(Condition a) {
  return Condition([a](const Cmn& cmn) { return !a.Holds(cmn); });
}

Condition operator&&(Condition a, Condition b) {
  return Condition([a, b](const Cmn& cmn) { return a.Holds(cmn) && b.Holds(cmn); });
}

Condition operator||(Condition a, Condition b) {
  return Condition([a, b](const Cmn& cmn) { return a.Holds(cmn) || b.Holds(cmn); });
}

Object Cmn::Obj(std::string_view name) const { return level.scene[name]; }

bool Cmn::IsEventDone(std::string_view event) const { return level.flags.IsEventDone(event); }

void Cmn::SetEventDone(std::string_view event) const { level.flags.SetEventDone(event); }

// A close-up lies over whatever room is on screen, so its events have to name it.
void Cmn::CallEventHandler(std::string_view event) const {
  level.queue.CallEventHandler(event, room_.starts_with("inv_") ? room_ : "");
}

bool Cmn::IsReplay() const { return level.state.currentprogress == Track::kSecret; }

std::string Cmn::AudioPath(std::string_view folder, std::string_view file) const {
  if (file.starts_with("assets/")) return std::string(file);
  return Name("assets/levels/{}/audio/{}/{}", chapter_, folder, file);
}

void Cmn::PlayOnlyAmbience(std::string_view file) const {
  const std::string path = AudioPath("env", file);
  level.audio.StopAllEnv(path);
  level.audio.PlayAudio(Channel::kEnv, path);
}

Object Cmn::MakeTimer() {
  std::string name;
  do {
    // The counter belongs to this Cmn, so a name may already be in the scene: if
    // "tmr_attic_wait_1" exists, the loop goes on to "tmr_attic_wait_2".
    name = Name("tmr_{}_wait_{}", room_, ++timers_made_);
  } while (Obj(name));
  return level.scene.Create(Kind::kTimer, name).AttachTo(kCommonTimers);
}

}  // namespace wh
