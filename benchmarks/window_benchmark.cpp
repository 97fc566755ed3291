// The game as a player runs it: in a real window, at the pace of the clock. Where there is no
// display, run these under xvfb-run with a screen as large as the largest window, as in
// docs/performance.md.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <vector>

#include "game/core/rooms.h"
#include "support/temp_folder.h"
#include "timed_game.h"

namespace wh {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kSeconds = 5;
// The usual one first, which is what a player gets. The other is chosen as a player chooses it, by
// SDL_RENDER_DRIVER, as SDL's own documentation teaches.
constexpr std::array<const char*, 2> kRenderers{"", "software"};

// The still room is the quietest that chapter 1 offers; the moving one is there beside it.
enum Scene { kMenu, kStillRoom, kHiddenMenu, kMovingRoom };

// The rooms of each chapter whose drawn frames cost the most on average in its walkthrough, drawn
// every frame into memory at 1366 x 768 (`DrawnWalkthrough/every:1`), costliest first. A window
// ranks them otherwise: what a frame costs there depends on how much memory it reaches, and on
// the screen's size. So each of them is measured, and the costliest of a chapter is the one that
// a window finds. Games are left out of these: `kGames` has every one of them.
constexpr size_t kCostlyRoomsMeasured = 3;
constexpr std::array<std::array<const char*, kCostlyRoomsMeasured>, kChapters> kCostlyRooms{{
    {"rm_townsquare", "ho_getoutofcar", "rm_cafe"},
    {"rm_nearbridge", "rm_nearchapel", "rm_policestation"},
    {"rm_outsideinstitute", "rm_outsideterminal", "rm_underdome"},
    {"rm_townoutskirts", "rm_lvl4policestation", "rm_oldbridge"},
}};

// Every game of each chapter (the rooms named `mg_*`), as a player reaches it: Continue comes back
// to `room`, and the walkthrough's `way_in` leads from there into the game. All of them are
// measured, since a window ranks them otherwise than frames drawn into memory do: chapter 2's
// memories, one of the cheapest drawn into memory, was the costliest in a window at 3840 x 2160
// when first measured.
struct Game {
  const char* name;
  const char* room;
  std::vector<std::string_view> way_in;
};
const std::array<std::vector<Game>, kChapters> kGames{{
    {{"mg_insidefridge",
      "rm_townsquare",
      {"tap grm_townsquare_store gzz_store_fridge spr_fridge_hippofigurine",
       "put inv_fridgekey on obj_fridge_use_fridgekey"}},
     {"mg_backsupply",
      "rm_cafe",
      {"tap gzz_cafe_barcounter", "put inv_amuletcocktail on obj_barcounter_use_amuletcocktail"}},
     {"mg_infilecabinet",
      "rm_monsterhouse",
      {"tap grm_monsterhouse_memoryshard gzz_memoryshard_filecabinet",
       "put inv_mechanicalhand on obj_filecabinet_use_mechanicalhand"}}},
    {{"mg_insafe",
      "rm_policestation",
      {"tap gzz_policestation_safe", "put inv_lvl2stethoscope on obj_safe_use_lvl2stethoscope"}},
     {"mg_memories",
      "rm_nearchapel",
      {"tap grm_nearchapel_swamp", "tap gzz_swamp_bookcase",
       "put inv_bookpage on obj_bookcase_use_bookpage"}},
     {"mg_birds",
      "rm_nearchapel",
      {"tap grm_nearchapel_dreams", "tap gzz_dreams_oncloud",
       "put inv_storkmedallion on obj_oncloud_use_storkmedallion", "wait 3.5"}}},
    {{"mg_flowers", "rm_terminal", {"put inv_vuviduphoto on obj_terminal_use_vuviduphoto"}},
     {"mg_final", "rm_underdome", {"put inv_policeshield on obj_underdome_use_policeshield"}}},
    {{"mg_ondoor", "rm_outsidestation", {"tap gmg_outsidestation_ondoor"}},
     {"mg_banishmonster",
      "rm_outsidenightmarehouse",
      {"tap gmg_outsidenightmarehouse_banishmonster"}},
     {"mg_deerandbears", "rm_oldbridge", {"tap gmg_oldbridge_deerandbears"}}},
}};

double ProcessSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// With a profile, as the menu shows it to a player who comes back.
void ToMenu(TimedGame& game) {
  for (const char* line :
       {"tap ted_dialog_addprofile", "type Ann", "tap dialog_addprofile_button_center", "settle"}) {
    game.Do(line);
  }
}

void ToRoom(TimedGame& game, std::string_view room) {
  game.PlayWalkthrough([&] { return game.application().status().room == room; });
  game.Do("settle");
}

// The store, as the player first walks in, is the quietest room on the way: none of its creatures
// or clips plays until the player acts. What still moves there is the game's own call to act: the
// sparkles over the three places that can be entered, and the hint's medallion, which pulses while
// it is charged, as it does in every room.
void ToStillRoom(TimedGame& game) { ToRoom(game, "rm_store"); }

// The town square, for comparison: its stroller rocks, its crow turns, its fires burn and smoke.
void ToMovingRoom(TimedGame& game) { ToRoom(game, "rm_townsquare"); }

// As a player who comes back to a game that was closed there: Continue, from the menu.
void ContinueInRoom(TimedGame& game, int chapter, std::string_view room) {
  const char* track = chapter == kChapters ? "ext" : "std";
  for (const std::string& line :
       {std::string("until menu_but_play"), std::string("tap menu_but_play"),
        Name("tap dialog_playchoice_{}_button_play", track), std::string("settle"),
        Name(R"(expect /room "{}")", room)}) {
    game.Do(line);
  }
}

// The newest of the process's windows.
SDL_Window* TheWindow() {
  constexpr Uint32 kMostWindows = 1000;
  for (Uint32 id = kMostWindows; id > 0; --id) {
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  }
  return nullptr;
}

struct Stretch {
  double cores = 0;               // processor time of all threads, against the clock's
  double frames_a_second = 0;     // run, each stepped and drawn
  double presented_a_second = 0;  // of those, the ones that changed what is on view
  double longest_frame_ms = 0;
};

// Plays for `seconds` of the clock as the player's game does, until the close button.
Stretch RunFor(TimedGame& game, double seconds) {
  Desktop& desktop = game.desktop();
  // Shown first, without time passing, for a second and until its drawings are rendered: what a
  // room costs as it opens is not what it costs to stay in it. On the largest screen a drawing
  // that stays at a size between its steps is rendered to fit it after half a second, which can
  // take another second of a thread's time.
  const Clock::time_point shown_until = Clock::now() + std::chrono::seconds(10);
  for (int frame = 0; frame < 60 || (desktop.IsRendering() && Clock::now() < shown_until);
       ++frame) {
    desktop.PumpEvents(game.engine());
    game.engine().Draw();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  desktop.TakeLongestFrameSeconds();
  const int64_t presented = desktop.frames_presented();
  const int64_t run = desktop.frames_run();
  const double cpu = ProcessSeconds();
  const Clock::time_point start = Clock::now();
  std::jthread close([seconds] {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  });
  desktop.Run(game.engine());
  const double real = std::chrono::duration<double>(Clock::now() - start).count();
  return {(ProcessSeconds() - cpu) / real, (desktop.frames_run() - run) / real,
          (desktop.frames_presented() - presented) / real, desktop.TakeLongestFrameSeconds() * 1e3};
}

// What the same frames cost drawn into memory, each step drawn, per second of game time: at the
// pace of a window's frames, or back to back. A frame drawn after a pause costs more, since less
// of what it works on is left in the processor's caches, so only the paced figure tells what a
// window adds.
double HeadlessCores(WindowSize size, bool paced) {
  constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 60);
  const TempFolder data;
  bool drawing = false;
  Clock::time_point next_frame;
  DesktopOptions options = kInMemory;
  options.window_size = size;
  TimedGame game(
      data.path(),
      [&](TimedGame& game) {
        if (!drawing) return;
        game.engine().Draw();
        if (paced) std::this_thread::sleep_until(next_frame += kFrame);
      },
      options);
  ToMenu(game);
  drawing = true;
  next_frame = Clock::now();
  game.Do("wait 1");
  const double cpu = ProcessSeconds();
  game.Do(Name("wait {}", kSeconds));
  return (ProcessSeconds() - cpu) / kSeconds;
}

// SDL_RENDER_DRIVER names `renderer`, if any, while it lives.
class RendererVariable {
 public:
  explicit RendererVariable(const char* renderer) {
    if (*renderer) setenv(kName, renderer, 1);
  }
  ~RendererVariable() { unsetenv(kName); }
  RendererVariable(const RendererVariable&) = delete;
  RendererVariable& operator=(const RendererVariable&) = delete;

