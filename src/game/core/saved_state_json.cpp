// The saved state as JSON. Each record lists its fields once, in `Fields`, for both directions.

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <tuple>

#include "game/core/saved_state.h"

namespace wh {
namespace {

using Json = nlohmann::json;

// Flags are stored as 0 or 1. The few that are stored as true or false go through this.
struct Boolean {
  // A reference, so a Boolean can be passed by value to the reader and still set the record's own
  // flag.
  bool& value;
};

// A field that is left out while it has its default value.
template <typename T>
struct Sparse {
  // The default is what `T{}` gives, not what the record's initializer says. A member that starts
  // at another value must not be wrapped: its zero would be left out and come back as that start
  // value.
  T& value;
};
template <typename T>
Sparse(T&) -> Sparse<T>;

// Each overload hands `field` the stored name and a reference to the member; the writer reads
// through it and the reader assigns. The name is the stored key, so after a rename older saves
// leave that member at its default.
void Fields(SavedState::Project& project, auto field) {
  field("name", project.name);
  field("version", project.version);
}

void Fields(CustomGameMode& mode, auto field) {
  field("item", mode.item);
  field("fx", mode.fx);
  field("fx_ho", mode.fx_ho);
  field("icon", mode.icon);
  field("tasks", mode.tasks);
  field("tutorial", mode.tutorial);
  field("texts", mode.texts);
  field("use_hint", mode.use_hint);
  field("use_skip", mode.use_skip);
  field("hint_rechange", mode.hint_rechange);
  field("skip_time", mode.skip_time);
}

void Fields(FoundObject& found, auto field) {
  field("task", Sparse{found.task});
  field("item", Sparse{found.item});
  field("object", Sparse{found.object});
}

void Fields(MarkedTask& task, auto field) { field("done", task.done); }

void Fields(ProgressRecord& record, auto field) {
  field("done", record.done);
  field("start", record.start);
  field("state", Sparse{record.state});
  field("state2", Sparse{record.state2});
  field("state_pos", Sparse{record.state_pos});
  field("complete", Sparse{record.complete});
  field("items_found", Sparse{record.items_found});
  field("voice_played", Sparse{record.voice_played});
  field("voc_played", Sparse{record.voc_played});
  field("skip", record.skip);
  field("skiptimer", record.skiptimer);
  field("stage", record.stage);
  field("found", Sparse{record.found});
  field("found_items_for_use", Sparse{record.found_items_for_use});
  field("unmark", Sparse{record.unmark});
  field("is_hint", Sparse{record.is_hint});
  field("panel_doors", record.panel_doors);
  field("state_use", Sparse{record.state_use});
}

void Fields(TrackProgress::Common& common, auto field) {
  field("gamestart", Boolean{common.gamestart});
  field("gamewin", Boolean{common.gamewin});
  field("chapter", common.chapter);
  field("currentroom", Sparse{common.currentroom});
  field("hinttimer", common.hinttimer);
}

// The common record stands among the events' records, under its own name.
constexpr char kCommonRecord[] = "common";

void Fields(decltype(SavedState::progress)& tracks, auto field) {
  for (const Track track : kTracks) {
    field(std::string(ToString(track)), tracks[static_cast<size_t>(track)]);
  }
}

void Fields(SavedState::Visit& visit, auto field) {
  field("room", visit.room);
  field("visits", visit.visits);
}

void Fields(SavedState::Collectable& collectable, auto field) {
  field("num", collectable.num);
  field("first_appearance", Boolean{collectable.first_appearance});
}

void Fields(SavedState::SecretRoom& room, auto field) {
  field("prize_unlocked", room.prize_unlocked);
  field("prize_shown", room.prize_shown);
}

void Fields(SavedState::TutorsShown& shown, auto field) {
  field("bonus", shown.bonus);
  field("ach", shown.ach);
  field("coll", shown.coll);
}

void Fields(SavedState& state, auto field) {
  field("project", state.project);
  field("gamemode", state.gamemode);
  field("custom_gamemode", state.custom_gamemode);
  field("inventory_autohide", Boolean{state.inventory_autohide});
  field("currentprogress", state.currentprogress);
  field("progress", state.progress);
  field("new_hint", Boolean{state.new_hint});
  field("lvl1_tutor_skip", Boolean{state.lvl1_tutor_skip});
  field("bonus_tutors_shown", state.bonus_tutors_shown);
  field("global_task_first", state.global_task_first);
  field("strategy_guide_page", state.strategy_guide_page);
  field("gamewin_dialog", Boolean{state.gamewin_dialog});
  field("gamewin_dialog_ext", Boolean{state.gamewin_dialog_ext});
  field("noskipgames", state.noskipgames);
  field("nohintho", state.nohintho);
  field("playedhops", state.playedhops);
  field("playedgames", state.playedgames);
  field("replay_time", state.replay_time);
  field("achiev", state.achiev);
  field("start_room", state.start_room);
  field("ho_count", state.ho_count);
  field("collectable", state.collectable);
  field("collect_found", state.collect_found);
  field("bonus", state.bonus);
  field("bonus_count", state.bonus_count);
  field("bonus_count_total", state.bonus_count_total);
  field("bonus_count_counter", state.bonus_count_counter);
  field("bonus_count_current", state.bonus_count_current);
  field("show_bonus", state.show_bonus);
  field("secretroom", state.secretroom);
}

// The records that are stored as lists.
auto Columns(Stage& stage) { return std::tie(stage.current, stage.last); }
// The place in the tuple is the place in the stored list. Reordering changes what stored lists
// mean, and a further column makes the reader refuse lists of the old length.
auto Columns(Achievement& it) { return std::tie(it.count, it.shown, it.target); }
auto Columns(ReplayTime& time) { return std::tie(time.hours, time.minutes, time.seconds); }

template <typename T>
concept HasFields = requires(T& value) {
  Fields(value, [](const auto&...) {});
};
// Overloads of Columns must be declared above this point. Their arguments belong to the outer
// namespace, and argument-dependent lookup there does not search the unnamed one, so a later
// overload would go unseen.
template <typename T>
concept HasColumns = requires(T& value) {
  Columns(value);
};

// Null stands for a field that is left out.
struct Writer {
  static Json Write(bool flag) { return flag ? 1 : 0; }
  static Json Write(Boolean flag) { return flag.value; }
  static Json Write(int number) { return number; }
  static Json Write(double number) { return number; }
  static Json Write(const std::string& text) { return text; }
  static Json Write(GameMode mode) { return static_cast<int>(mode); }
  static Json Write(Track track) { return ToString(track); }
  static Json Write(const Layout& layout) {
    if (const auto number = layout.number()) return *number;
    if (const auto flag = layout.flag()) return *flag;
    if (const auto real = layout.real()) return *real;
    if (const Layout::Named* named = layout.named()) {
      Json json = Json::object();
      for (const auto& [name, entry] : *named) json[name] = Write(entry);
      return json;
    }
    Json json = Json::array();
    // Whatever is none of the kinds above is taken for a list, without a test. A kind added to
    // Layout needs its own branch before this point.
    for (const Layout& entry : *layout.list()) json.push_back(Write(entry));
    return json;
  }

