#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/names.h"

namespace wh {

// "std" holds chapters 1 to 3, "ext" the bonus chapter, "secret" the secret room and the replays.
enum class Track { kStd, kExt, kSecret };

inline constexpr std::array kTracks{Track::kStd, Track::kExt, Track::kSecret};
std::string_view ToString(Track track);
std::optional<Track> TrackNamed(std::string_view name);
// Where a fresh track begins.
std::string_view FirstChapter(Track track);

enum class GameMode { kCasual, kAdvanced, kHardcore, kCustom };

// "casual", "advanced", "hardcore", "custom".
std::string_view ToString(GameMode mode);

// A found object of a hidden-object scene: `task` on the word panel, `item` on the picture panel.
struct FoundObject {
  std::string task;
  std::string item;
  std::string object;
};

// A task or item of a hidden-object scene that waits for an extra action before it can be found.
struct MarkedTask {
  bool done = false;  // the scene has unmarked it
};

struct Stage {
  int current = 1;
  int last = 1;  // 0 for a game that keeps the number of its stage alone, saved as that number

  bool IsPastLast() const { return current > last; }
};

// A puzzle's or scene's own saved layout, in the shape that its story gives: a whole number, a
// real number, a flag, a list of layouts, as {{1, 2, 2, 3}, 4}, or a table of layouts by name. The
// empty list stands for none. Its owner checks it before use.
class Layout {
 public:
  using Named = NameMap<Layout>;

  Layout() = default;
  Layout(int number) : value_(number) {}
  Layout(double number) : value_(number) {}
  Layout(std::same_as<bool> auto flag) : value_(flag) {}
  Layout(std::initializer_list<Layout> entries) : value_(std::vector<Layout>(entries)) {}
  Layout(std::vector<Layout> entries) : value_(std::move(entries)) {}
  Layout(const std::vector<int>& numbers)
      : value_(std::vector<Layout>(numbers.begin(), numbers.end())) {}
  Layout(Named named) : value_(std::move(named)) {}

  bool operator==(const Layout&) const = default;

  std::optional<int> number() const;
  // A whole or real number.
  std::optional<double> real() const;
  std::optional<bool> flag() const;
  // Null unless it is a list.
  const std::vector<Layout>* list() const { return std::get_if<std::vector<Layout>>(&value_); }
  // Null unless it is a table by name.
  const Named* named() const { return std::get_if<Named>(&value_); }
  bool empty() const { return list() && list()->empty(); }
  // Entry `index` of a list of `size` entries, or null.
  const Layout* Entry(size_t index, size_t size) const;
  // A list of `size` numbers, each from `low` to `high`.
  std::optional<std::vector<int>> Numbers(size_t size, int low, int high) const;
  // A list of `size` whole or real numbers, each from `low` to `high`.
  std::optional<std::vector<double>> Reals(size_t size, double low, double high) const;

 private:
  std::variant<std::vector<Layout>, int, bool, double, Named> value_;
};

// What is known of one story event. Only the win events use more than `done` and `start`.
struct ProgressRecord {
  bool done = false;
  bool start = false;

  Layout state;
  // Further layouts of a scene whose story keeps them apart: the car's mosaic and its pictures.
  Layout state2;
  Layout state_pos;
  Layout complete;
  std::vector<int> items_found;  // flags of a scene's items, in its own order
  // A voiced scene's flags: one a stage, or one for the whole scene.
  Layout voice_played;
  Layout voc_played;
  // 1 when a skip solved the puzzle; 0 is written once a puzzle with buttons has had a start.
  std::optional<bool> skip;
  std::optional<double> skiptimer;  // the share of the skip button's recharge still to run

  std::optional<Stage> stage;
  std::vector<FoundObject> found;
  std::vector<FoundObject> found_items_for_use;
  NameMap<MarkedTask> unmark;
  bool is_hint = false;
  std::optional<std::array<int, 4>> panel_doors;
  // Of a scene whose doors take any of several things: which one each door was opened with.
  Layout state_use;
};

struct TrackProgress {
  struct Common {
    bool gamestart = false;
    bool gamewin = false;
    std::string chapter = "level";
    std::string currentroom;  // empty for the chapter's start room
    double hinttimer = 0;
  };

