/*
 * Drives a particle system by hand, without an engine or a scene, and counts or measures the
 * specks it holds at chosen times. AdvanceTo takes an absolute time together with the emitter's
 * state at that time, so a test can leap over any span or stop the emitter in a single call.
 */
#include "engine/draw/particles.h"

#include <gtest/gtest.h>

#include "engine/content/effects.h"

namespace wh {
namespace {

constexpr ParticleSystem::Emitter kPlaying;
constexpr ParticleSystem::Emitter kStopped{.playing = false};

TEST(ParticleSystemTest, AStreamIsAliveAtOnceAndAfterALongAbsenceAndDiesOutWhenStopped) {
  const Effect effect{.rate = 10, .life = 2};
  ParticleSystem system(effect, kPlaying, 1, 0);
  // A rate of 10 with a life of 2 seconds keeps about 20 alive. One more or less depends on
  // whether a speck at the very edge of its life still counts.
  EXPECT_NEAR(system.Specks().size(), 20, 1);
  system.AdvanceTo(1e9, kPlaying);
  EXPECT_NEAR(system.Specks().size(), 20, 1);
  // The last specks were born at 1e9. One second later those from the final second before the stop
  // remain, about 10, and after two seconds none can.
  system.AdvanceTo(1e9 + 1, kStopped);
  EXPECT_NEAR(system.Specks().size(), 10, 1);
  system.AdvanceTo(1e9 + 2, kStopped);
  EXPECT_TRUE(system.Specks().empty());
}

TEST(ParticleSystemTest, BurstsOnceForEachStart) {
  const Effect effect{.rate = 0, .burst = 5};
  ParticleSystem system(effect, kPlaying, 1, 0);
  // Still playing is not a new start, so there is no second burst. Stopping at 2 and playing again
  // at 3 gives one, and by then the first five are gone.
  system.AdvanceTo(0.5, kPlaying);
  EXPECT_EQ(system.Specks().size(), 5u);
  system.AdvanceTo(2, kStopped);
  system.AdvanceTo(3, kPlaying);
  EXPECT_EQ(system.Specks().size(), 5u);
}

TEST(ParticleSystemTest, OnlyATrailStaysBehind) {
  for (const bool trail : {false, true}) {
    const Effect effect{.rate = 0, .burst = 1, .speed = 0, .trail = trail};
    ParticleSystem system(effect, kPlaying, 1, 0);
    // With no speed the speck moves only if its emitter carries it along: without a trail it
    // follows to 300, with one it stays at 0, where it was born.
    system.AdvanceTo(0.5, {.to_field = {.origin = {300, 0}}});
    EXPECT_EQ(BoundsOf(system.Specks().at(0).quad).centre().x, trail ? 0 : 300);
  }
}

}  // namespace
}  // namespace wh
