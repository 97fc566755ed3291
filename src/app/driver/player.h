#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/driver/command_line.h"
#include "app/driver/game_view.h"
#include "engine/engine.h"

namespace wh {

// Does what a person at the mouse and keyboard can, a frame at a time. Every operation throws
// CommandError when it cannot be done.
class Player {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  // How long to wait for an object, unless told otherwise.
  static constexpr double kPatience = 60;

  // `after_frame` lets a front show the frame; it may be empty.
  Player(Engine& engine, const GameView& game, Callback after_frame);

  void Frame();
  void Wait(double seconds);
  void Settle();
  void WaitUntilClickable(const std::string& name, double limit_seconds);

  // One input event, then a frame.
  void Give(const InputEvent& event);
  void Click(const Spot& spot);
  void Drag(const Spot& from, const Spot& to);

  // A click and a drag as a patient player makes them: scroll or wait until the thing is in reach,
  // act, and let the game come to rest.
  void Tap(const Spot& spot);
  void Put(const Spot& from, const Spot& to);

 private:
  // False when `done` still does not hold after that much game time.
  bool WaitFor(double limit_seconds, const std::function<bool()>& done);
  // Why the game is not at rest, or null.
  const char* Unrest() const;
  void Reach(const Spot& spot);
  Vec2 PointOn(const Spot& spot) const;
  void Hover(const Spot& spot);
  void Glide(Vec2 to, int moves);
  void DragOnto(const std::string& target);

  Engine& engine_;
  const GameView& game_;
  Callback after_frame_;
};

}  // namespace wh
