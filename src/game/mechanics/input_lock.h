#pragma once

#include "game/core/module.h"

namespace wh {

// Keeps the player out of a scripted sequence. Locks are not counted: one Unlock releases all.
class InputLock : public Module {
 public:
  explicit InputLock(Level& level) : Module(level, "common_impl") {}

  // Does nothing in a hidden-object scene with no zone open.
  void Lock();
  // Locks anywhere.
  void LockRoom();
  // Only switches the interface's input off.
  void LockInterface() const;
  void Unlock();

  bool lock_state() const { return lock_state_; }

  // While locked, lets the pointer through to a dialog or the map, and shuts it out again.
  void Suspend() const;
  void Resume();

 private:
  // A press that the lock holds back from the hint or the rules button says why nothing shows,
  // which goes again once the lock is released.
  void AnswerHeldPress();

  bool lock_state_ = false;
  bool is_telling_to_wait_ = false;
};

}  // namespace wh
