/*
 * Moves, presses and releases the engine's pointer over small scenes and checks which object is
 * hit, which handlers run and in what order, and where a dragged object ends up. Listen records
 * the events in heard_ as a word and a name, and PressAt moves the pointer before pressing,
 * because a press acts where the pointer is. Handlers of presses and drags run within the pointer
 * calls, while changes under a pointer at rest are noticed as time passes, so those tests call
 * Wait. DragTest adds a draggable key in a tray.
 */
#include "engine/input/pointer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <numbers>

#include "engine/scene/flights.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace wh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public EngineTest {
 protected:
  Pointer& pointer() { return engine().pointer(); }

  // Without an input rectangle a group has no shape; it serves to hold, move, hide or crop other
  // objects.
  Object Group(const std::string& name, Vec2 pos = {}, std::string_view parent = kLevelRoot) {
    return engine().scene().Create(Kind::kContainer, name, {.pos = pos}).AttachTo(parent);
  }
  // A square of 100 units.
  Object Area(const std::string& name, Vec2 pos, std::string_view parent = kLevelRoot) {
    return Group(name, pos, parent).SetInputRect(Rect::Centred({100, 100}));
  }
  void Listen(const std::string& name, Trigger trigger, const std::string& what) {
    Obj(name).On(trigger, [=, this] { heard_.push_back(what + " " + name); });
  }
  void PressAt(Vec2 pos) {
    pointer().Move(pos);
    pointer().Press();
  }

  std::vector<std::string> heard_;
};

TEST_F(PointerTest, TheTopmostShapeThatTakesInputIsHit) {
  Area("back", {200, 200});
  Group("shelf").SetLayer(1);
  Area("front", {200, 200}, "shelf").SetAlpha(0);
  Area("later", {200, 200});
  // In front of everything, but with no shape it lets the pointer through.
  Group("bare", {200, 200}).SetLayer(9);
  EXPECT_EQ(pointer().ObjectAt({200, 200}), "front");

  // Switching off input, visibility or activity of the holder takes "front" out of reach in the
  // same way. SetEnabled(true) brings back whichever was switched off, so the next round starts
  // from the same state.
  for (const auto set : {&Object::SetInput, &Object::SetVisible, &Object::SetActive}) {
    (Obj("shelf").*set)(false);
    EXPECT_EQ(pointer().ObjectAt({200, 200}), "later");
    Obj("shelf").SetEnabled(true);
  }
  // "front" covers 150 to 250 across; the crop ends at 200, so the point at 190 is still on it and
  // the one at 210 falls through.
  Obj("shelf").SetCrop(Rect{0, 0, 200, 768});
  EXPECT_EQ(pointer().ObjectAt({190, 200}), "front");
  EXPECT_EQ(pointer().ObjectAt({210, 200}), "later");
}

TEST_F(PointerTest, HitsFollowTurnedMirroredAndFourCornerShapes) {
  WritePicture("assets/card", {100, 100});
  Properties card{.pos = {200, 200}, .scale = {-1, 1}, .picture = "assets/card"};
  card.angle = std::numbers::pi / 4;
  engine().scene().Create(Kind::kSprite, "card", card).AttachTo(kLevelRoot);
  const Properties wedge{.picture = "assets/card",
                         .vertices = {{540, 0}, {560, 0}, {500, 100}, {600, 100}}};
  engine().scene().Create(Kind::kFourCorner, "wedge", wedge).AttachTo(kLevelRoot);

  // Turned by 45 degrees, the square reaches 50 * 1.414 = 70.7 along the axes, so 65 to the right
  // is inside. The point 45 across and 45 down lies 63.6 along the diagonal, where the shape ends
  // at 50.
  EXPECT_EQ(pointer().ObjectAt({265, 200}), "card");
  EXPECT_EQ(pointer().ObjectAt({245, 245}), "");
  // The left edge runs from 540 at the top to 500 at the bottom. At y = 95 it is at 502, so x =
  // 510 is inside; at y = 5 it is at 538, so the same x is outside.
  EXPECT_EQ(pointer().ObjectAt({510, 95}), "wedge");
  EXPECT_EQ(pointer().ObjectAt({510, 5}), "");
}

