/*
 * Checks how scene objects form a tree: the order of siblings, poses passed from parent to child,
 * and what detaching, deleting, replacing and cloning do to a subtree. Objects are reached by name
 * through handles whose setters return a handle, so calls chain. Handlers leave notes in calls_,
 * which the tests compare at the end.
 */
#include <numbers>

#include "engine/scene/node.h"
#include "engine/scene/scene_fixture.h"

namespace wh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kQuarterTurn = std::numbers::pi / 2;

using TreeTest = SceneFixture;

TEST_F(TreeTest, SiblingsGoByLayerAndTiesByOrderOfAttaching) {
  Box("a", {.layer = 1});
  Box("b");
  Box("c");
  EXPECT_THAT(Obj(kLevelRoot).children(), ElementsAre("b", "c", "a"));
  // The order of attaching outlives a change of layer: back in layer 0, a stands before b and c.
  // Attaching b again, even to the same parent, puts it last among equals.
  Obj("a").SetLayer(0);
  EXPECT_THAT(Obj(kLevelRoot).children(), ElementsAre("a", "b", "c"));
  Obj("b").AttachTo(kLevelRoot);
  EXPECT_THAT(Obj(kLevelRoot).children(), ElementsAre("a", "c", "b"));
}

TEST_F(TreeTest, PosePassesDownAndAttachingKeepsLocalValues) {
  Box("arm", {.pos = {100, 100}, .scale = {2, 2}, .angle = kQuarterTurn});
  const Object hand = Box("hand", {.pos = {10, 0}}).AttachTo("arm");
  // The hand's (10, 0) is doubled to (20, 0) and turned to (0, -20), which gives (100, 80).
  // Backwards, (120, 100) is an offset of (20, 0) and becomes the local (0, 10).
  EXPECT_THAT(hand.AbsolutePos(), IsAt(100, 80));
  EXPECT_THAT(hand.AbsoluteScale(), IsAt(2, 2));
  EXPECT_THAT(hand.SetAbsolutePos({120, 100}).pos(), IsAt(0, 10));
}

TEST_F(TreeTest, AHeldObjectStaysInPlaceWhenAttached) {
  Box("tray", {.pos = {100, 100}});
  const Object piece = Box("piece", {.pos = {10, 20}});
  scene().Find("piece")->held = true;
  // Without held, the unchanged local (10, 20) would put the piece at (110, 120).
  EXPECT_THAT(piece.AttachTo("tray").AbsolutePos(), IsAt(10, 20));
  EXPECT_THAT(piece.Detach().AttachTo(kLevelRoot).AbsolutePos(), IsAt(10, 20));
}

TEST_F(TreeTest, RefusesCycles) {
  Box("outer");
  Box("inner", {}, "outer");
  EXPECT_EQ(Obj("outer").AttachTo("inner").AttachTo("outer").parent(), kLevelRoot);
}

TEST_F(TreeTest, DetachKeepsTheSubtreeAndDeleteTakesIt) {
  Box("outer");
  const Object inner = Box("inner", {}, "outer");
  EXPECT_TRUE(inner.TakesInput());
  Obj("outer").Detach();
  EXPECT_TRUE(inner.Exists());
  EXPECT_FALSE(inner.TakesInput());
  Obj("outer").Delete();
  EXPECT_FALSE(inner.Exists());
  EXPECT_FALSE(inner.SetVisible(true).visible());
}

TEST_F(TreeTest, CreatingANameAgainReplacesTheObjectAndItsRunningParts) {
  Box("box").FadeTo(0, 0.1, kLinear, Note("faded"));
  Box("child", {}, "box");
  Box("box");
  // The fade of 0.1 s would have ended by now, with its note left and alpha at 0.
  Wait(1);
  EXPECT_FALSE(Obj("child"));
  EXPECT_EQ(Obj("box").alpha(), 1);
  EXPECT_THAT(calls_, IsEmpty());
}