  Common common;
  NameMap<ProgressRecord> records;
};

struct CustomGameMode {
  // The range of the two recharge times, in seconds.
  static constexpr int kShortestTime = 15;
  static constexpr int kLongestTime = 90;

  bool item = true;
  bool fx = true;
  bool fx_ho = true;
  bool icon = true;
  bool tasks = true;
  bool tutorial = true;
  bool texts = true;
  bool use_hint = true;
  bool use_skip = true;
  int hint_rechange = 90;  // seconds
  int skip_time = 90;
};

struct Achievement {
  int count = 0;
  bool shown = false;
  int target = 1;

  bool IsComplete() const { return count >= target; }
};

struct ReplayTime {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;

  friend auto operator<=>(const ReplayTime&, const ReplayTime&) = default;
};

inline constexpr int kFlowerCount = 150;
inline constexpr int kCollectableCount = 12;

// Everything that a profile keeps. It is replaced whole at loads and resets, so keep no references
// into it. A default one is a fresh profile.
struct SavedState {
  struct Project {
    std::string name;
    std::string version;
  };
  // Entries into a hidden-object scene or mini-game that is not won yet.
  struct Visit {
    std::string room;
    int visits = 0;
  };
  struct Collectable {
    int num = 0;
    bool first_appearance = true;
  };
  struct SecretRoom {
    std::array<bool, 4> prize_unlocked{};
    std::array<bool, 3> prize_shown{};
  };
  struct TutorsShown {
    bool bonus = false;
    bool ach = false;
    bool coll = false;
  };

  SavedState();

  TrackProgress& track(Track which) { return progress[static_cast<size_t>(which)]; }
  const TrackProgress& track(Track which) const { return progress[static_cast<size_t>(which)]; }
  // The track being played.
  TrackProgress& played() { return track(currentprogress); }

  // Starts a track afresh, and with it what belongs to one playthrough. Its `gamewin` survives.
  void ResetTrack(Track which);

  // On in casual mode, and in custom mode by that switch: IsOn(&CustomGameMode::tutorial).
  bool IsOn(bool CustomGameMode::*feature) const {
    return gamemode == GameMode::kCasual ||
           (gamemode == GameMode::kCustom && custom_gamemode.*feature);
  }
  // Off in hardcore mode, and in custom mode by that switch: IsOff(&CustomGameMode::use_hint).
  bool IsOff(bool CustomGameMode::*feature) const {
    return gamemode == GameMode::kHardcore ||
           (gamemode == GameMode::kCustom && !(custom_gamemode.*feature));
  }

  Project project;
  GameMode gamemode = GameMode::kCasual;
  CustomGameMode custom_gamemode;
  bool inventory_autohide = false;
  Track currentprogress = Track::kStd;
  std::array<TrackProgress, kTracks.size()> progress;

  bool new_hint = false;
  bool lvl1_tutor_skip = false;
  TutorsShown bonus_tutors_shown;
  int global_task_first = 0;  // the chapter objective's number; none when 0
  std::optional<int> strategy_guide_page;
  bool gamewin_dialog = false;
  bool gamewin_dialog_ext = false;

  // Sets of win events.
  NameSet noskipgames;
  NameSet nohintho;
  NameSet playedhops;
  NameSet playedgames;
  NameMap<ReplayTime> replay_time;

  NameMap<Achievement> achiev;
  std::vector<Visit> start_room;  // one entry a room
  int ho_count = 0;               // scenes won fast in a row

  std::vector<Collectable> collectable;
  NameMap<int> collect_found;  // by location

  std::array<bool, kFlowerCount> bonus{};  // flower n is at n - 1
  int bonus_count = 0;
  int bonus_count_total = 0;
  int bonus_count_counter = 0;
  int bonus_count_current = 0;
  int show_bonus = 0;
  SecretRoom secretroom;
};

std::string ToJson(SavedState state);
// Missing and ill-typed fields take their defaults. None when `json` is no JSON object.
std::optional<SavedState> SavedStateFromJson(std::string_view json);
// False when reading `json` drops a value: an ill-typed one, or one under an unknown name.
bool IsReadInFull(std::string_view json);

}  // namespace wh