// A holder faded out hides what it holds from the hand as well as from the eye. An object that is
// transparent itself, or an input rectangle, is an area meant to be unseen, such as a gate.
TEST_F(PointerTest, WhatAFullyTransparentHolderHoldsTakesNoClickButAnAreaDoes) {
  WritePicture("assets/card", {100, 100});
  Area("floor", {200, 200});
  Group("holder", {200, 200}).SetLayer(1).SetAlpha(0);
  engine().scene().Create(Kind::kSprite, "card", {.picture = "assets/card"}).AttachTo("holder");
  // Placed within the holder, at 200 + 300 = 500 in the field.
  Area("gate", {300, 0}, "holder");
  EXPECT_EQ(pointer().ObjectAt({200, 200}), "floor");
  EXPECT_FALSE(pointer().FindPointOn("card"));
  EXPECT_EQ(pointer().ObjectAt({500, 200}), "gate");

  // Any alpha above 0 makes the holder's content clickable again, however faint it is.
  Obj("holder").SetAlpha(0.05);
  EXPECT_EQ(pointer().ObjectAt({200, 200}), "card");
  Obj("holder").SetAlpha(1);
  Obj("card").SetAlpha(0);
  EXPECT_EQ(pointer().ObjectAt({200, 200}), "card");
}

TEST_F(PointerTest, TheReleaseGoesToWhatIsUnderItAndThenToThoseWaitingOnce) {
  Area("left", {100, 100});
  Area("right", {300, 100});
  for (const char* name : {"left", "right"}) {
    Listen(name, Trigger::kPress, "press");
    Listen(name, Trigger::kRelease, "release");
  }
  PressAt({100, 100});
  pointer().WaitForRelease([&] { heard_.push_back("waited"); });
  pointer().Move({300, 100});
  pointer().Release();
  pointer().Press();
  pointer().Release();
  // The press on "left" does not bind the release to it. The handler of the object under the
  // pointer runs before the waiting callback, which is used up by the first release.
  EXPECT_THAT(heard_,
              ElementsAre("press left", "release right", "waited", "press right", "release right"));
}

TEST_F(PointerTest, ARestingPointerNoticesChangesUnderIt) {
  Area("door", {100, 100});
  Listen("door", Trigger::kEnter, "enter");
  Listen("door", Trigger::kLeave, "leave");
  pointer().Move({300, 100});
  // Covers 250 to 350 from here on, with the pointer resting at its centre.
  Obj("door").SetX(300);
  Wait();
  Obj("door").SetInput(false);
  Wait();
  Obj("door").SetInput(true);
  // Several frames over the same object still give a single "enter".
  Wait(0.1);
  // No "leave" is expected here, for the object that would hear it is gone.
  Obj("door").Delete();
  Wait();
  EXPECT_THAT(heard_, ElementsAre("enter door", "leave door", "enter door"));
}

