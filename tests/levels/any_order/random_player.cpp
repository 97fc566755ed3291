/*
 * Draws weighted random clicks, drags, key presses and restarts and sends them to the recorded
 * game as commands. Play paces a burst, Act picks each action, and the target helpers choose among
 * what the pointer can hit at that moment. Pauses, choices and places come from one seeded
 * generator, so a draw added or removed anywhere shifts the ones after it and changes what a seed
 * plays.
 */
#include "levels/any_order/random_player.h"

#include <algorithm>
#include <vector>

#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "engine/services/screen.h"

namespace wh {
namespace {

using Targets = std::vector<Pointer::Target>;

// Repeats serve as weights: four of the fourteen entries are 0, so with an even pick two actions
// in seven follow at once.
constexpr double kPauses[] = {0, 0, 0, 0, 0.05, 0.1, 0.2, 0.3, 0.45, 0.55, 0.55, 1.1, 1.1, 2.5};

// So many bursts go by for one that closes the game in the middle of the last hinted action.
constexpr int kBurstsForEachClosing = 10;

constexpr const char* kButtons[] = {"int_button_hint",
                                    "int_button_skip",
                                    "obj_int_button_reset",
                                    "obj_int_button_map",
                                    "obj_int_button_menu",
                                    "obj_int_frame_subroom_button",
                                    "obj_int_dialog_hint_teleport",
                                    "dialog_common_button_left",
                                    "dialog_options_button_right",
                                    "int_achiev",
                                    "int_bonus"};

Targets Where(Engine& engine, bool (*is_wanted)(const Object&)) {
  Targets targets = engine.pointer().Targets();
  std::erase_if(targets,
                [&](const auto& target) { return !is_wanted(engine.scene()[target.name]); });
  return targets;
}

Targets Draggables(Engine& engine) {
  return Where(engine, [](const Object& object) { return object.draggable(); });
}

}  // namespace

void RandomPlayer::Play(int actions) {
  // Such a burst is the restart alone, and `actions` is ignored.
  if (random_.Between(1, kBurstsForEachClosing) == 1) {
    Pause();
    return CloseAndResume();
  }
  for (; actions > 0; --actions) {
    Pause();
    // Tested after the pause and before each action, since an earlier action may have begun a
    // level switch that the pause let go further.
    if (!game_.IsInChapter() || game_.engine().IsLevelSwitchPending()) return;
    Act();
  }
}

void RandomPlayer::Act() {
  struct Action {
    int percent;
    void (RandomPlayer::*run)();
  };
  // The percents add up to 100, the highest roll, so the loop below finds an action for any roll.
  // Whoever changes one share must take the difference from another.
  static constexpr Action kActions[] = {
      {22, &RandomPlayer::ClickAnything}, {34, &RandomPlayer::ClickInScene},
      {7, &RandomPlayer::ClickAgain},     {12, &RandomPlayer::PressButton},
      {8, &RandomPlayer::DropAnywhere},   {10, &RandomPlayer::DropWhereItBelongs},
      {3, &RandomPlayer::Carry},          {3, &RandomPlayer::PressBackKey},
      {1, &RandomPlayer::CloseAndResume}};

  // A roll of 60 leaves 38 after the first share, 4 after the second and -3 after the third, so it
  // runs ClickAgain, as do the rolls from 57 to 63.
  int roll = random_.Between(1, 100);
  for (const Action& action : kActions) {
    roll -= action.percent;
    if (roll <= 0) return (this->*action.run)();
  }
}

void RandomPlayer::Pause() {
  if (const double seconds = random_.Pick(kPauses); seconds > 0) game_.Pass(seconds);
}

Vec2 RandomPlayer::AnyPoint() {
  const Rect view = game_.engine().screen().view();
  // The offset stops one short of the size, which keeps the point within the view; the view's
  // corner is added because it need not be at zero.
  return {view.x + random_.Between(0, static_cast<int>(view.w) - 1),
          view.y + random_.Between(0, static_cast<int>(view.h) - 1)};
}

Vec2 RandomPlayer::AnyTarget() {
  const Targets targets = game_.engine().pointer().Targets();
  return targets.empty() ? AnyPoint() : random_.Pick(targets).pos;
}

// The interface has so many controls that an even choice would seldom touch the story.
Vec2 RandomPlayer::AnyTargetInScene() {
  const Targets targets = Where(game_.engine(), [](const Object& object) {
    return object.IsInside(kLevelRoot) || object.IsInside("int_complex_inv");
  });
  // With nothing to hit in the scene the choice widens to any target, and from there to any point,
  // so Pick is not called on an empty list.
  return targets.empty() ? AnyTarget() : random_.Pick(targets).pos;
}

void RandomPlayer::ClickAnything() { game_.ClickAt(AnyTarget()); }

void RandomPlayer::ClickInScene() { game_.ClickAt(AnyTargetInScene()); }

void RandomPlayer::ClickAgain() { game_.ClickAt(game_.engine().pointer().pos()); }

void RandomPlayer::PressButton() {
  std::vector<const char*> buttons(std::begin(kButtons), std::end(kButtons));
  // Buttons out of reach are dropped before the pick, so the action is lost only when none can be
  // pressed.
  std::erase_if(buttons, [this](const char* button) { return !game_.CanReach(button); });
  if (!buttons.empty()) game_.ClickIfInReach(random_.Pick(buttons));
}

void RandomPlayer::DropAnywhere() {
  const Targets things = Draggables(game_.engine());
  if (things.empty()) return;
  const Vec2 from = random_.Pick(things).pos;
  const Vec2 to = AnyTargetInScene();
  game_.Command(Name("drag {} {} to {} {}", from.x, from.y, to.x, to.y));
}

// Whether or not the story is ready for it: this is what takes the uses out of their order.
void RandomPlayer::DropWhereItBelongs() {
  std::vector<std::string> drags;
  for (const auto& [event, hint] : game_.level().game.hint) {
    const Object target = game_.Obj(hint.use_place);
    const bool is_shown = target.IsInside(kLevelRoot) || target.IsInside("int_complex_inv");
    // The item must be reachable and its place shown at this moment, but whether the event is due
    // or already done is not asked.
    if (hint.type == HintRecord::Type::kUse && is_shown && game_.CanReach(hint.inv_obj)) {
      drags.push_back(Name("drag {} to {}", hint.inv_obj, hint.use_place));
    }
  }
  // The cast gives both branches the type void, as Command returns a bool.
  drags.empty() ? ClickInScene() : void(game_.Command(random_.Pick(drags)));
}

// Holds the button down while the game goes on.
void RandomPlayer::Carry() {
  const Targets things = Draggables(game_.engine());
  const Vec2 from = things.empty() ? AnyTarget() : random_.Pick(things).pos;
  const Vec2 to = AnyTargetInScene();
  // Sent as separate commands, unlike a drag, so that time can pass between press and release.
  // Both pauses come out as 0 in about 8 percent of cases (4/14 times 4/14), and the longest hold
  // is 5 seconds.
  game_.Command(Name("move {} {}", from.x, from.y));
  game_.Command("press");
  game_.Command(Name("move {} {}", to.x, to.y));
  Pause();
  Pause();
  game_.Command("release");
}

void RandomPlayer::PressBackKey() { game_.Command(Name("key {}", key::kEscape)); }

void RandomPlayer::CloseAndResume() { game_.CloseAndLaunch(); }

}  // namespace wh
