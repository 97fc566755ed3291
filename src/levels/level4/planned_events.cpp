#include "levels/level4/planned_events.h"

namespace wh::level4 {

// Each module's events, so that the story order can be checked before the module is built. A
// module's list counts only while the module declares none of them.
NameMap<std::vector<std::string>> PlannedEvents() {
  return {
      {"mg_banishmonster", {"opn_banishmonster", "win_banishmonster"}},
  };
}

}  // namespace wh::level4
