#include "levels/level4/planned_events.h"

namespace wh::level4 {

// Each module's events, so that the story order can be checked before the module is built. A
// module's list counts only while the module declares none of them.
NameMap<std::vector<std::string>> PlannedEvents() {
  return {
      {"mg_banishmonster", {"opn_banishmonster", "win_banishmonster"}},
      {"rm_townoutskirts",
       {"clk_openbridgemechanismdoor", "clk_townoutskirtsdlg", "get_amuletskydiver",
        "get_amuletwings", "get_bicyclechain", "get_lvl4gear3", "get_signboard", "get_triangle2",
        "opn_townoutskirts", "opn_townoutskirtsafter", "use_bicyclechain", "use_cosmeticoil",
        "use_goldenstarfish", "use_herbicide", "use_lvl4gear", "use_lvl4lever", "use_lvl4switch",
        "use_silverstarfish", "win_bridgemechanism"}},
  };
}

}  // namespace wh::level4
