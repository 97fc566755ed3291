#pragma once

#include <string>

#include "engine/base/random.h"
#include "levels/any_order/recorded_game.h"

namespace wh {

// A player without a plan or patience, who does not wait for animations.
class RandomPlayer {
 public:
  RandomPlayer(RecordedGame& game, uint64_t seed) : game_(game), random_(seed) {}

  // Ends early in the main menu, where a click could delete the profile.
  void Play(int actions);

 private:
  void Act();
  void Pause();
  Vec2 AnyPoint();
  Vec2 AnyTarget();
  Vec2 AnyTargetInScene();

  void ClickAnything();
  void ClickInScene();
  void ClickAgain();
  void PressButton();
  void DropAnywhere();
  void DropWhereItBelongs();
  void Carry();
  void PressBackKey();
  void CloseAndResume();

  RecordedGame& game_;
  Random random_;
};

}  // namespace wh