TEST_F(TreeTest, RecordsOnlyWritesToNamesThatNeverExistedInThisLevel) {
  Box("gone").Delete();
  Obj("gone").SetAlpha(0).Delete();
  Obj("only_read").alpha();
  Obj("optional").IfPresent().SetAlpha(0).StartTimer(1, {}).Delete();
  Obj("").SetAlpha(0);
  EXPECT_THAT(UnknownNamesSeen(), IsEmpty());

  Obj("misspelt").FadeTo(0, 1);
  Add(Kind::kText, "label").AttachTo("no_parent").SetText("no_string").SetClip("no_clip");
  scene().Clear();
  // After Clear the name gone counts as one that never existed, so this write is recorded.
  Obj("gone").Delete();
  EXPECT_THAT(UnknownNamesSeen(),
              ElementsAre("gone", "label:no_clip", "misspelt", "no_parent", "no_string"));
}

TEST_F(TreeTest, SnapshotsAndClonesCarryHandlersButNoChildren) {
  const Object first = Box("first", {.pos = {1, 2}}).On(Trigger::kPress, Note("pressed"));
  Box("child", {}, "first");
  Box("second");
  const Properties saved = *first.Snapshot();
  first.SetPos({}).SetLayer(5).On(Trigger::kPress, {});
  EXPECT_THAT(Obj(kLevelRoot).children(), ElementsAre("second", "first"));

  // Restore brings back layer 0, and so the place before second, as well as the press handler
  // cleared above.
  const Object copy = first.Restore(saved).Clone("copy");
  EXPECT_THAT(Obj(kLevelRoot).children(), ElementsAre("first", "second"));
  EXPECT_THAT(copy.pos(), IsAt(1, 2));
  EXPECT_THAT(copy.children(), IsEmpty());
  EXPECT_EQ(copy.parent(), "");
  wh::Run(copy.handler(Trigger::kPress));
  EXPECT_THAT(calls_, ElementsAre("pressed"));
}

TEST_F(TreeTest, DrawnSizeFollowsEveryChangeAtOnce) {
  WritePicture("assets/small", {10, 20});
  WritePicture("assets/large", {30, 40});
  const Object sprite = Add(Kind::kSprite, "sprite", {.picture = "assets/small"});
  EXPECT_THAT(sprite.DrawnSize(), IsAt(10, 20));
  EXPECT_THAT(sprite.SetPicture("assets/large").DrawnSize(), IsAt(30, 40));

  const Object label = scene().Create(Kind::kText, "label").SetFontSize(20);
  EXPECT_THAT(label.SetLiteral("ab cd").DrawnSize(), IsAt(50, 20));
  // The sizes fit characters 10 wide at both font sizes and lines as high as the font: two lines
  // of two characters make 20 by 40.
  EXPECT_THAT(label.SetWrap(30).DrawnSize(), IsAt(20, 40));
  EXPECT_THAT(label.SetFontSize(10).DrawnSize(), IsAt(20, 20));
}

TEST_F(TreeTest, OverlapIsGeometryAlone) {
  const Rect square = Rect::Centred({100, 100});
  Box("holder", {.input = false, .visible = false});
  Box("still", {.input_rect = square}, "holder");
  const Object moved = Box("moved", {.input_rect = square});
  // At (100, 0) the edges of the two squares only touch, which is no overlap. Turned by 45
  // degrees, a corner reaches 70.7 from the centre, so at 115 < 50 + 70.7 they meet. At (95, 95)
  // the bounding boxes overlap, but the centres are 134.4 apart on the diagonal, more than 120.7.
  const struct {
    Vec2 pos;
    double angle;
    bool overlaps;
  } cases[] = {{{99, 99}, 0, true},
               {{100, 0}, 0, false},
               {{115, 0}, kQuarterTurn / 2, true},
               {{95, 95}, kQuarterTurn / 2, false}};
  for (const auto& [pos, angle, overlaps] : cases) {
    EXPECT_EQ(moved.SetPos(pos).SetAngle(angle).Overlaps("holder"), overlaps) << pos.x;
  }
}

}  // namespace
}  // namespace wh
