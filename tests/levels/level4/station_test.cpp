#include "levels/level4/station_test.h"

#include <algorithm>
#include <utility>

#include "game/mechanics/items.h"

namespace wh {

void StationTest::StartWith(const std::vector<std::string>& done) {
  SkipTo("opn_lvl4policestation");
  // The square's window gives the first triangle later in the story; the station's tests take it
  // as held.
  MarkDone({"opn_lvl4policestation", "get_triangle1"});
  MarkDone(done);
  // A test that plays several orders starts each afresh.
  if (std::exchange(started_, true)) {
    StartOverIn("rm_lvl4policestation");
  } else {
    StartIn("rm_lvl4policestation");
  }
}

void StationTest::GiveParts(const std::string& item, int count) {
  level().interface.InventoryItemAdd(
      "inv_" + item, {}, [this, item, count] { level().items.GetMultyObject(item, count); });
  Settle();
}

int StationTest::Plays(std::string_view sound) {
  return static_cast<int>(std::ranges::count_if(mixer_.played, [&](const auto& played) {
    return played.id.find(sound) != std::string::npos;
  }));
}

}  // namespace wh
