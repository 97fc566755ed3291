/*
 * Starts flights on the real engine and lets time pass, then inspects the flown object, its target
 * and the callbacks that ran. The objects sit in a scaled, turned room and in a half-size slot
 * among the widgets, so lift-off and landing each involve a change of parent and scale. Callbacks
 * write to the fixture's shared list, which gives both their number and their order.
 */
#include "engine/scene/flights.h"

#include "engine/input/pointer.h"
#include "engine/scene/scene_fixture.h"

namespace wh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FlightsTest : public SceneFixture {
 protected:
  void SetUp() override {
    Box("room", {.pos = {100, 100}, .scale = {2, 2}, .angle = 0.5});
    Box("key", {.pos = {10, 0}}, "room");
    Box("slot", {.pos = {500, 700}, .scale = {0.5, 0.5}}, kWidgetRoot);
  }

  Flights& flights() { return engine().flights(); }
};

TEST_F(FlightsTest, LiftsTheObjectInItsPoseFollowsTheTargetAndConsumesIt) {
  const Object key = Obj("key");
  const Vec2 start = key.AbsolutePos();
  const auto landed = [&] {
    EXPECT_THAT(key.AbsolutePos(), IsAt(300, 700));
    EXPECT_THAT(key.scale(), IsAt(0.5, 0.5));
    EXPECT_TRUE(Obj("slot").visible());
  };
  flights().Start({.object = "key", .target = "slot", .done = landed, .reveals_target = true});
  // The key must already be out of the room here, or it would be deleted too. It keeps the room's
  // scale of 2 and angle of 0.5 as its own.
  Obj("room").Delete();
  EXPECT_THAT(key.AbsolutePos(), IsAt(start.x, start.y));
  EXPECT_THAT(key.scale(), IsAt(2, 2));
  EXPECT_EQ(key.angle(), 0.5);

  Wait(0.4);
  // Moving the target in mid-flight shifts the landing point from x 500 to 300, and the target
  // stays hidden until then.
  EXPECT_FALSE(Obj("slot").SetX(300).visible());
  EXPECT_TRUE(key);
  Wait(0.1);
  EXPECT_FALSE(key);
  EXPECT_FALSE(flights().IsAnyUnderWay());
}

TEST_F(FlightsTest, CallsBackOnTimeEvenWithoutObjectOrTarget) {
  flights().Start({FlightKind::kSceneToTaskPanel, "key", "slot", Note("usual")});
  flights().Start({.kind = FlightKind::kSceneToTaskPanel,
                   .target = "slot",
                   .done = Note("reduced"),
                   .reduced_time = 0.2});
  Obj("key").Delete();
  Obj("slot").Delete();
  Wait(0.5);
  EXPECT_THAT(calls_, ElementsAre("reduced"));
  Wait(0.2);
  EXPECT_THAT(calls_, ElementsAre("reduced", "usual"));
}

TEST_F(FlightsTest, StaysOnThePointerUntilItFliesBack) {
  const Object item = Box("item", {}, "slot");
  engine().pointer().Move({200, 300});
  flights().Start({FlightKind::kInventoryToCursor, "item", "slot", Note("up")});
  Wait(0.1);
  EXPECT_FALSE(flights().IsAnyUnderWay());
  engine().pointer().Move({250, 350});
  Wait();
  EXPECT_THAT(item.AbsolutePos(), IsAt(250, 350));

  flights().Start({FlightKind::kCursorToInventory, "item", "slot", Note("back"), false, 0.7});
  Wait(1);
  EXPECT_EQ(item.parent(), "slot");
  EXPECT_THAT(item.pos(), IsAt(0, 0));
  EXPECT_THAT(item.scale(), IsAt(0.7, 0.7));
  EXPECT_THAT(calls_, ElementsAre("up", "back"));
}

TEST_F(FlightsTest, AFlightStoppedByAnotherThatLandsWithItDoesNotCallBack) {
  // The flight without an object started first, so it lands first and stops the key's within the
  // same frame. The slot is revealed all the same.
  const auto stop_key = [&] { flights().Stop(FlightKind::kSceneToInventory, "key"); };
  flights().Start({.target = "slot", .done = stop_key});
  flights().Start({.object = "key", .target = "slot", .done = Note("key"), .reveals_target = true});
  Wait(1);
  EXPECT_THAT(calls_, IsEmpty());
  EXPECT_TRUE(Obj("slot").visible());
}

TEST_F(FlightsTest, ANewObjectOfTheSameNameIsNotConsumed) {
  // The callback creates a second "key" as the first lands, so removing the landed object by name
  // would hit the wrong one.
  flights().Start({.object = "key", .target = "slot", .done = [&] { Box("key"); }});
  Wait(1);
  EXPECT_EQ(Obj("key").parent(), kLevelRoot);
}

}  // namespace
}  // namespace wh
