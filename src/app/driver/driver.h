#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "app/driver/game_view.h"
#include "app/driver/player.h"
#include "engine/engine.h"

namespace wh {

// Plays the game by text commands, which docs/driver.md lists. It only does what a player can and
// reads what is there, and game time passes only through its commands.
class Driver {
 public:
  struct Answer {
    std::string value = "null";  // JSON
    std::string error;           // empty after a success

    bool ok() const { return error.empty(); }
    std::string ToJson() const;
  };

  enum class OnFailure { kStop, kGoOn };

  // Runs the first frame, so that the game has started. `after_frame` lets a front show each frame.
  Driver(Engine& engine, const GameView& game, Callback after_frame = {});

  // A blank line or a comment succeeds and does nothing.
  Answer Execute(std::string_view line);
  // Answers each command with one line. False when a failure stopped the script.
  bool RunScript(std::istream& script, std::ostream& answers, OnFailure on_failure);

 private:
  Engine& engine_;
  const GameView& game_;
  Player player_;
};

}  // namespace wh