  template <typename T>
  static Json Write(Sparse<T> field) {
    // The comparison is made on the written JSON, so T needs no equality of its own. An int of 0
    // equals the fresh 0 and becomes null, while 3 differs and is kept.
    T fresh{};
    Json json = Write(field.value);
    return json == Write(fresh) ? Json() : json;
  }

  template <typename T>
  static Json Write(std::optional<T>& value) {
    return value ? Write(*value) : Json();
  }

  // Both exclusions settle the choice of overload. The tracks are a range that also has Fields,
  // which would make the call ambiguous, and a non-const string would prefer this template to the
  // `const std::string&` overload.
  template <std::ranges::random_access_range List>
  requires(!HasFields<List> && !std::is_same_v<List, std::string>) static Json Write(List& list) {
    Json json = Json::array();
    for (auto& entry : list) json.push_back(Write(entry));
    return json;
  }

  template <typename T>
  static Json Write(NameMap<T>& map) {
    Json json = Json::object();
    for (auto& [name, value] : map) json[name] = Write(value);
    return json;
  }

  static Json Write(NameSet& set) {
    Json json = Json::object();
    for (const std::string& name : set) json[name] = 1;
    return json;
  }

  // Stage has Columns too, but a non-template overload wins over the generic one. {3, 0} is stored
  // as 3 and {3, 5} as [3, 5]; the reader accepts either form.
  static Json Write(Stage& stage) {
    if (stage.last == 0) return stage.current;
    return Json::array({stage.current, stage.last});
  }

