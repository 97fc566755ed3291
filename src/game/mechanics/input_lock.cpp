#include "game/mechanics/input_lock.h"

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

constexpr char kHintButton[] = "obj_int_button_hint_button";

}  // namespace

void InputLock::Lock() {
  const bool searching =
      !level_.zones.IsInSubRoom() && GetObjectPrefix(level_.rooms.GetCurrent()) == "ho";
  if (!searching) LockRoom();
}

void InputLock::LockRoom() {
  lock_state_ = true;
  const ChapterMap* map = level_.Find<ChapterMap>();
  const bool in_scene = state().currentprogress == Track::kSecret || (map && !map->is_in_map());
  if (in_scene && !level_.dialogs.is_open()) Resume();
}

void InputLock::LockInterface() const { level_.widgets.InterfaceSetInput(false); }

void InputLock::Unlock() {
  lock_state_ = false;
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
  lock.SetInput(false);
  const bool at_hint = engine().pointer().ObjectAt(engine().pointer().pos()) == kHintButton;
  lock.SetInput(true);
  if (!at_hint || is_telling_to_wait_) return;
  is_telling_to_wait_ = true;
  level_.interface.DialogShow("str_hint_wait");
  level_.audio.PlayCommon("aud_game_recharging");
}

}  // namespace wh
