#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/object.h"
#include "game/core/level.h"

namespace wh {

class Cmn;

// One thing that happens in the story. Most steps are over at once; some wait for an animation.
// story/steps.h has the vocabulary, and any lambda is a step too.
class Step {
 public:
  using Body = std::function<void(Cmn& cmn, Callback next)>;

  // A lambda that takes nothing or the Cmn is over when it returns. One that also takes a Callback
  // calls that, once, when it is over.
  template <typename Function>
  requires std::is_invocable_v<Function> Step(Function function)
      : Step([function = std::move(function)](Cmn&) { function(); }) {}
  template <typename Function>
  requires std::is_invocable_v<Function, Cmn&> Step(Function function)
      : body_([function = std::move(function)](Cmn& cmn, Callback next) {
          function(cmn);
          next();
        }) {}
  template <typename Function>
  requires std::is_invocable_v<Function, Cmn&, Callback> Step(Function function)
      : body_(std::move(function)) {}
  // Several in a row.
  Step(std::vector<Step> steps);

  void operator()(Cmn& cmn, Callback next) const { body_(cmn, std::move(next)); }

 private:
  Body body_;
};

using Steps = std::vector<Step>;

// Steps{a, b} with any number of arguments, also when the only one is a list itself.
template <typename... Args>
Steps InOrder(Args&&... args) {
  return {Step(std::forward<Args>(args))...};
}

// A question about the story, asked when the step that holds it is reached.
class Condition {
 public:
  template <typename Function>
  requires std::is_invocable_r_v<bool, Function> Condition(Function function)
      : test_([function = std::move(function)](const Cmn&) { return function(); }) {}
  explicit Condition(std::function<bool(const Cmn&)> test) : test_(std::move(test)) {}

  bool Holds(const Cmn& cmn) const { return test_(cmn); }

  friend Condition operator!(Condition a);
  friend Condition operator&&(Condition a, Condition b);
  friend Condition operator||(Condition a, Condition b);

 private:
  std::function<bool(const Cmn&)> test_;
};

// The short front through which story code reaches the game, for one place of one chapter.
class Cmn {
 public:
  // `room` is where fired events drain: a location, scene, mini-game or close-up.
  Cmn(Level& running, std::string chapter, std::string room)
      : level(running), chapter_(std::move(chapter)), room_(std::move(room)) {}
  Cmn(const Cmn&) = delete;
  Cmn& operator=(const Cmn&) = delete;

  const std::string& chapter() const { return chapter_; }
  const std::string& room() const { return room_; }
  Object Obj(std::string_view name) const;

  // Runs the steps one after another, as far as it can at once.
  template <typename... Args>
  void Run(Args&&... steps) {
    Step(InOrder(std::forward<Args>(steps)...))(*this, [] {});
  }

  bool IsEventDone(std::string_view event) const;
  void SetEventDone(std::string_view event) const;
  void CallEventHandler(std::string_view event) const;
  // A scene or game is being played again, from the extras or the secret room.
  bool IsReplay() const;

  // "assets/levels/level1/audio/sfx/aud_use_jack" of ("sfx", "aud_use_jack"). A full path stays.
  std::string AudioPath(std::string_view folder, std::string_view file) const;
  // This ambience of the chapter's, and no other.
  void PlayOnlyAmbience(std::string_view file) const;

  // A timer for one wait; whoever asks for it deletes it.
  Object MakeTimer();

  Level& level;

 private:
  std::string chapter_;
  std::string room_;
  int timers_made_ = 0;
};

}  // namespace wh
