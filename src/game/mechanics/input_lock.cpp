/*
 * Keeps presses from the scene by having one object, kTopLock, take the input, while lock_state_
 * remembers that a lock is wanted even when that object lets the pointer through. Lock and
 * LockRoom set the flag, Resume arms the object, and Suspend and Resume may then alternate until
 * Unlock clears both. A press caught in between goes to AnswerHeldPress, which may put up a text
 * that Unlock takes down again.
 */
#include "game/mechanics/input_lock.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "engine/input/pointer.h"
#include "game/core/object_names.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/dialogs/dialogs.h"
#include "game/interface/interface.h"
#include "game/interface/screens/chapter_map.h"
#include "game/interface/widgets.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/cursor_kinds.h"

namespace wh {
namespace {

// The buttons whose press, held back by the lock, says why nothing shows.
struct HeldPressAnswer {
  const char* button;
  const char* words;
};
constexpr HeldPressAnswer kHeldPressAnswers[] = {{"obj_int_button_hint_button", "str_hint_wait"},
                                                 {"obj_int_button_info", "str_rules_wait"}};

}  // namespace

void InputLock::Lock() {
  const bool searching =
      !level_.zones.IsInSubRoom() && GetObjectPrefix(level_.rooms.GetCurrent()) == "ho";
  if (!searching) LockRoom();
}

void InputLock::LockRoom() {
  lock_state_ = true;
  const ChapterMap* map = level_.Find<ChapterMap>();
  // Outside the secret track, a missing or open map leaves the object unarmed, as does an open
  // dialog. Only the flag is set then, and a later Resume has to arm the lock.
  const bool in_scene = state().currentprogress == Track::kSecret || (map && !map->is_in_map());
  if (in_scene && !level_.dialogs.is_open()) Resume();
}

void InputLock::LockInterface() const { level_.widgets.InterfaceSetInput(false); }

void InputLock::Unlock() {
  lock_state_ = false;
  // The exchange clears the flag as it reads it, so only a text put up by AnswerHeldPress is
  // hidden, and the next lock can answer again.
  if (std::exchange(is_telling_to_wait_, false)) level_.interface.DialogHide();
  level_.widgets.InterfaceSetInput(true);
  Obj(kTopLock).SetInput(false);
}

void InputLock::Suspend() const {
  if (lock_state_) Obj(kTopLock).SetInput(false);
}

void InputLock::Resume() {
  if (!lock_state_) return;
  Obj(kTopLock).SetInput(true).On(Trigger::kPress, [this] { AnswerHeldPress(); });
  // Nothing under the pointer answers now, so no action's cursor may stay. A dragged item keeps
  // the cursor hidden.
  if (engine().pointer().dragged().empty()) level_.cursors.Set(CURSOR_DEFAULT);
}

void InputLock::AnswerHeldPress() {
  const Object lock = Obj(kTopLock);
  // The lock steps aside for the lookup, so that ObjectAt can name what lies beneath it.
  lock.SetInput(false);
  const std::string pressed = engine().pointer().ObjectAt(engine().pointer().pos());
  lock.SetInput(true);
  const auto* answer = std::ranges::find(kHeldPressAnswers, pressed, &HeldPressAnswer::button);
  if (answer == std::end(kHeldPressAnswers) || is_telling_to_wait_) return;
  is_telling_to_wait_ = true;
  level_.interface.DialogShow(answer->words);
  level_.audio.PlayCommon("aud_game_recharging");
}

}  // namespace wh
