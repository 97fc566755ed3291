#pragma once

#include "story/location.h"

namespace wh::level2 {

// The world of dreams: the wedding cake that grows into a cloud ladder, the cloud gate with its
// bird medallions and the ballerina, the waterfall mill that gives healing water, and the bonfire
// whose pairs call up Charles's second memory and the second wedding ring.
class Dreams : public Location {
 public:
  explicit Dreams(Level& level) : Location(level, "level2", "rm_dreams") {}

 private:
  void Declare() override;
  void DeclareWeddingCake();
  void DeclareCloudGate();
  void DeclareWaterfall();
  void DeclareBonfire();

  // Waits. The cake grows into the ladder, which then stands.
  Step CakeGrows(bool with_sound) const;
};

}  // namespace wh::level2
