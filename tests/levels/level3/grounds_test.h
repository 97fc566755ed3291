#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/level.h"
#include "game/interface/inventory/inventory_bar.h"
#include "levels/level3/level3_test.h"

namespace wh {

// The grounds outside the institute, entered with the story done up to a given event. The
// square and the hall under the dome are bare rooms with a way back; what other places hand over
// is given by hand.
class GroundsTest : public Level3Test {
 protected:
  GroundsTest() {
    // The bare rooms have no gate lights.
    for (const char* name :
         {"grm_outsideterminal_evacuationcamp_focus", "grm_outsideterminal_terminal_focus"}) {
      AllowUnknown(name);
    }
    StandIn("rm_outsideterminal", "outsideinstitute");
  }
  void StartAt(std::string_view event) {
    SkipTo(event);
    StartIn("rm_outsideinstitute");
  }
  void OpenZone(std::string_view zone) { Do(Name("tap gzz_outsideinstitute_{}", zone)); }
  // Drops without waiting for what follows, once the bar has brought the item into view.
  void DropOn(const std::string& item, std::string_view target) {
    const auto& bar = *level().Find<InventoryBar>();
    for (int left = 10; left > 0 && !bar.ArrowTowards(item).empty(); --left) {
      Do("tap " + bar.ArrowTowards(item));
    }
    Do(Name("drag {} to {}", item, target));
  }
  int Plays(std::string_view sound) {
    return static_cast<int>(std::ranges::count_if(mixer_.played, [&](const auto& played) {
      return played.id.find(sound) != std::string::npos;
    }));
  }
  Layout Saved(const std::string& win) { return state().played().records[win].state; }
  const MapRoom& OnMap() { return level().game.map_rooms.at("rm_outsideinstitute"); }
};

}  // namespace wh
