#pragma once

#include "game/core/module.h"

namespace wh::menu {

// The music page of the extras: five soundtracks, of which one plays at most. Until a row is
// pressed, the menu's own theme stands for the first.
class MusicPlayer : public Module {
 public:
  explicit MusicPlayer(Level& level) : Module(level, "rm_extra") {}

  void Init() override;
  // Gives the music back to the main theme.
  void Rewind();

  // The row last pressed, counted from 1.
  int num_track() const { return num_track_; }

 private:
  void ClkMusicPlayPause(int track, bool play);
  void StopSoundtrack(double fade_seconds) const;
  void Draw() const;

  int num_track_ = 1;
  bool is_playing_ = true;
};

}  // namespace wh::menu
