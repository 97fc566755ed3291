#pragma once

#include <string>

#include "story/puzzle.h"
#include "story/scene_snapshot.h"

namespace wh {

// A puzzle that has a room to itself, behind a gate of a location, and that the extras can replay.
class MiniGame : public Room {
 public:
  struct Setup {
    std::string chapter;   // "level1"
    std::string name;      // "mg_backsupply"
    std::string location;  // "rm_cafe"
    Puzzle& (*make_puzzle)(Place&) = nullptr;
    // The game takes the finger's drags for itself, so a phone's drag mode is off during a visit.
    bool takes_drags = false;
    // Looped for the whole visit.
    std::string music = kSceneMusic;
    // A replay rebuilds the scene as it was loaded. A game that draws its whole scene from the
    // start layout at each replay takes no snapshot.
    bool snapshot = true;
  };

  template <typename T>
  static Puzzle& Make(Place& place) {
    return Puzzle::Add<T>(place);
  }

  MiniGame(Level& level, Setup setup);

  void Init() override;
  void Load() override { place_.RunLoad(); }
  void PreOpen() override;
  void Open() override;
  void PreClose() override;

 private:
  Setup setup_;
  Place place_;
  Puzzle* puzzle_ = nullptr;
  SceneSnapshot snapshot_;
};

}  // namespace wh
