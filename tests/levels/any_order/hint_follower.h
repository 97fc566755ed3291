#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "levels/any_order/recorded_game.h"

namespace wh {

// A player who knows the interface and nothing of the story: presses the hint button and acts where
// its effects land, and skips a puzzle that has a skip button in the hint's place.
class HintFollower {
 public:
  explicit HintFollower(RecordedGame& game) : game_(game) {}

  // Leaves whatever covers the scene, the main menu included, and waits until nothing moves.
  // `is_over` ends the wait early. Throws PlayFault when the game never comes to rest.
  void ComeToRest(const std::function<bool()>& is_over);
  // From rest: one hint or skip. It returns while the action is still playing.
  void TakeStep();
  // From rest: by way of the options, when they can be reached.
  void ChooseMode(GameMode mode);

 private:
  bool ClearTheWay();
  bool IsHintShowing();
  void SkipPuzzle();
  void FollowHint();
  void FollowComets();
  std::optional<Vec2> Landing(bool second);
  std::string GlowingItem();
  bool IsDraggableAt(Vec2 point);
  // A toast may have slid over the place that the hint shows: a player waits until it has gone.
  void WaitForToastsAt(Vec2 point);

  RecordedGame& game_;
  // The last drag that a hint led to, and how often it came again.
  std::optional<std::pair<Vec2, Vec2>> last_drag_;
  size_t tries_ = 0;
};

}  // namespace wh
