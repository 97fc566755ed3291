/*
 * Keeps each particle as its values at birth and an age, and works out its place only when Specks
 * is called. AdvanceTo ages the particles, adds new ones through Stream and Burst, and removes
 * those past the effect's life. The effect is held by pointer and must outlive the system.
 */
#include "engine/draw/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/content/effects.h"

namespace wh {
namespace {

constexpr double kFadeInShare = 0.15;
constexpr double kFadeOutShare = 0.5;
constexpr double kSlowestShare = 0.4;

Vec2 AnyDirection(Random& random) {
  const double angle = random.Real(0, 2 * std::numbers::pi);
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace

ParticleSystem::ParticleSystem(const Effect& effect, const Emitter& emitter, uint64_t seed,
                               double now)
    : effect_(&effect), emitter_(emitter), random_(seed), time_(now) {
  if (!emitter.playing) return;
  // A whole lifetime of emission at once: rate 10 and life 2 give twenty particles, aged 1.9 down
  // to 0.
  Stream(effect.life);
  Burst();
}

void ParticleSystem::AdvanceTo(double now, const Emitter& emitter) {
  const double seconds = now - time_;
  // Must be read before emitter_ is overwritten.
  const bool restarted = emitter.playing && !emitter_.playing;
  time_ = now;
  emitter_ = emitter;

  // Ageing comes before Stream, whose particles already have their right age.
  for (Particle& particle : particles_) particle.age += seconds;
  // Whatever was born longer ago than a lifetime is gone already.
  if (emitter.playing) Stream(std::min(seconds, effect_->life));
  if (restarted) Burst();
  std::erase_if(particles_,
                [&](const Particle& particle) { return particle.age >= effect_->life; });
}

std::vector<ParticleSystem::Speck> ParticleSystem::Specks() const {
  std::vector<Speck> specks;
  specks.reserve(particles_.size());
  for (const auto& [birthplace, start, velocity, age] : particles_) {
    const double share = age / effect_->life;
    const double size = std::lerp(effect_->start_size, effect_->end_size, share);
    const Vec2 at = start + velocity * age + effect_->gravity * (age * age / 2);
    // A trail stays where it was born; other particles move along with the emitter.
    const Transform& space = effect_->trail ? birthplace : emitter_.to_field;
    specks.push_back({space.Apply(Rect{at.x - size / 2, at.y - size / 2, size, size}),
                      std::min({1.0, share / kFadeInShare, (1 - share) / kFadeOutShare})});
  }
  return specks;
}

void ParticleSystem::Burst() {
  for (int i = 0; i < effect_->burst; ++i) Emit(0);
}

void ParticleSystem::Stream(double seconds) {
  // The remainder is carried over, so the rate holds at any frame length: rate 10 over 0.25
  // seconds gives ages 0.15 and 0.05 and leaves 0.5 owed.
  for (owed_ += seconds * effect_->rate; owed_ >= 1; owed_ -= 1) Emit((owed_ - 1) / effect_->rate);
}

void ParticleSystem::Emit(double age) {
  if (age >= effect_->life) return;
  const Vec2 in_area{emitter_.area.x * random_.Real(-0.5, 0.5),
                     emitter_.area.y * random_.Real(-0.5, 0.5)};
  // The square root spreads particles evenly over the disc; without it they would crowd at the
  // centre.
  const double distance = effect_->radius * (effect_->ring ? 1 : std::sqrt(random_.Real(0, 1)));
  const Vec2 start = in_area + AnyDirection(random_) * distance;
  const double speed = effect_->speed * random_.Real(kSlowestShare, 1);
  particles_.push_back({emitter_.to_field, start, AnyDirection(random_) * speed, age});
}

}  // namespace wh
