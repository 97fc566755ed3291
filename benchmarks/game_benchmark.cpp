// The goals of docs/performance.md, measured on the real game.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <string>

#include "engine/services/screen.h"
#include "game/core/rooms.h"
#include "support/temp_folder.h"
#include "timed_game.h"

namespace wh {
namespace {

constexpr double kMegabyte = 1024 * 1024;
constexpr double kStallMilliseconds = 50;
constexpr int kRoomSwitches = 200;
// Enough to fill the caches, and for them to have let go of what only the first frames drew, such
// as the caption of a room first seen: a text that no frame draws again is forgotten within 240
// frames, so one drawn in the first 120 is gone by then.
constexpr int kFillingSwitches = 240;

double Median(std::vector<double> values) {
  const auto middle = values.begin() + values.size() / 2;
  std::ranges::nth_element(values, middle);
  return *middle;
}

// So that a benchmark's peak is its own, not that of one run before it in the same process: what
// that one freed is given back, and the peak is counted from now.
void ForgetPeakMemory() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return (heap.uordblks + heap.hblkhd) / kMegabyte;
}

// A room late in each chapter, from which the benchmarks go on.
constexpr std::array<const char*, kChapters> kLastRooms{"rm_talesofthepast", "rm_dreams",
                                                        "rm_underdome", "rm_lvl4street"};

void FirstPicture(benchmark::State& state) {
  for (auto _ : state) {
    const TempFolder data;
    TimedGame game(data.path());
    game.engine().Draw();
  }
}

// From the menu, with a profile that has reached a room late in the chapter, as the player's
// Continue loads it: the level switch and the step that builds the chapter and its rooms.
void ChapterLoad(benchmark::State& state) {
  const auto chapter = static_cast<int>(state.range(0));
  const std::string level = LevelOf(chapter);
  const TempFolder data;
  StartChapter(chapter, data);
  TimedGame game(data.path());
  game.PlayToRoom(chapter, kLastRooms.at(chapter - 1));
  const auto start = [&](const std::string& level) {
    game.application().SwitchLevel(level, "");
    game.engine().Step(0);
  };
  for (auto _ : state) {
    state.PauseTiming();
    start("menu");
    state.ResumeTiming();
    start(level);
  }
  if (game.application().status().level != level) state.SkipWithError("no chapter was loaded");
}

// Nothing is drawn, so a frame is the game's logic and the driver's share.
void HeadlessWalkthrough(benchmark::State& state) {
  double game_seconds = 0;
  for (auto _ : state) {
    const TempFolder data;
    TimedGame game(data.path());
    game.PlayWalkthrough();
    game_seconds += game.engine().time();
  }
  using benchmark::Counter;
  state.counters["game_seconds"] = Counter(game_seconds, Counter::kIsRate);
  state.counters["logic_per_frame"] =
      Counter(game_seconds / Player::kFrameSeconds, Counter::kIsRate | Counter::kInvert);
}

// The times of drawn frames, each with the step before it, by what was on screen, and the memory
// that the process held at its most, while the chapter played. What follows its end, the next
// chapter's start or the menu's extras, is not the chapter's.
class FrameTimes {
 public:
  FrameTimes(int draw_every, std::string level)
      : draw_every_(draw_every), level_(std::move(level)) {}

  void AfterFrame(TimedGame& game) {
    const Level* level = game.application().level();
    const bool fading = game.engine().IsLevelSwitchPending() || level->rooms.change_inprogress();
    const bool drawn = ++frames_ % draw_every_ == 0;
    if (drawn) game.engine().Draw();
    const double time = ThreadMilliseconds() - frame_start_;
    const auto status = game.application().status();
    if (status.level == level_) {
      if (!fading && frame_start_ > 0) {
        const std::string& scene = status.zone.empty() ? status.room : status.zone;
        worst = std::max(worst, {time, scene});
        stalls += time > kStallMilliseconds;
        if (drawn) {
          by_scene_[scene].push_back(time);
          (status.zone.empty() ? rooms_ : zones_)[scene].push_back(time);
        }
      }
      if (drawn) peak_mb = std::max(peak_mb, PeakMegabytes());
    }
    frame_start_ = ThreadMilliseconds();
  }

  // What the driver does between frames, such as reading the whole saved state for each `expect`
  // of a walkthrough, is no part of the game's next frame.
  void BeginCommand() { frame_start_ = frame_start_ > 0 ? ThreadMilliseconds() : 0; }

  // By its median frame.
  std::pair<double, std::string> Busiest() const {
    std::pair<double, std::string> busiest;
    for (const auto& [scene, times] : by_scene_)
      busiest = std::max(busiest, {Median(times), scene});
    return busiest;
  }

