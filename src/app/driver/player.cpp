/*
 * Plays mouse and keyboard input into the engine and advances game time in fixed steps. Frame is
 * the only place that steps the engine, and WaitFor is the loop behind every wait, so limits count
 * frames of game time and not the clock. Tap and Put build on the plain actions: Reach brings the
 * thing into reach, Click or Drag acts, and Settle waits for rest. Once the game is quitting,
 * Frame does nothing and waits end early.
 */
#include "app/driver/player.h"

#include <algorithm>
#include <cmath>

#include "engine/input/pointer.h"
#include "engine/scene/flights.h"
#include "engine/scene/scene.h"
#include "engine/services/screen.h"

namespace wh {
namespace {

constexpr double kSettleLimit = 120;
// One step of a sequence often starts the next only in the following frame.
constexpr int kCalmFrames = 3;
constexpr int kDragMoves = 6;
constexpr int kMostScrolls = 50;
// How far a drag goes before it looks for a target that only the drag brings about.
constexpr Vec2 kLift{0, -24};
// An item taken from the inventory flies to the pointer.
constexpr double kCatchUpLimit = 1;

// Rounds up to whole frames: 0.51 s is 30.6 frames and becomes 31. The slack keeps a rounding
// error just above a whole number, such as the 30 of 0.5 s, from costing an extra frame.
int FramesIn(double seconds) {
  constexpr double kRoundingSlack = 1e-6;
  return static_cast<int>(std::ceil(seconds / Player::kFrameSeconds - kRoundingSlack));
}

// Prefers the input area, then the drawn picture, then the first child that has either, searched
// depth first. Empty when nothing in the tree has a shape.
std::optional<Vec2> ShapeCentre(Scene& scene, const Object& object) {
  if (const auto rect = object.input_rect()) return object.ToField().Apply(rect->centre());
  if (object.DrawnSize() != Vec2{}) return object.AbsolutePos();
  for (const std::string& child : object.children()) {
    if (const auto centre = ShapeCentre(scene, scene[child])) return centre;
  }
  return std::nullopt;
}

Vec2 Centre(Scene& scene, std::string_view name) {
  return ShapeCentre(scene, scene[name]).value_or(scene[name].AbsolutePos());
}

// The far edge lies outside the view, hence the - 1: in a view from 0 with width 800, x = 900
// becomes 799. The view must be at least 1 wide and high, since std::clamp needs ordered bounds.
Vec2 Clamped(Vec2 point, Rect view) {
  return {std::clamp(point.x, view.x, view.x + view.w - 1),
          std::clamp(point.y, view.y, view.y + view.h - 1)};
}

// Names the first obstacle that applies. A hit on something inside the object itself does not
// count as a cover.
std::string WhyOutOfReach(Engine& engine, const std::string& name) {
  const Object object = engine.scene()[name];
  if (!object) return fmt::format("there is no object {}", name);
  if (!object.TakesInput()) return fmt::format("{} takes no input", name);
  const std::string cover = engine.pointer().ObjectAt(Centre(engine.scene(), name));
  if (cover.empty() || engine.scene()[cover].IsInside(name)) {
    return fmt::format("{} has no shape on screen", name);
  }
  return fmt::format("{} is out of reach; a click on it meets {}", name, cover);
}

}  // namespace

Player::Player(Engine& engine, const GameView& game, Callback after_frame)
    : engine_(engine), game_(game), after_frame_(std::move(after_frame)) {}

void Player::Frame() {
  if (engine_.is_quitting()) return;
  engine_.Step(kFrameSeconds);
  Run(after_frame_);
}

void Player::Wait(double seconds) {
  WaitFor(seconds, [] { return false; });
}

// Rest must hold for four checks in a row, which takes three frames when the game is calm from the
// start. Any unrest sets the count back to 0, and the last one seen is kept for the message.
void Player::Settle() {
  int calm = 0;
  const char* reason = "";
  const bool settled = WaitFor(kSettleLimit, [&] {
    const char* unrest = Unrest();
    if (unrest) reason = unrest;
    calm = unrest ? 0 : calm + 1;
    return calm > kCalmFrames;
  });
  // A game that quits meanwhile is no failure, so a tap on the button that quits succeeds.
  if (!settled && !engine_.is_quitting()) {
    throw CommandError(fmt::format("not settled after {} s: {}", kSettleLimit, reason));
  }
}

void Player::WaitUntilClickable(const std::string& name, double limit_seconds) {
  const auto clickable = [&] {
    // A point found while a level switch is pending does not count, because the scene is about to
    // change.
    return !engine_.IsLevelSwitchPending() && engine_.pointer().FindPointOn(name);
  };
  if (!WaitFor(limit_seconds, clickable)) {
    throw CommandError(fmt::format("after {} s, {}", limit_seconds, WhyOutOfReach(engine_, name)));
  }
}

void Player::Give(const InputEvent& event) {
  // The press that quits the game is still followed by its release.
  if (engine_.is_quitting() && !std::holds_alternative<PointerRelease>(event)) {
    throw CommandError("the game has quit");
  }
  engine_.Deliver(event);
  Frame();
}

void Player::Click(const Spot& spot) {
  Hover(spot);
  Give(PointerPress{});
  Give(PointerRelease{});
}

void Player::Drag(const Spot& from, const Spot& to) {
  Hover(from);
  if (const auto* target = std::get_if<std::string>(&to)) {
    DragOnto(*target);
  } else {
    Give(PointerPress{});
    Glide(std::get<Vec2>(to), kDragMoves);
    Give(PointerRelease{});
  }
}

void Player::Tap(const Spot& spot) {
  Reach(spot);
  Click(spot);
  Settle();
}

void Player::Put(const Spot& from, const Spot& to) {
  Reach(from);
  Drag(from, to);
  Settle();
}

void Player::Reach(const Spot& spot) {
  const auto* name = std::get_if<std::string>(&spot);
  if (!name) return;
  // Each scroll is a full Tap on the arrow, so the game is at rest before the direction is asked
  // again. That Tap calls Reach for the arrow, so ArrowTowards must be empty for an arrow or the
  // recursion would not end.
  for (int left = kMostScrolls; left > 0 && !game_.ArrowTowards(*name).empty(); --left) {
    Tap(game_.ArrowTowards(*name));
  }
  WaitUntilClickable(*name, kPatience);
}

// The condition is tested before the first frame and again after the last. A limit of 0 thus tests
// once and runs no frame; a limit of two frames tests up to three times.
bool Player::WaitFor(double limit_seconds, const std::function<bool()>& done) {
  for (int left = FramesIn(limit_seconds); !done(); --left) {
    if (left <= 0 || engine_.is_quitting()) return false;
    Frame();
  }
  return true;
}

const char* Player::Unrest() const {
  if (engine_.IsLevelSwitchPending()) return "a level switch is pending";
  if (engine_.flights().IsAnyUnderWay()) return "a flight is under way";
  const GameStatus status = game_.status();
  if (status.locked) return "input is locked";
  if (status.busy) return "a room, zone, window or video is still moving";
  return nullptr;
}

Vec2 Player::PointOn(const Spot& spot) const {
  const auto* name = std::get_if<std::string>(&spot);
  if (!name) return std::get<Vec2>(spot);
  if (const auto point = engine_.pointer().FindPointOn(*name)) return *point;
  throw CommandError(WhyOutOfReach(engine_, *name));
}

// The correcting move gets no frame of its own, so a press that follows is delivered before the
// object can move again.
void Player::Hover(const Spot& spot) {
  const Vec2 point = PointOn(spot);
  Give(PointerMove{point});
  // The object may have moved or been covered in that frame.
  if (const Vec2 now = PointOn(spot); now != point) engine_.Deliver(PointerMove{now});
}

// With 4 moves from x = 0 to 100 the pointer stops at 25, 50, 75 and 100. The last move gives the
// target itself, free of rounding; a single move goes straight there.
void Player::Glide(Vec2 to, int moves) {
  const Vec2 from = engine_.pointer().pos();
  for (int move = 1; move < moves; ++move) {
    Give(PointerMove{from + (to - from) * (static_cast<double>(move) / moves)});
  }
  Give(PointerMove{to});
}

void Player::DragOnto(const std::string& target) {
  Scene& scene = engine_.scene();
  Pointer& pointer = engine_.pointer();
  const Vec2 start = pointer.pos();

  // Starting a drag may lock input and so hide the target, or may be what shows it.
  const std::optional<Vec2> seen_before = pointer.FindPointOn(target);
  // Takes the point where the target can be hit now, else the one seen before the press, else its
  // centre. It is asked again after the first half, as the target may have appeared or moved.
  const auto aim = [&] {
    const Vec2 point =
        pointer.FindPointOn(target).value_or(seen_before.value_or(Centre(scene, target)));
    return Clamped(point, engine_.screen().view());
  };

  Give(PointerPress{});
  // A known target is approached halfway: from x = 100 to an aim of 300 this stops at 200. For an
  // unknown one the pointer moves only by kLift, to give the drag a chance to create it.
  Glide(scene[target] ? start + (aim() - start) * 0.5 : start + kLift, kDragMoves / 2);
  if (!scene[target]) {
    // Goes back and releases before throwing, so that the next command does not start with the
    // button held down.
    Glide(start, 1);
    Give(PointerRelease{});
    throw CommandError(WhyOutOfReach(engine_, target));
  }

  const Vec2 goal = aim();
  const Vec2 held_halfway = Centre(scene, pointer.dragged());
  Glide(goal, kDragMoves / 2);
  // The result is ignored on purpose: if a flight takes longer than the limit, the drop goes
  // ahead.
  WaitFor(kCatchUpLimit, [this] { return !engine_.flights().IsAnyUnderWay(); });

  // What is dragged hangs off the pointer as it was grasped, unless it stays put like a dial.
  if (const Vec2 held = Centre(scene, pointer.dragged());
      scene[pointer.dragged()] && held != held_halfway) {
    // Shifts the pointer by the held object's offset: with the goal at x = 300 and the object's
    // centre at 290, the pointer goes to 310 and the centre lands on 300.
    Glide(Clamped(goal + (goal - held), engine_.screen().view()), 1);
  }
  Give(PointerRelease{});
}

}  // namespace wh