  static Json Write(HasColumns auto& record) {
    return std::apply([](auto&... column) { return Json::array({Write(column)...}); },
                      Columns(record));
  }

  static Json Write(HasFields auto& record) {
    Json json = Json::object();
    Fields(record, [&](const std::string& name, auto&& value) {
      if (Json written = Write(value); !written.is_null()) json[name] = std::move(written);
    });
    return json;
  }

  static Json Write(TrackProgress& track) {
    Json json = Write(track.records);
    // The name is reserved: an event record called "common" would be overwritten here, and the
    // reader takes that entry for the common record.
    json[kCommonRecord] = Write(track.common);
    return json;
  }
};

// Each Read answers false, and leaves the value alone, when the JSON is of the wrong kind.
struct Reader {
  // Far beyond any count in the game, and far enough from the limits to count on from.
  static constexpr int kLargestNumber = 1'000'000;

  template <typename T>
  static bool Take(bool fits, const Json& json, T& value) {
    if (fits) value = json.get<T>();
    return fits;
  }

  static bool Read(const Json& json, double& number) {
    return Take(json.is_number(), json, number);
  }
  static bool Read(const Json& json, std::string& text) {
    return Take(json.is_string(), json, text);
  }
  static bool Read(const Json& json, int& number) {
    // Measured as a double, because `get<int>` would cut a larger integer down: 4294967297 would
    // come out as 1 and pass. A refused number leaves the old value in place.
    return Take(json.is_number_integer() && std::abs(json.get<double>()) <= kLargestNumber, json,
                number);
  }

  static bool Read(const Json& json, bool& flag) {
    // Both kinds of flag accept both forms, so a field may change between bool and Boolean and
    // older saves still load. Other numbers, such as 2, are refused and leave the flag alone.
    if (json != 0 && json != 1) return Take(json.is_boolean(), json, flag);
    flag = json == 1;
    return true;
  }
  static bool Read(const Json& json, Boolean flag) { return Read(json, flag.value); }

  // Only numbers, flags, lists and tables by name make a layout: anything else is none, and its
  // puzzle starts afresh.
  static bool Read(const Json& json, Layout& layout) {
    if (json.is_boolean()) {
      layout = json.get<bool>();
    } else if (int number = 0; Read(json, number)) {
      layout = number;
    } else if (json.is_number_float() && std::isfinite(json.get<double>()) &&
               std::abs(json.get<double>()) <= kLargestNumber) {
      layout = json.get<double>();
    } else if (json.is_object()) {
      // Filled apart and moved in only when each entry has been read. One refused entry, however
      // deep, refuses the whole layout and leaves the old one in place.
      Layout::Named named;
      for (const auto& [name, entry] : json.items()) {
        if (!Read(entry, named[name])) return false;
      }
      layout = std::move(named);
    } else if (json.is_array()) {
      std::vector<Layout> entries;
      for (const Json& entry : json) {
        Layout read;
        if (!Read(entry, read)) return false;
        entries.push_back(std::move(read));
      }
      layout = std::move(entries);
    } else {
      // Null and text end here, and so do numbers beyond kLargestNumber. An integer of 2000000
      // fails the int branch and is no float either, so it does not become a real.
      return false;
    }
    return true;
  }

  static bool Read(const Json& json, GameMode& mode) {
    int number = -1;
    Read(json, number);
    if (number < 0 || number > static_cast<int>(GameMode::kCustom)) return false;
    mode = static_cast<GameMode>(number);
    return true;
  }

  static bool Read(const Json& json, Track& track) {
    std::string name;
    Read(json, name);
    const std::optional<Track> named = TrackNamed(name);
    if (named) track = *named;
    return named.has_value();
  }

  template <typename T>
  static bool Read(const Json& json, Sparse<T> field) {
    return Read(json, field.value);
  }

  template <typename T>
  static bool Read(const Json& json, std::optional<T>& value) {
    T read{};
    if (!Read(json, read)) return false;
    value = std::move(read);
    return true;
  }

  template <typename T>
  static bool Read(const Json& json, std::vector<T>& list) {
    if (!json.is_array()) return false;
    for (const Json& entry : json) {
      // Refused entries are skipped and later ones move up: for a list of ints, [1, "x", 3] adds 1
      // and 3.
      if (T read{}; Read(entry, read)) list.push_back(std::move(read));
    }
    return true;
  }

