#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/bus.h"
#include "engine/base/names.h"
#include "engine/engine.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene.h"
#include "game/core/level.h"

namespace wh {

// Anything that lives for one level: a shared service, a widget, a room. Modules outlive every
// scene callback, so those may capture `this`. A constructor must not reach for other modules.
class Module {
 public:
  Module(Level& level, std::string name) : level_(level), name_(std::move(name)) {}
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;
  virtual ~Module() = default;

  const std::string& name() const { return name_; }

  virtual void Init() {}

 protected:
  Engine& engine() const { return level_.engine; }
  SavedState& state() const { return level_.state; }

  Object Obj(std::string_view name) const { return level_.scene[name]; }
  // Obj("spr_{}_{}", zone, item)
  template <typename First, typename... Rest>
  Object Obj(fmt::format_string<First, Rest...> pattern, First&& first, Rest&&... rest) const {
    return Obj(fmt::format(pattern, std::forward<First>(first), std::forward<Rest>(rest)...));
  }
  // The scene object that bears the module's name.
  Object root() const { return Obj(name_); }

  // Offers a function to scene data as "<module name>.<handler>".
  template <typename Function>
  void Bind(std::string_view handler, Function function) const {
    engine().handlers().Bind(Name("{}.{}", name_, handler), std::move(function));
  }

  // Listens for as long as the module lives.
  template <typename Message, typename Listener>
  void Subscribe(Listener listener) {
    subscriptions_.push_back(engine().bus().Subscribe<Message>(std::move(listener)));
  }
  template <typename Message>
  void Send(Message message) const {
    engine().bus().Send(std::move(message));
  }

  Level& level_;

 private:
  std::string name_;
  std::vector<Subscription> subscriptions_;
};

// A location, hidden-object scene, mini-game or menu room: one screen of the game.
class Room : public Module {
 public:
  using Module::Module;

  // Runs once the profile has been read; Init runs before, and must not look at progress.
  virtual void Load() {}
  // Around the black screen of each visit, in this order.
  virtual void PreOpen() {}
  virtual void Open() {}
  virtual void PreClose() {}
  virtual void Close() {}
  // The screen has become wide or narrow while the room is on it.
  virtual void ScreenModeChanged() {}
};

// The module that a level starts with: "menu", "level1"...
class LevelModule : public Module {
 public:
  using Module::Module;

  // `param` is empty, "game" for the menu after a chapter, or a chapter's level-jump key.
  virtual void Start(const std::string& param) = 0;

  // A chapter's story is under way, so the credits lead back into it.
  bool in_progress = false;
};

}  // namespace wh
