// A thing that a room draws and that its close-up hands out leads into the close-up wherever it is
// clicked: no part of it lies outside the zone's gate, where the click would be lost on it.

#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "levels/level1/level1_test.h"

namespace wh {
namespace {

struct Moment {
  const char* room;
  const char* before;  // an event by which the room's close-ups still hold what is drawn of them
};

constexpr Moment kMoments[] = {
    {"rm_neartown", "get_coal"},
    {"rm_neartown", "get_radioswitch"},
    {"rm_townsquare", "get_ironfragment"},
    {"rm_townsquare", "get_screw"},
    {"rm_townsquare", "get_handkerchief"},
    {"rm_store", "get_coin3"},
    {"rm_store", "get_oiler"},
    {"rm_cafe", "get_bunchofkeys"},
    {"rm_cafe", "get_smallscrewdriver"},
    {"rm_monsterhouse", "get_flowerearring2"},
    {"rm_monsterhouse", "get_grindstone"},
    {"rm_monsterhouse", "get_mechanicalfinger"},
    {"rm_memoryshard", "get_stethoscope"},
    {"rm_memoryshard", "get_stonepetal"},
    {"rm_memoryshard", "get_doctorfigurine"},
    {"rm_talesofthepast", "get_patientfigurine"},
    {"rm_talesofthepast", "get_gear2"},
    {"rm_talesofthepast", "get_mechanicalpetal"},
};

class DrawnInTheRoomTest : public Level1Test, public testing::WithParamInterface<Moment> {
 protected:
  bool IsDrawn(const std::string& name) {
    for (Object object = Obj(name); object; object = Obj(object.parent())) {
      if (!object.visible() || !object.active() || object.alpha() == 0) return false;
    }
    return true;
  }
  // Whether a pick-up of the item, or of one of its pieces, is still to come: what is drawn of an
  // item that has been taken, or put in its place, is no longer the close-up's to hand out.
  bool IsStillToTake(std::string item) {
    if (const size_t piece = item.find("piece"); piece != std::string::npos) item.erase(piece, 5);
    const auto& events = level().game.hint;
    for (const char* suffix : {"", "1", "2", "3", "4"}) {
      const std::string event = Name("get_{}{}", item, suffix);
      if (events.contains(event) && !IsDone(event)) return true;
    }
    return false;
  }
  // The pictures of items still to be taken that the room shows and that answer no click of their
  // own.
  void CollectItems(const std::string& name, std::vector<std::string>& items) {
    for (const std::string& child : Obj(name).children()) CollectItems(child, items);
    const Object object = Obj(name);
    constexpr std::string_view kItems = "assets/items/";
    if (object.picture().starts_with(kItems) && !object.handler(Trigger::kPress) && IsDrawn(name) &&
        IsStillToTake(object.picture().substr(kItems.size()))) {
      items.push_back(name);
    }
  }
};

TEST_P(DrawnInTheRoomTest, AClickAnywhereOnAThingOpensItsCloseUp) {
  const Moment& moment = GetParam();
  SkipTo(moment.before);
  StartIn(moment.room, "settle\nwait 1");
  ASSERT_EQ(status().room, moment.room);

  std::vector<std::string> items;
  CollectItems(moment.room, items);
  EXPECT_FALSE(items.empty());
  for (const std::string& item : items) {
    for (const Vec2 point : PointsOn(item, 0.6)) {
      EXPECT_FALSE(GateAt(point).empty()) << item << " at " << point.x << "," << point.y
                                          << " reaches " << engine().pointer().ObjectAt(point);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Chapter1, DrawnInTheRoomTest, testing::ValuesIn(kMoments),
                         [](const auto& info) {
                           return Name("{}_{}", info.param.room, info.param.before);
                         });

}  // namespace
}  // namespace wh