  template <typename T, size_t kSize>
  requires std::is_arithmetic_v<T>
  static bool Read(const Json& json, std::array<T, kSize>& list) {
    if (!json.is_array()) return false;
    // Positions are kept here, unlike in a vector. For three numbers, [1, "x"] sets the first and
    // leaves the other two as they were; entries past kSize are ignored.
    for (size_t i = 0; i < std::min(kSize, json.size()); ++i) Read(json[i], list[i]);
    return true;
  }

  // Entries that the map has already are the defaults of theirs.
  template <typename T>
  static bool Read(const Json& json, NameMap<T>& map) {
    if (!json.is_object()) return false;
    for (const auto& [name, entry] : json.items()) {
      const auto [place, is_new] = map.try_emplace(name);
      // try_emplace adds a default entry only where the name is new. If its value is refused, that
      // entry goes again, while one that was there before stays.
      if (!Read(entry, place->second) && is_new) map.erase(place);
    }
    return true;
  }

  static bool Read(const Json& json, NameSet& set) {
    // Goes through a table of flags, so {"a": 1, "b": 0} adds only "a".
    NameMap<bool> flags;
    if (!Read(json, flags)) return false;
    for (const auto& [name, is_member] : flags) {
      if (is_member) set.insert(name);
    }
    return true;
  }

  static bool Read(const Json& json, Stage& stage) {
    if (json.is_number_integer()) {
      stage = {json.get<int>(), 0};
      return true;
    }
    const auto columns = Columns(stage);
    if (!json.is_array() || json.size() != std::tuple_size_v<decltype(columns)>) return false;
    Read(json[0], stage.current);
    Read(json[1], stage.last);
    return true;
  }

  static bool Read(const Json& json, HasColumns auto& record) {
    // The tuple is const but holds references, so reading into its columns changes the record.
    const auto columns = Columns(record);
    if (!json.is_array() || json.size() != std::tuple_size_v<decltype(columns)>) return false;
    size_t next = 0;
    // The comma fold runs from left to right, which keeps `next` in step with the columns. A
    // refused entry leaves its column alone, and the rest are still read.
    std::apply([&](auto&... column) { (Read(json[next++], column), ...); }, columns);
    return true;
  }

  static bool Read(const Json& json, HasFields auto& record) {
    if (!json.is_object()) return false;
    Fields(record, [&](const std::string& name, auto&& value) {
      // `operator[]` on a const object requires the key to be present, hence the test. The result
      // is not passed on: a refused field keeps its default, and names that Fields does not list
      // are ignored.
      if (json.contains(name)) Read(json[name], value);
    });
    return true;
  }

