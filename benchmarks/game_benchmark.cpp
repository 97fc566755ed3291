// The goals of docs/performance.md, measured on the real game.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <string>

#include "game/core/rooms.h"
#include "support/temp_folder.h"
#include "timed_game.h"

namespace wh {
namespace {

constexpr double kMegabyte = 1024 * 1024;
constexpr double kStallMilliseconds = 50;
constexpr int kRoomSwitches = 200;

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

void PlayToLastRoom(TimedGame& game) {
  game.PlayWalkthrough([&] { return game.application().status().room == "rm_talesofthepast"; });
}

void FirstPicture(benchmark::State& state) {
  for (auto _ : state) {
    const TempFolder data;
    TimedGame game(data.path());
    game.engine().Draw();
  }
}

// From the menu, with a profile that has reached the chapter's last room.
void ChapterLoad(benchmark::State& state) {
  const TempFolder data;
  TimedGame game(data.path());
  PlayToLastRoom(game);
  const auto start = [&](const char* level) {
    game.application().SwitchLevel(level, "");
    game.engine().Step(0);
  };
  for (auto _ : state) {
    state.PauseTiming();
    start("menu");
    state.ResumeTiming();
    start("level1");
  }
  if (game.application().status().level != "level1") state.SkipWithError("no chapter was loaded");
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

// The times of drawn frames, each with the step before it, by what was on screen.
class FrameTimes {
 public:
  explicit FrameTimes(int draw_every) : draw_every_(draw_every) {}

  void AfterFrame(TimedGame& game) {
    const Level* level = game.application().level();
    const bool fading = game.engine().IsLevelSwitchPending() || level->rooms.change_inprogress();
    if (++frames_ % draw_every_ == 0) game.engine().Draw();
    const double time = ThreadMilliseconds() - frame_start_;
    if (!fading && frame_start_ > 0) {
      const auto status = game.application().status();
      const std::string& scene = status.zone.empty() ? status.room : status.zone;
      worst = std::max(worst, {time, scene});
      stalls += time > kStallMilliseconds;
      if (frames_ % draw_every_ == 0) by_scene_[scene].push_back(time);
    }
    frame_start_ = ThreadMilliseconds();
  }

  // By its median frame.
  std::pair<double, std::string> Busiest() const {
    std::pair<double, std::string> busiest;
    for (const auto& [scene, times] : by_scene_)
      busiest = std::max(busiest, {Median(times), scene});
    return busiest;
  }

  std::pair<double, std::string> worst;
  int stalls = 0;

 private:
  int draw_every_;
  int frames_ = 0;
  double frame_start_ = 0;
  NameMap<std::vector<double>> by_scene_;
};

// Drawing every 15th frame only gives much the same figures in a fraction of the time. Drawings
// are rendered at the screen's density, so memory is measured at each size.
void DrawnWalkthrough(benchmark::State& state) {
  ForgetPeakMemory();
  FrameTimes times(state.range(0));
  const TempFolder data;
  DesktopOptions options = kInMemory;
  options.window_size = kSizes.at(state.range(1));
  TimedGame game(
      data.path(), [&](TimedGame& game) { times.AfterFrame(game); }, options);
  for (auto _ : state) game.PlayWalkthrough();

  const auto [busiest, busiest_scene] = times.Busiest();
  state.counters = {{"busiest_ms", busiest},
                    {"worst_ms", times.worst.first},
                    {"over_50_ms", times.stalls},
                    {"peak_mb", PeakMegabytes()}};
  state.SetLabel(Name("busiest: {}, worst: {}", busiest_scene, times.worst.second));
}

// Round and round four rooms, each drawn once it is open.
void RoomSwitches(benchmark::State& state) {
  constexpr std::array kRooms{"rm_neartown", "rm_townsquare", "rm_store", "rm_monsterhouse"};
  const TempFolder data;
  TimedGame game(data.path());
  PlayToLastRoom(game);
  const auto go_round = [&](size_t switches) {
    for (size_t i = 0; i < switches; ++i) {
      const char* room = kRooms[i % kRooms.size()];
      game.application().level()->rooms.GotoRoom(room);
      game.Do("settle");
      game.Do(Name(R"(expect /room "{}")", room));
      game.engine().Draw();
    }
    // The last room is not drawn, so that no picture under way blurs the count.
    game.application().level()->rooms.GotoRoom(kRooms[1]);
    game.Do("settle");
  };
  go_round(kRoomSwitches / 5);  // fills the caches
  const double before = HeapMegabytes();
  for (auto _ : state) go_round(kRoomSwitches);
  state.counters["growth_mb"] = HeapMegabytes() - before;
}

BENCHMARK(FirstPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(ChapterLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(HeadlessWalkthrough)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawnWalkthrough)
    ->ArgNames({"every", "size"})
    ->ArgsProduct({{15}, {0, 1, 2}})
    ->Args({1, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(RoomSwitches)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wh
