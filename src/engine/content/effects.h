#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/names.h"
#include "engine/scene/properties.h"

namespace wh {

class Engine;

// How a particle system looks. Particles are born all over the object's `size`, or at its
// position when it has none, and fade in and out over their life.
struct Effect {
  std::string picture;
  double rate = 10;  // particles a second
  int burst = 0;     // particles at the start
  double life = 1;   // seconds
  double speed = 20;
  double radius = 0;  // born this far from the centre, at most...
  bool ring = false;  // ...or exactly
  double start_size = 16;
  double end_size = 4;
  Vec2 gravity;
  Color color;
  Blend blend = Blend::kAdditive;
  bool trail = false;  // particles stay where they were born when the object moves on
};

// Particle effects by path: "<path>.xml", else the first matching rule of "assets/effects.xml".
class Effects {
 public:
  explicit Effects(Engine& engine);

  // Null, and recorded, when there is none. The effect stays valid for the whole run.
  const Effect* Get(std::string_view path);

 private:
  struct Rule {
    std::string match;
    Effect effect;
  };

  std::optional<Effect> Find(std::string_view path) const;

  Engine& engine_;
  std::vector<Rule> rules_;
  NameMap<std::optional<Effect>> found_;
};

}  // namespace wh
