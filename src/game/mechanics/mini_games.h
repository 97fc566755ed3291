#pragma once

#include <string>
#include <string_view>

#include "game/core/module.h"

namespace wh {

// What the reset and skip buttons ask of a puzzle.
class PuzzleControls {
 public:
  virtual void Reset() = 0;
  virtual void Skip() = 0;

 protected:
  ~PuzzleControls() = default;
};

// The info, reset and skip buttons around a puzzle.
class MiniGames : public Module {
 public:
  explicit MiniGames(Level& level) : Module(level, "common_impl") {}

  // `place` is "mg_x", "zz_x" or "inv_complex_x". A later registration replaces the earlier.
  void Register(const std::string& place, PuzzleControls& puzzle) { puzzles_[place] = &puzzle; }
  // The open zone, else the open close-up, else the room on screen.
  std::string PlaceOnScreen() const;
  // The puzzle of that place; null when it has none.
  PuzzleControls* PuzzleOnScreen() const;

  // Puts up the frame of "win_<name>". Without a name: the open zone's, else the room's.
  void MiniGameShow(std::string_view name = {});
  // Takes an unsolved puzzle's frame down and keeps its skip charge. Without a name: the room's.
  void MiniGameHide(std::string_view name = {});

 private:
  NameMap<PuzzleControls*> puzzles_;
};

}  // namespace wh