  // By the average of its drawn frames, over a second of play at least, so that a room passed
  // through does not count by a frame or two.
  std::pair<double, std::string> CostliestRoom() const { return Costliest(rooms_); }
  std::pair<double, std::string> CostliestZone() const { return Costliest(zones_); }

  std::pair<double, std::string> worst;
  int stalls = 0;
  double peak_mb = 0;

 private:
  using Times = NameMap<std::vector<double>>;

  std::pair<double, std::string> Costliest(const Times& scenes) const {
    const size_t fewest = std::max(2, 60 / draw_every_);
    std::pair<double, std::string> costliest;
    for (const auto& [scene, times] : scenes) {
      if (times.size() < fewest) continue;
      const double average = std::reduce(times.begin(), times.end()) / times.size();
      costliest = std::max(costliest, {average, scene});
    }
    return costliest;
  }

  int draw_every_;
  std::string level_;
  int frames_ = 0;
  double frame_start_ = 0;
  Times by_scene_;
  Times rooms_;
  Times zones_;
};

// Drawing every 15th frame only gives much the same figures in a fraction of the time. Drawings
// are rendered at the screen's density, so memory is measured at each size. The chapters before
// are played first, undrawn, and their memory is not counted.
void DrawnWalkthrough(benchmark::State& state) {
  const auto chapter = static_cast<int>(state.range(2));
  const TempFolder data;
  StartChapter(chapter, data);
  ForgetPeakMemory();
  FrameTimes times(static_cast<int>(state.range(0)), LevelOf(chapter));
  DesktopOptions options = kInMemory;
  options.window_size = kSizes.at(state.range(1));
  TimedGame game(
      data.path(), [&](TimedGame& game) { times.AfterFrame(game); }, options);
  game.OnCommand([&] { times.BeginCommand(); });
  for (auto _ : state) game.PlayWalkthrough(chapter);

  const auto [busiest, busiest_scene] = times.Busiest();
  const auto [room_ms, room] = times.CostliestRoom();
  const auto [zone_ms, zone] = times.CostliestZone();
  state.counters = {{"busiest_ms", busiest},        {"worst_ms", times.worst.first},
                    {"over_50_ms", times.stalls},   {"peak_mb", times.peak_mb},
                    {"costliest_room_ms", room_ms}, {"costliest_zone_ms", zone_ms}};
  state.SetLabel(Name("busiest: {}, worst: {}, costliest room: {}, zone: {}", busiest_scene,
                      times.worst.second, room, zone));
}

// The heap as the rooms leave it, not as their last frame happened to. Each frame keeps for the
// next the one stretched copy that it made last of a picture that no kept copy holds: mostly the
// room's screen-wide background, 4 MB at 1366 x 768, but a small picture where one appeared after
// it, so that a count could differ by 4 MB from one frame to another. A frame that shows nothing
// lets go of that copy and of the other pixels kept only from one frame to the next, and of
// nothing that outlasts them.
double SettledHeapMegabytes(TimedGame& game) {
  Graphics& graphics = game.engine().platform().graphics;
  graphics.BeginFrame(game.engine().screen().view());
  graphics.EndFrame();
  return HeapMegabytes();
}

// Round and round four rooms, each drawn once it is open.
void RoomSwitches(benchmark::State& state) {
  constexpr std::array kRooms{"rm_neartown", "rm_townsquare", "rm_store", "rm_monsterhouse"};
  const TempFolder data;
  TimedGame game(data.path());
  game.PlayToRoom(1, kLastRooms[0]);
  const auto go_round = [&](size_t switches) {
    for (size_t i = 0; i < switches; ++i) {
      const char* room = kRooms[i % kRooms.size()];
      game.application().level()->rooms.GotoRoom(room);
      game.Do("settle");
      game.Do(Name(R"(expect /room "{}")", room));
      game.engine().Draw();
    }
    // The last room is not drawn, and the switch lets go of the pictures that the last drawn one
    // was still rendering on other threads, waiting for them, so that none is under way.
    game.application().level()->rooms.GotoRoom(kRooms[1]);
    game.Do("settle");
  };
  go_round(kFillingSwitches);
  const double before = SettledHeapMegabytes(game);
  for (auto _ : state) go_round(kRoomSwitches);
  state.counters["growth_mb"] = SettledHeapMegabytes(game) - before;
}

BENCHMARK(FirstPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(ChapterLoad)->ArgName("chapter")->DenseRange(1, kChapters)->Unit(benchmark::kMillisecond);
BENCHMARK(HeadlessWalkthrough)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawnWalkthrough)
    ->ArgNames({"every", "size", "chapter"})
    ->ArgsProduct({{15}, {0, 1, 2}, {1, 2, 3, 4}})
    ->ArgsProduct({{1}, {0}, {1, 2, 3, 4}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(RoomSwitches)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wh
