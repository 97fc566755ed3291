#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/random.h"

namespace wh {

struct Effect;

// The living particles of one effect. They are only for the eye, so the painter steps
// them, and their chance is their own: drawing never changes how a game goes.
class ParticleSystem {
 public:
  struct Emitter {
    Transform to_field;
    Vec2 area;  // centred on the emitter; zero for a point
    bool playing = true;
  };

  // One particle as it is to be drawn.
  struct Speck {
    Quad quad;
    double alpha = 1;
  };

  // Begins with the effect's burst, and with a steady stream as if it had long been running.
  ParticleSystem(const Effect& effect, const Emitter& emitter, uint64_t seed, double now);

  // An emitter that plays again bursts again; one that has stopped lets its particles die out.
  void AdvanceTo(double now, const Emitter& emitter);
  // Lets the time until `now` pass with the particles standing still.
  void WaitUntil(double now) { time_ = now; }

  const Effect& effect() const { return *effect_; }
  std::vector<Speck> Specks() const;

 private:
  struct Particle {
    Transform birthplace;
    Vec2 start;
    Vec2 velocity;
    double age = 0;
  };

  void Burst();
  void Stream(double seconds);
  void Emit(double age);

  const Effect* effect_;
  Emitter emitter_;
  Random random_;
  std::vector<Particle> particles_;
  double time_;
  double owed_ = 0;  // the share of the next particle that is already due
};

}  // namespace wh