// The pointer rests at (300, 100), beside the door, while something else brings the door under it
// or takes it away: each kind of change must be noticed, though the pointer does not move.
TEST_F(PointerTest, AHoverFollowsEveryChangeUnderAStillPointer) {
  WritePicture("assets/wide", {500, 100});
  // Keys of a clip, counted in frames: at frame 30 the door has moved by 300.
  const Keys over_the_pointer = {{0, kLinear, 0}, {30, kLinear, 300}};
  struct Case {
    const char* change;
    bool starts_under;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"place", false, [this] { Obj("door").SetX(300); }},
      {"field place", false,
       [this] {
         Obj("door").SetAbsolutePos({300, 100});
       }},
      {"track", false,
       [this] {
         Obj("door").MoveTo({300, 100}, 0.05);
       }},
      {"holder's place", false, [this] { Obj("hall").SetX(200); }},
      {"scale", false, [this] { Obj("door").SetScale(5); }},
      {"scale track", false, [this] { Obj("door").ScaleTo(5, 0.05); }},
      {"turn", false,
       [this] {
         // Upright, the rectangle is 10 wide and misses the pointer; a quarter turn makes it 500
         // wide.
         Obj("door").SetInputRect(Rect{-5, -250, 10, 500}).SetAngle(std::numbers::pi / 2);
       }},
      {"input rectangle", false,
       [this] {
         Obj("door").SetInputRect(Rect{-50, -50, 300, 100});
       }},
      {"picture", false, [this] { Obj("door").SetInputRect({}).SetPicture("assets/wide"); }},
      {"size", false,
       [this] {
         // First brings the picture down to the old size and lets that settle, so that the notes
         // left at the end come from the change of size alone.
         Obj("door").SetInputRect({}).SetPicture("assets/wide").SetSize(Vec2{100, 100});
         Wait();
         heard_.clear();
         Obj("door").SetSize(Vec2{500, 100});
       }},
      {"text", false,
       [this] {
         // The door gives up its shape, so that the growing text of the sign is what reaches the
         // pointer.
         Obj("door").SetInputRect({});
         Obj("sign").SetLiteral("a notice long enough to reach the pointer beside it");
       }},
      {"clip", false,
       [this] {
         const Keys slide = {{0, kLinear, 100}, {30, kLinear, 300}};
         Properties props{.clips = std::make_shared<std::vector<Clip>>(std::vector<Clip>{
                              {.name = "slide", .moves = {{"door", Prop::kX, slide}}}})};
         engine().scene().Create(Kind::kAnimation, "mover", props).AttachTo(kLevelRoot);
         Obj("door").AttachTo("mover");
         Obj("mover").SetFrame(30);
       }},
      {"frame track", false,
       [=, this] {
         Properties props{.clips = std::make_shared<std::vector<Clip>>(std::vector<Clip>{
                              {.name = "slide", .moves = {{"door", Prop::kX, over_the_pointer}}}})};
         engine().scene().Create(Kind::kAnimation, "mover", props).AttachTo("hall");
         // The door's own x is set to 0, since the clip's keys run from 0 to 300 here.
         Obj("door").SetX(0).AttachTo("mover");
         Obj("mover").Animate(Prop::kFrame, {{0, kLinear, 0}, {0.05, kLinear, 30}});
       }},
      {"attach", false,
       [this] {
         // The porch stands at 200, so the door at 100 within it comes to 300.
         Obj("door").SetX(100).AttachTo(Group("porch", {200, 0}).name());
       }},
      {"creation", false,
       [this] {
         Area("door2", {300, 100});
         Listen("door2", Trigger::kEnter, "enter");
       }},
      {"restore", false,
       [this] {
         Properties props = *Obj("door").Snapshot();
         props.pos = {300, 100};
         Obj("door").Restore(props);
       }},
      {"flight", true,
       [this] {
         engine().flights().Start({.kind = FlightKind::kSceneToInventory, .object = "door"});
       }},
      {"visibility", true, [this] { Obj("door").SetVisible(false); }},
      {"input", true, [this] { Obj("door").SetInput(false); }},
      {"holder's activity", true, [this] { Obj("hall").SetActive(false); }},
      {"holder's alpha", true,
       [this] {
         // An input rectangle would still be hit under a transparent holder, so the door needs a
         // picture as its shape before the holder's alpha can matter.
         Obj("door").SetInputRect({}).SetPicture("assets/wide");
         Wait();
         Obj("hall").SetAlpha(0);
       }},
      {"holder's fade", true,
       [this] {
         Obj("door").SetInputRect({}).SetPicture("assets/wide");
         Wait();
         Obj("hall").FadeTo(0, 0.05);
       }},
      {"crop", true,
       [this] {
         // Ends at 250, short of the pointer at 300, though the door itself stays in place.
         Obj("hall").SetCrop(Rect{0, 0, 250, 768});
       }},
      {"crop track", true,
       [this] {
         Obj("hall").Animate(Prop::kCrop, {{0, kLinear, Rect{0, 0, 1024, 768}},
                                           {0.05, kLinear, Rect{0, 0, 250, 768}}});
       }},
      {"layer", true,
       [this] {
         // Starts under the door and is given a frame there, so the later change of layer alone
         // takes the hover away.
         Area("cover", {300, 100}, "hall").SetLayer(-1);
         Wait();
         Obj("cover").SetLayer(1);
       }},
      {"detach", true, [this] { Obj("door").Detach(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Flights are cleared along with the scene, as one of the cases leaves a flight of the door
    // behind.
    engine().flights().Clear();
    engine().scene().Clear();
    heard_.clear();
    Group("hall");
    engine()
        .scene()
        .Create(Kind::kSprite, "door", {.pos = {c.starts_under ? 300.0 : 100.0, 100}})
        .AttachTo("hall")
        .SetInputRect(Rect::Centred({100, 100}));
    engine().scene().Create(Kind::kText, "sign", {.pos = {100, 100}}).AttachTo("hall");
    for (const char* name : {"door", "sign"}) Listen(name, Trigger::kEnter, "enter");
    Listen("door", Trigger::kLeave, "leave");
    pointer().Move({300, 100});
    Wait();
    // Drops the "enter" that a door starting under the pointer has just given; what follows must
    // come from the change.
    heard_.clear();
    c.make();
    // Several frames, because the tracks need 0.05 seconds to bring the door to the pointer or
    // take it away.
    for (int frame = 0; frame < 10; ++frame) Wait();
    if (c.starts_under) {
      EXPECT_THAT(heard_, testing::Contains("leave door"));
    } else {
      EXPECT_THAT(heard_, testing::Contains(testing::StartsWith("enter ")));
    }
  }
}

// A glow that pulses, or a tint, costs a resting pointer no second look.
TEST_F(PointerTest, OnlyChangesThatCanMoveAShapeCountAsRearranging) {
  Group("glow").SetAlpha(0.2);
  const uint64_t before = engine().scene().arrangement();
  // The fade stays above 0 throughout, and the place set is the one the object already has, so no
  // shape appears, vanishes or moves.
  Obj("glow").FadeTo(1, 0.05).SetColor({1, 0.5, 0}).SetBlend(Blend::kAdditive).SetPos({});
  for (int frame = 0; frame < 5; ++frame) Wait();
  EXPECT_EQ(engine().scene().arrangement(), before);
  // Reaching 0 does count, because a holder at that alpha hides the pictures it holds from the
  // pointer.
  Obj("glow").SetAlpha(0);
  EXPECT_GT(engine().scene().arrangement(), before);
}

TEST_F(PointerTest, FindsTheUncoveredStripOfAnObjectAndOnlyOnScreen) {
  Group("box");
  Area("label", {500, 500}, "box");
  Area("lid", {200, 200}, "box").On(Trigger::kPress, [] {});
  Area("outside", {2000, 200}).On(Trigger::kPress, [] {});
  // The box has no shape of its own, so the point lies on something it holds: the lid, which
  // listens for a press, and not the label, which does not.
  EXPECT_EQ(pointer().FindPointOn("box"), Vec2(200, 200));
  EXPECT_FALSE(pointer().FindPointOn("outside"));

  // Covers 153 to 253 and leaves a strip of the lid 3 units wide, from 150 to 153. The search must
  // find that strip, since the lid's centre is now covered.
  Area("cover", {203, 200});
  const auto targets = pointer().Targets();
  // The cover has no press handler and "outside" is off the screen, so neither is a target.
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0].name, "lid");
  EXPECT_EQ(pointer().ObjectAt(targets[0].pos), "lid");

  // Now exactly over the lid, with no strip left.
  Obj("cover").SetX(200);
  EXPECT_FALSE(pointer().FindPointOn("lid"));
  EXPECT_THAT(pointer().Targets(), IsEmpty());
}

