#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/fixture_level.h"
#include "game/interface/panels/task_list.h"
#include "game/mechanics/ho_scene.h"

namespace wh {

// The fixture level with the hidden-object scene "ho_attic", which lies off the yard and gives
// inv_bell. A test fills in the plan, then calls Enter.
class AtticTest : public FixtureLevelTest {
 protected:
  struct Plan {
    // The first stage is on the picture panel when there are any.
    std::vector<std::string> pictures;
    std::vector<TaskList> word_stages;
    std::vector<std::string> marked;
    bool has_doors = false;
    std::function<void(HoScene&)> configure;
  };

  AtticTest();

  // Single objects, of which the attic has fourteen.
  static std::vector<std::string> Things(size_t count);
  static TaskList Words(const std::vector<std::string>& things);
  static Task Coins();

  // Starts the chapter in the attic, with its panel up.
  void Enter();
  void WaitForPanel();
  void ResumeInAttic();
  void LeaveAndReturn();
  // Clicks each and lets the panel finish.
  void Find(const std::vector<std::string>& things);
  bool CanFind(const std::string& thing) { return CanClick("spr_attic_" + thing); }
  void TakeReward();

  Object Word(int slot) { return Obj(Name("txt_int_taskpanel_task_{}", slot)); }
  bool IsStruck(int slot) { return Obj(Name("obj_int_taskpanel_task_{}_line", slot)).alpha() > 0; }
  ProgressRecord& record() { return state().played().records["win_attic"]; }

  Plan plan_;
  int completions_ = 0;

 private:
  class Attic;
};

}  // namespace wh