  static bool Read(const Json& json, TrackProgress& track) {
    if (!Read(json, track.records)) return false;
    // The common record has just been read as if it were an event's. It is taken out, or it would
    // pass for an event, and read again with its own fields.
    if (track.records.erase(kCommonRecord) > 0) Read(json[kCommonRecord], track.common);
    return true;
  }
};

void KeepCountsFromZero(SavedState& state) {
  std::vector<int*> counts{&state.global_task_first,   &state.ho_count,
                           &state.bonus_count,         &state.bonus_count_total,
                           &state.bonus_count_counter, &state.bonus_count_current};
  for (auto& [room, found] : state.collect_found) counts.push_back(&found);
  for (auto& [name, achievement] : state.achiev) {
    counts.push_back(&achievement.count);
    // A target starts from one, not zero, so 0 and -4 both become 1.
    achievement.target = std::max(achievement.target, 1);
  }
  for (int* count : counts) *count = std::max(*count, 0);
}

void DropImpossibleEntries(SavedState& state) {
  // Captured by reference, because erase_if may copy the predicate and the copies must share one
  // set. Of the numbers 3, 0, 3 only the first 3 is left.
  std::set<int> seen;
  std::erase_if(state.collectable, [&](const SavedState::Collectable& found) {
    return found.num < 1 || found.num > kCollectableCount || !seen.insert(found.num).second;
  });
  // An entry stands for at least one entry into its room, and a room's visits are counted in one
  // entry, the first.
  std::set<std::string> entered;
  // The tests run from left to right, so a refused entry does not claim its room: of {ho_cave, 0}
  // and {ho_cave, 2} the second is kept.
  std::erase_if(state.start_room, [&](const SavedState::Visit& visit) {
    return visit.room.empty() || visit.visits < 1 || !entered.insert(visit.room).second;
  });
  // Such a best time could never be beaten.
  std::erase_if(state.replay_time, [](const auto& entry) {
    const auto [hours, minutes, seconds] = entry.second;
    return std::min({hours, minutes, seconds}) < 0;
  });
}

// Times and charges are divided by and waited for, so they must stay within what the game offers.
void KeepTimesInRange(SavedState& state) {
  for (int* seconds : {&state.custom_gamemode.hint_rechange, &state.custom_gamemode.skip_time}) {
    *seconds = std::clamp(*seconds, CustomGameMode::kShortestTime, CustomGameMode::kLongestTime);
  }
  for (TrackProgress& track : state.progress) {
    // The reader sets no limit on doubles, so a stored 7.5 arrives as it is and becomes 1 here.
    track.common.hinttimer = std::clamp(track.common.hinttimer, 0.0, 1.0);
    for (auto& [event, record] : track.records) {
      if (record.skiptimer) record.skiptimer = std::clamp(*record.skiptimer, 0.0, 1.0);
    }
  }
}

// Earlier saves kept a marked task as its bare flag, {"lamp": 1}, and the visits as a table by
// room, {"ho_cave": 2}. They are read as if stored today.
Json Upgraded(Json stored) {
  // Text that could not be parsed arrives as a discarded value, which is no object either, and is
  // handed back for the reader to refuse.
  if (!stored.is_object()) return stored;
  if (const auto visits = stored.find("start_room");
      visits != stored.end() && visits->is_object()) {
    // The example becomes [{"room": "ho_cave", "visits": 2}]. A table is walked in the order of
    // its keys, so the rooms come out sorted by name.
    Json list = Json::array();
    for (const auto& [room, count] : visits->items()) {
      list.push_back(Json::object({{"room", room}, {"visits", count}}));
    }
    *visits = std::move(list);
  }
  const auto progress = stored.find("progress");
  if (progress == stored.end() || !progress->is_object()) return stored;
  for (Json& track : *progress) {
    if (!track.is_object()) continue;
    for (Json& record : track) {
      // `contains` must come before the index: on a non-const object `operator[]` would add a null
      // "unmark" to records without one.
      if (!record.is_object() || !record.contains("unmark") || !record["unmark"].is_object()) {
        continue;
      }
      for (Json& entry : record["unmark"]) {
        if (entry.is_boolean() || entry.is_number()) entry = Json::object({{"done", Json(entry)}});
      }
    }
  }
  return stored;
}

// A flag may be stored in either form, and an empty field may be left out.
Json Normalised(const Json& value) {
  // Makes true equal to 1, and null or empty text equal to 0. A field stored as 0 that the writer
  // leaves out therefore still compares equal.
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  const bool is_empty_text = value.is_string() && value.get<std::string>().empty();
  return value.is_null() || is_empty_text ? Json(0) : value;
}

}  // namespace

// Takes a copy because Fields needs references to members that can be changed.
std::string ToJson(SavedState state) {
  // With `replace`, bytes that are not valid UTF-8 turn into the replacement character, where the
  // default handler would throw.
  return Writer::Write(state).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Gives nothing only when the text is no JSON object. A wrong value further in costs just the
// field or entry it belongs to. The repairs follow the read, since they work on the values it
// brings.
std::optional<SavedState> SavedStateFromJson(std::string_view json) {
  SavedState state;
  if (!Reader::Read(Upgraded(Json::parse(json, nullptr, /*allow_exceptions=*/false)), state)) {
    return std::nullopt;
  }
  KeepCountsFromZero(state);
  DropImpossibleEntries(state);
  KeepTimesInRange(state);
  return state;
}

// Tells whether reading loses anything, by writing the state again and comparing. The repairs are
// not run, so a value they would change still counts as read.
bool IsReadInFull(std::string_view json) {
  const Json stored = Upgraded(Json::parse(json, nullptr, /*allow_exceptions=*/false));
  SavedState state;
  if (!Reader::Read(stored, state)) return false;
  const Json kept = Writer::Write(state).flatten();
  // Flattening turns nested values into paths such as "/project/name", and empty lists and tables
  // into null. Only stored paths are checked, so fields that the writer adds do not matter. A
  // stored 5 whose path is gone is compared with 0 and fails.
  const Json values = stored.flatten();
  for (const auto& [path, value] : values.items()) {
    if (Normalised(value) != Normalised(kept.value(path, Json()))) return false;
  }
  return true;
}

}  // namespace wh