TEST_F(PointerTest, ADropNeedsOverlapAndInputWithinTheScopeAlone) {
  Group("world").SetInput(false);
  Group("room", {}, "world");
  Group("other_room", {}, "world");
  Area("lock", {200, 200}, "room");
  Area("key", {280, 200});
  // The key covers 230 to 330 and the lock 150 to 250, so they share 20 units. The input of
  // "world" is off, but it lies above the scope and does not count; that of the room itself does,
  // as the next lines show.
  EXPECT_TRUE(pointer().IsDroppedOn("key", "lock", "room"));
  EXPECT_FALSE(pointer().IsDroppedOn("key", "lock", "other_room"));
  Obj("room").SetInput(false);
  EXPECT_FALSE(pointer().IsDroppedOn("key", "lock", "room"));
  Obj("room").SetInput(true);
  // The key now begins at 270, past the lock's end at 250.
  Obj("key").SetX(320);
  EXPECT_FALSE(pointer().IsDroppedOn("key", "lock", "room"));
}

// The key stands at (100, 100) in the field: the tray's 100 across plus its own 100 down. The
// tests press at (110, 100), 10 to the right of its centre, and a drag keeps that distance, so the
// key follows at the pointer's place less 10.
class DragTest : public PointerTest {
 protected:
  void SetUp() override {
    Group("tray", {100, 0});
    Group("hand", {0, 50}).SetLayer(5);
    Area("key", {0, 100}, "tray").SetDraggable(true);
    Listen("key", Trigger::kRelease, "release");
    Listen("key", Trigger::kDragStart, "start");
    Listen("key", Trigger::kDrop, "drop");
  }
  // Leaves the key at (400, 300).
  void DragKey() {
    PressAt({110, 100});
    pointer().Move({410, 300});
  }
};

