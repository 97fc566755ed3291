#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace wh {

class Engine;

// The containers that the engine provides, from the back to the front.
inline constexpr char kApplicationRoot[] = "application_root";
inline constexpr char kLevelRoot[] = "level_root";
inline constexpr char kInterfaceRoot[] = "interface_root";
inline constexpr char kWidgetRoot[] = "originhub";  // inside the interface root
inline constexpr char kFlightLayer[] = "flight_layer";

// The tree of named objects. Names are global and find detached objects too; only what hangs
// under the application's root is drawn and takes input.
class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();

  Object operator[](std::string_view name) { return {*this, std::string(name)}; }

  // A new, detached object. One that has the name already is deleted first.
  Object Create(Kind kind, std::string name, Properties properties = {});

  // Stops the timers, tracks, clips, videos and particles under the level's root.
  void SetLevelPaused(bool paused);
  bool level_paused() const;

  // Advances tracks, clips, videos, particles and timers, and runs their callbacks.
  void Step(double seconds);
  // Leaves only the roots, as they were at first, and forgets which names have existed.
  void Clear();
};

}  // namespace wh
