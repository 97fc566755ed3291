#pragma once

#include "story/location.h"

namespace wh::level4 {

class BridgeSearch;

// The town's outskirts, where the bonus chapter ends: the abandoned lodge with its two starfish
// locks, the ivy-grown control box of the bridge, which takes five repairs and then an item search,
// the bridge that rises, and the last talk with the driver before the outro and the credits.
class TownOutskirts : public Location {
 public:
  explicit TownOutskirts(Level& level) : Location(level, "level4", "rm_townoutskirts") {}

 private:
  void Declare() override;
  void DeclareOpening();
  void DeclareLodge();
  void DeclareBridgeMechanism();
  // Returns the door's click, which the repairs wait for.
  const ClickEvent& DeclareBoxOpening(Place& box);
  void DeclareRepairs(Place& box, const Condition& door_open);
  void DeclareSearchWon(Place& box);
  void DeclareBoxTouches(Place& box);
  void DeclareRaisedBridge();
  // The bridge rises once the search is won and the box is closed.
  Step RaiseBridge();
  void DeclareEnding();

  BridgeSearch* search_ = nullptr;
};

}  // namespace wh::level4