// Whatever the press comes to, the object that showed its hover hears that the pointer has left it.
TEST_F(DragTest, APressThatEndsOffTheObjectDeliversItsLeave) {
  Area("floor", {600, 600});
  Listen("key", Trigger::kEnter, "enter");
  Listen("key", Trigger::kLeave, "leave");
  // The first round presses without a drag and the second drags the key along; both must end with
  // exactly one "leave".
  for (const bool draggable : {false, true}) {
    heard_.clear();
    Obj("key").SetDraggable(draggable);
    PressAt({110, 100});
    pointer().Move({600, 600});
    pointer().Release();
    Wait();
    EXPECT_EQ(heard_.back(), "leave key") << draggable;
    EXPECT_EQ(std::ranges::count(heard_, "leave key"), 1) << draggable;
    // Takes the pointer off everything, so the next round begins with a new hover over the key.
    pointer().Move({0, 0});
  }
}

TEST_F(DragTest, ASlightMoveIsAClickAndADragIsNone) {
  PressAt({110, 100});
  // A move of about two units does not start a drag yet, so the release counts as a click.
  pointer().Move({112, 101});
  pointer().Release();
  DragKey();
  // Back to where the press was. Once started, a drag stays one, so the release gives a drop and
  // no click.
  pointer().Move({110, 100});
  pointer().Release();
  EXPECT_THAT(heard_, ElementsAre("release key", "start key", "drop key"));
}

TEST_F(DragTest, SurvivesReparentingLossOfInputAndASecondPress) {
  // The key loses both its holder and its input just as the drag starts; the drag must go on
  // regardless.
  Obj("key").On(Trigger::kDragStart, [&] { Obj("key").AttachTo("hand").SetInput(false); });
  Vec2 dropped_at;
  Obj("key").On(Trigger::kDrop, [&] { dropped_at = Obj("key").AttachTo("tray").AbsolutePos(); });
  DragKey();
  pointer().Press();
  // The new holder moves while the pointer rests. The key must stay at the same place in the
  // field, so its place within the holder has to be worked out again.
  Obj("hand").SetX(70);
  Wait();
  EXPECT_EQ(pointer().dragged(), "key");
  EXPECT_EQ(Obj("key").AbsolutePos(), Vec2(400, 300));

  pointer().Release();
  EXPECT_EQ(dropped_at, Vec2(400, 300));
  // The handler changed the holder but set no place, so the key goes back to the one it had before
  // the drag.
  EXPECT_EQ(Obj("key").pos(), Vec2(0, 100));
  // Outside a drag, attaching keeps the place within the holder; during one, it keeps the place in
  // the field.
  EXPECT_EQ(Obj("key").AttachTo("hand").pos(), Vec2(0, 100));
}