 private:
  static constexpr const char* kName = "SDL_RENDER_DRIVER";
};

// Runs `reach` in a window of this size on this renderer, then measures it. The label names what
// was measured and the renderer taken.
template <typename Reach>
Stretch InWindow(benchmark::State& state, WindowSize size, const char* renderer,
                 const TempFolder& data, std::string_view what, Reach reach) {
  const RendererVariable chosen(renderer);
  TimedGame game(data.path(), {},
                 {.window_size = size, .log = [&](std::string_view line) {
                    state.SetLabel(what.empty() ? std::string(line) : Name("{}, {}", what, line));
                  }});
  reach(game);
  return RunFor(game, kSeconds);
}

void SetCounters(benchmark::State& state, const Stretch& stretch) {
  state.counters = {{"cores", stretch.cores},
                    {"frames_a_second", stretch.frames_a_second},
                    {"presented_a_second", stretch.presented_a_second},
                    {"longest_frame_ms", stretch.longest_frame_ms}};
}

void Window(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) return state.SkipWithError("there is no display: use xvfb-run");
  const auto scene = static_cast<Scene>(state.range(0));
  const WindowSize size = kSizes.at(state.range(1));
  const char* renderer = kRenderers.at(state.range(2));
  Stretch stretch;
  for (auto _ : state) {
    const TempFolder data;
    stretch = InWindow(state, size, renderer, data, "", [&](TimedGame& game) {
      if (scene == kStillRoom) {
        ToStillRoom(game);
      } else if (scene == kMovingRoom) {
        ToMovingRoom(game);
      } else {
        ToMenu(game);
      }
      if (scene == kHiddenMenu) SDL_HideWindow(TheWindow());
    });
  }
  SetCounters(state, stretch);
  if (scene == kMenu) {
    const double headless = HeadlessCores(size, true);
    state.counters["headless_cores"] = headless;
    state.counters["against_headless"] = stretch.cores / headless;
    const double back_to_back = HeadlessCores(size, false);
    state.counters["unpaced_headless_cores"] = back_to_back;
    state.counters["against_unpaced_headless"] = stretch.cores / back_to_back;
  }
}

