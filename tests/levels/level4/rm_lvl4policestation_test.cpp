#include <string>
#include <vector>

#include "game/core/level.h"
#include "levels/level4/scenes_stand_in.h"
#include "levels/level4/station_test.h"

namespace wh {
namespace {

class Lvl4PoliceStationTest : public StationTest {
 protected:
  const MapRoom& StationOnMap() { return level().game.map_rooms.at("rm_lvl4policestation"); }
};

TEST_F(Lvl4PoliceStationTest, TheZonesOpenAndShow) {
  StartWith({});
  Shot("lvl4policestation");
  for (const char* zone : {"firecabinet", "workdesk", "lvl4safe"}) {
    OpenZone(zone);
    EXPECT_EQ(status().zone, Name("zz_{}", zone));
    Shot(Name("lvl4policestation_{}", zone));
    CloseZone();
  }
}

}  // namespace
}  // namespace wh
