#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/catalogue.h"
#include "game/core/saved_state.h"

namespace wh {

class Engine;
class Level;

// The game on top of an engine: the saved state, and the running level, which is replaced whole
// at each level switch.
class Application {
 public:
  // What the driver reports.
  struct Status {
    std::string level;
    std::string room;
    std::string zone;
    std::vector<std::string> inventory;
    bool locked = false;
    // A level or room switch, a zone or window animation, a flight or the lock is running.
    bool busy = false;
  };

  Application(Engine& engine, Catalogue catalogue);
  ~Application();

  // The launch: the menu level starts with the engine's next step.
  void Start();

  Engine& engine() const { return engine_; }
  const Catalogue& catalogue() const { return catalogue_; }
  SavedState& state() { return state_; }
  // Null before the first step.
  Level* level() const { return level_.get(); }

  Status status() const;
  std::string SavedStateJson() const { return ToJson(state_); }

 private:
  Engine& engine_;
  Catalogue catalogue_;
  SavedState state_;
  std::unique_ptr<Level> level_;
};

}  // namespace wh