// One of a chapter's costly rooms, as a player comes back to it: the walkthrough is played
// headless up to the room, where the game is closed, and a game in the window continues there.
// On the usual renderer only: under Xvfb the software one takes the same path.
void CostlyRoom(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) return state.SkipWithError("there is no display: use xvfb-run");
  const auto chapter = static_cast<int>(state.range(0));
  const char* room = kCostlyRooms.at(chapter - 1).at(state.range(1));
  const WindowSize size = kSizes.at(state.range(2));
  Stretch stretch;
  for (auto _ : state) {
    const TempFolder data;
    // Reached headless: in a window, the walkthrough would play at the pace of the clock.
    StopInRoom(chapter, room, data);
    stretch = InWindow(state, size, kRenderers[0], data, room,
                       [&](TimedGame& game) { ContinueInRoom(game, chapter, room); });
  }
  SetCounters(state, stretch);
}

// A chapter's game, as a player reaches it: the walkthrough is played headless up to the lines
// that lead into it, where the game is closed; a game in the window continues there and the
// player's pointer goes on into the game by those lines. Continue would come back into a game in
// which the game was closed, as into any room, but every player goes in by the pointer.
void MiniGame(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) return state.SkipWithError("there is no display: use xvfb-run");
  const auto chapter = static_cast<int>(state.range(0));
  const Game& mini_game = kGames.at(chapter - 1).at(state.range(1));
  const WindowSize size = kSizes.at(state.range(2));
  Stretch stretch;
  for (auto _ : state) {
    const TempFolder data;
    StopBefore(chapter, mini_game.way_in, data);
    stretch = InWindow(state, size, kRenderers[0], data, mini_game.name, [&](TimedGame& game) {
      ContinueInRoom(game, chapter, mini_game.room);
      for (const std::string_view line : mini_game.way_in) game.Do(std::string(line));
      game.Do("settle");
      game.Do(Name(R"(expect /room "{}")", mini_game.name));
    });
  }
  SetCounters(state, stretch);
}

BENCHMARK(Window)
    ->ArgNames({"scene", "size", "renderer"})
    ->ArgsProduct({{kMenu, kStillRoom}, {0, 1, 2}, {0, 1}})
    ->Args({kHiddenMenu, 1, 0})
    ->ArgsProduct({{kMovingRoom}, {0, 1, 2}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

BENCHMARK(CostlyRoom)
    ->ArgNames({"chapter", "room", "size"})
    ->ArgsProduct({{1, 2, 3, 4}, {0, 1, 2}, {0, 1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

BENCHMARK(MiniGame)
    ->ArgNames({"chapter", "game", "size"})
    ->Apply([](benchmark::internal::Benchmark* cases) {
      for (int chapter = 1; chapter <= kChapters; ++chapter) {
        for (size_t game = 0; game < kGames.at(chapter - 1).size(); ++game) {
          for (size_t size = 0; size < kSizes.size(); ++size) {
            cases->Args({chapter, static_cast<int64_t>(game), static_cast<int64_t>(size)});
          }
        }
      }
    })
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wh