TEST_F(DragTest, StaysWhereItsDropHandlerLeavesIt) {
  // Setting a place counts as a decision even if it is the place the key already has, and so does
  // starting a move. The tray stands at 100, hence 400 - 100 = 300 in the first two cases. A
  // deleted key must not be put back either.
  const std::pair<Callback, Vec2> cases[] = {
      {[&] { Obj("key").SetPos(Obj("key").pos()); }, {300, 300}},
      {[&] {
         Obj("key").MoveTo({0, 0}, 1);
       },
       {300, 300}},
      {[&] {
         Obj("key").SetPos({7, 7}).AttachTo("hand");
       },
       {7, 7}},
      {[&] { Obj("key").Delete(); }, {}},
  };
  for (const auto& [handler, pos] : cases) {
    // Undoes what the case before has left, including a move still running, so that DragKey finds
    // the key at (100, 100) again.
    Obj("key").StopAnimations().AttachTo("tray").SetPos({0, 100}).On(Trigger::kDrop, handler);
    DragKey();
    pointer().Release();
    EXPECT_EQ(Obj("key").pos(), pos);
    EXPECT_EQ(pointer().dragged(), "");
  }
}

TEST_F(DragTest, ADragHandlerCanSteerTheObject) {
  // Runs after the pointer has placed the key, so its y wins while x goes on following. A place
  // set this way also survives the release.
  Obj("key").On(Trigger::kDrag, [&] { Obj("key").SetY(100); });
  DragKey();
  Wait(0.1);
  EXPECT_EQ(Obj("key").AbsolutePos(), Vec2(400, 100));
  pointer().Release();
  EXPECT_EQ(Obj("key").AbsolutePos(), Vec2(400, 100));
}

TEST_F(DragTest, CodeStartsAndStopsADragAndTheReleaseIsThenNoClick) {
  Area("path", {500, 100}).On(Trigger::kPress, [&] { pointer().StartDrag("key"); });
  // Ends the drag from within the pointer's own move, and the key hears its drop there, before the
  // button is released.
  Area("edge", {600, 100}).On(Trigger::kDragEnter, [&] { pointer().StopDrag(); });
  Area("point", {500, 200});
  Listen("path", Trigger::kDragEnter, "onto");
  Listen("point", Trigger::kDragEnter, "onto");
  Listen("point", Trigger::kEnter, "enter");
  Listen("edge", Trigger::kRelease, "release");
  // Brings the key in front of the areas. It lies under the pointer for the whole drag and must be
  // passed over when looking for what the drag enters.
  Obj("tray").SetLayer(9);

  PressAt({500, 100});
  // The key was not under the pointer, so there is no distance to keep and its centre comes to the
  // pointer.
  EXPECT_EQ(Obj("key").AbsolutePos(), Vec2(500, 100));
  for (const Vec2 pos : {Vec2{500, 110}, {500, 200}, {500, 210}, {600, 100}}) pointer().Move(pos);
  pointer().Release();
  // The drag began on "path", so moving within it is no entry, and a second move on "point" is not
  // reported again. While dragging, "point" hears a drag's entry and no plain "enter". The release
  // over "edge" is no click, though the drag had ended before it.
  EXPECT_THAT(heard_, ElementsAre("start key", "onto point", "drop key"));
}

TEST_F(DragTest, ADragCanBeHandedOnToAnotherObject) {
  Group("handle");
  Listen("handle", Trigger::kDrop, "drop");
  // Takes the place of the fixture's listener for the same trigger, so no "start key" is heard.
  // The drag passes to "handle" before the key has gone anywhere, and the key stays at home and
  // hears no drop.
  Obj("key").On(Trigger::kDragStart, [&] { pointer().StartDrag("handle"); });
  DragKey();
  EXPECT_EQ(Obj("key").pos(), Vec2(0, 100));
  pointer().Release();
  EXPECT_THAT(heard_, ElementsAre("drop handle"));
}

TEST_F(DragTest, DeletingTheDraggedObjectEndsTheDragWithoutAClick) {
  // Lies right under the pointer at the end of the drag, so a release wrongly taken as a click
  // would be heard.
  Area("floor", {410, 300});
  Listen("floor", Trigger::kRelease, "release");
  // The key vanishes inside its own drag handler; the pointer must let go of it at once, and no
  // drop follows.
  Obj("key").On(Trigger::kDrag, [&] { Obj("key").Delete(); });
  DragKey();
  EXPECT_EQ(pointer().dragged(), "");
  pointer().Release();
  EXPECT_THAT(heard_, ElementsAre("start key"));
}

}  // namespace
}  // namespace wh
