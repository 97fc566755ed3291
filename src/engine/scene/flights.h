#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"

namespace wh {

class Engine;
class Node;

enum class FlightKind {
  // These two lift the object into the flight layer, keeping its pose, and delete it on landing,
  // after `done` has run.
  kSceneToInventory,
  kSceneToTaskPanel,
  // Calls back on reaching the pointer, then stays on it until stopped.
  kInventoryToCursor,
  kCursorToInventory,
};

struct Flight {
  FlightKind kind = FlightKind::kSceneToInventory;
  std::string object;
  std::string target;  // followed while it moves
  Callback done;
  // Into the inventory: keep the target hidden until the object lands.
  bool reveals_target = false;
  // Back from the cursor: the object's scale on landing.
  double end_scale = 1;
  // Seconds taken off the kind's usual duration.
  double reduced_time = 0;
};

// Carries objects between the scene, the inventory, the cursor and the panels. A flight calls back
// even if its object or target has vanished; a stopped one does not. A new flight of an object
// replaces its old one.
class Flights {
 public:
  explicit Flights(Engine& engine);
  ~Flights();

  void Start(Flight flight);
  void Stop(FlightKind kind, std::string_view object);
  // Whether any flight has yet to call back.
  bool IsAnyUnderWay() const;

  void Step(double seconds);
  void Clear();

 private:
  struct Journey;

  const Journey* JourneyOf(const Node* node) const;
  void Aim(Journey& journey) const;
  static void Place(const Journey& journey, double share);
  void Land(uint64_t id);
  void Remove(uint64_t id);

  Engine& engine_;
  std::vector<Journey> journeys_;  // in start order
  uint64_t started_ = 0;
};

}  // namespace wh
