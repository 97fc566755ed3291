#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/names.h"

namespace wh {

// Where the hint finds the action behind an event. Empty names are absent.
struct HintRecord {
  enum class Type { kGet, kUse, kClick, kWin };

  Type type = Type::kClick;
  std::string room;     // the location, or kComplexItemRoom
  std::string zz;       // the zone, scene, game or close-up that holds the action
  std::string zz_gate;  // the object that leads into `zz`
  std::string get_obj;
  std::string inv_obj;
  std::string use_place;
};

inline constexpr char kComplexItemRoom[] = "int_complex_inv";

struct MapRoom {
  // A number of tasks that is never counted down to done.
  static constexpr int kEndless = 99;

  bool opened = false;
  bool tasks_done = false;
  int tasks_left = kEndless;
  bool blocked = false;
  int collectables = 0;
};

// What the running level tells the shared code about itself. None of it is saved.
struct ChapterTables {
  struct Relation {
    std::string exitroom;
  };

  std::vector<std::string> room_names;       // in load order
  std::vector<std::string> planned_rooms;    // listed by the chapter, but not in this build
  std::vector<std::string> progress_names;   // every event, in a playable order
  NameMap<std::string> progress_multyuse;    // a use, and the event that gives its item
  NameMap<int> progress_multyobj;            // a use, and the number of its item's parts
  NameMap<std::string> progress_blockeduse;  // an event, and the event that unblocks it
  // An event, and the event after which it may be hinted out of order.
  std::vector<std::pair<std::string, std::string>> progress_exeptions;
  std::vector<std::string> dlg_witems_names;  // conversations that hand over an item
  NameMap<MapRoom> map_rooms;
  NameMap<Vec2> zz_end_pos;

  // Each event that a module's code declares, and that module, so that a misspelt name shows.
  NameMap<std::string> declared_events;

  NameMap<HintRecord> hint;
  // Answers to a drop of an item on a target that wants something else, given in place of the
  // wrong-use remark, by the dragged object: each answers, and says so, when the drop hit its
  // target.
  NameMap<std::vector<std::function<bool()>>> refusals;
  // The drop target of every use, which answers a refused drop of the given object that landed on
  // it with what a click on it says, and says so: the place tells what it still wants.
  struct WantingPlace {
    std::string target;
    std::function<bool(const std::string& object)> answer;
  };
  std::vector<WantingPlace> wanting_places;
  NameMap<Relation> relations;
  bool play_hint_aud = false;  // off while the level is being built
};

}  // namespace wh
