#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "support/fake_platform.h"
#include "support/temp_folder.h"

namespace wh {
namespace {

constexpr int kRoomSize = 200;
constexpr int kColumns = 20;
constexpr int kAnimatedEvery = 10;
constexpr double kSpacing = 48;

// As in a level: every room is loaded, and all but one are switched off.
void AddRoom(Scene& scene, int number) {
  const bool on_screen = number == 0;
  const Object room = scene.Create(Kind::kContainer, Name("rm_{}", number));
  room.AttachTo(kLevelRoot).SetEnabled(on_screen);
  for (int i = 0; i < kRoomSize; ++i) {
    const Object sprite = scene.Create(Kind::kSprite, Name("spr_{}_{}", number, i));
    sprite.AttachTo(room.name())
        .SetPicture("assets/thing")
        .SetPos(Vec2{1 + i % kColumns, 1 + i / kColumns} * kSpacing)
        .On(Trigger::kEnter, [] {});
    if (on_screen && i % kAnimatedEvery == 0) {
      sprite.AnimateLoop(Prop::kAngle, {{0, kLinear, 0}, {1, kEaseInOut, 1}});
    }
  }
}

// The engine's own work for one frame (pointer, step and draw), with 200 objects on screen. It
// should not grow with the number of objects loaded.
void Frame(benchmark::State& state) {
  const TempFolder assets;
  const TempFolder data;
  assets.Write("thing.svg", R"(<svg width="40" height="40"></svg>)");
  FakePlatform fake;
  Engine engine(fake.platform(), {.asset_folders = {assets.path()}, .data_folder = data.path()});
  for (int room = 0; room < state.range(0) / kRoomSize; ++room) AddRoom(engine.scene(), room);

  int x = 0;
  for (auto _ : state) {
    x = (x + 7) % static_cast<int>(kFieldSize.x);
    engine.Deliver(PointerMove{{x, kFieldCentre.y}});
    engine.Step(1.0 / 60);
    engine.Draw();
  }
  if (fake.graphics.pictures.size() != kRoomSize) state.SkipWithError("the room was not drawn");
}

BENCHMARK(Frame)->ArgName("loaded")->Arg(200)->Arg(1'000)->Arg(10'000)->Unit(
    benchmark::kMicrosecond);

}  // namespace
}  // namespace wh
