#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/module.h"
#include "game/core/object_names.h"

namespace wh {

// A hidden-object scene, "ho_<name>", as the panels and the hint see it.
class HoScene : public Room {
 public:
  enum class StageChange { kSlide, kFade };

  // One half of a pair. `holder` is what hides the object, in scenes that hide theirs.
  struct PairHalf {
    std::string object;
    std::string holder = {};
  };
  using Pair = std::array<PairHalf, 2>;

  using Room::Room;

  // The last object of the last stage has been clicked; its flight is yet to start.
  virtual void HoComplete() = 0;
  // The panel has emptied and `stage` is the current one: the scene sets it up. A door scene is
  // also asked for the stage that it is still in.
  virtual void BeginStage(int /*stage*/) {}

  // "incave" of "ho_incave".
  std::string short_name() const { return GetObjectName(name()); }
  // Of "win_<name>", on the track being played.
  ProgressRecord& record() const { return state().played().records["win_" + short_name()]; }
  std::string exit_room() const { return level_.game.relations[name()].exitroom; }

  // A staged scene's own ending, in place of the win dialog. It fires the win event and leaves.
  Callback win;

  // Tasks are spoken one at a time, beside "obj_<name>_<task>_portrait".
  bool is_voice = false;
  // Tasks shown as "spr_<name>_<task>_task_img" in place of a word.
  NameSet tasks_img;
  // The word panel takes its small form and counts down from here.
  std::optional<int> task_count_show;
  // Slots of the word panel that never take a waiting task.
  std::vector<int> forbidden_task_change;
  StageChange change_stage_anim_type = StageChange::kSlide;
  // Found pictures stay on the panel until they are used in the scene.
  bool use_ho_items = false;

  // The two objects of the pair being formed, each empty until it is picked.
  std::optional<std::array<std::string, 2>> changed_name;
  // While there are any, the hint shows one of these in place of asking the panels.
  std::vector<Pair> double_hint;
  // Events that the hint offers, in order, when the panels have nothing to point at.
  std::vector<std::string> ho_hint_progress_names;
};

}  // namespace wh
