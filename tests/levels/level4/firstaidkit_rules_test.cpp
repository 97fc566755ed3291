/*
 * Checks the sliding lock's rules as plain calculations, with no level running. A layout lists
 * nine slots row by row from the top left, with 0 for an empty slot and 1 to 5 for the parts. Laid
 * builds a position from such a list and Reach asks how far the part in one slot may travel; the
 * last tests turn positions into slots.
 */
#include "levels/level4/items/firstaidkit_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace wh {
namespace {

using Rules = level4::FirstAidKitRules;
using Bounds = Rules::Bounds;

constexpr Vec2 kStill{0, 0};

// A list that From refuses has no value, so the test stops here instead of going on with another
// layout.
Rules Laid(const std::vector<int>& slots) { return Rules::From(Layout(slots)).value(); }

// The slots that a part in `slot` can reach, from the centre of each end of its ranges.
Bounds Reach(const Rules& rules, int slot, Vec2 at = kStill, Vec2 last = kStill) {
  return rules.RecalculateRestrictions(slot, at, last);
}

TEST(FirstAidKitRulesTest, TheStartAndTheSolvedLayoutsAreTheListsOfTheLock) {
  EXPECT_EQ(Rules().ToLayout(), Layout(std::vector<int>{0, 1, 0, 4, 3, 5, 0, 2, 0}));
  EXPECT_EQ(Rules::Solved().ToLayout(), Layout(std::vector<int>{0, 4, 0, 1, 2, 3, 0, 5, 0}));
  EXPECT_FALSE(Rules().IsSolved());
  EXPECT_TRUE(Rules::Solved().IsSolved());
  // The right shape with other numbers is not the cross.
  EXPECT_FALSE(Laid({0, 5, 0, 1, 2, 3, 0, 4, 0}).IsSolved());
  // Part 4 sits in the corner, slot 1, instead of slot 2; the other four are in place.
  EXPECT_FALSE(Laid({4, 0, 0, 1, 2, 3, 0, 5, 0}).IsSolved());
}

TEST(FirstAidKitRulesTest, AMalformedLayoutIsRefusedAndAnUnusualOneLoads) {
  const Layout malformed[] = {
      Layout(),
      Layout(std::vector<int>{0, 1, 0, 4, 3, 5, 0, 2}),
      Layout(std::vector<int>{0, 1, 0, 4, 3, 5, 0, 2, 0, 0}),
      Layout(std::vector<int>{0, 1, 1, 4, 3, 5, 0, 2, 0}),
      Layout(std::vector<int>{0, 1, 6, 4, 3, 5, 0, 2, 0}),
      Layout(std::vector<int>{0, 1, -1, 4, 3, 5, 0, 2, 0}),
      Layout{Layout(std::vector<int>{0, 1, 0, 4, 3, 5, 0, 2, 0})},
      Layout(3),
  };
  for (const Layout& layout : malformed) EXPECT_FALSE(Rules::From(layout));
  // No cross, but each part is there once, which is all that loading asks.
  const std::vector<int> corner = {1, 2, 3, 4, 5, 0, 0, 0, 0};
  EXPECT_EQ(Laid(corner).ToLayout(), Layout(corner));
}

TEST(FirstAidKitRulesTest, FromTheStartOnlyTheArmsMoveAndOneSlotOnly) {
  const Rules start;
  // Centres lie 82 apart on both axes. Bounds reads lowest x, highest x, lowest y, highest y, so a
  // part that cannot leave its row has its y twice.
  const double left = 63, middle = 145, right = 227, top = -109, centre = -27, bottom = 55;
  // Part 1 (slot 2) and part 2 (slot 8) go left or right; 4 (slot 4) and 5 (slot 6) up or down.
  EXPECT_EQ(Reach(start, 2), (Bounds{left, right, top, top}));
  EXPECT_EQ(Reach(start, 8), (Bounds{left, right, bottom, bottom}));
  EXPECT_EQ(Reach(start, 4), (Bounds{left, left, top, bottom}));
  EXPECT_EQ(Reach(start, 6), (Bounds{right, right, top, bottom}));
  // The middle one is boxed in.
  EXPECT_EQ(Reach(start, 5), (Bounds{middle, middle, centre, centre}));
}

TEST(FirstAidKitRulesTest, APartGoesTwoSlotsOnlyThroughTwoEmptyOnes) {
  const double left = 63, right = 227, top = -109, bottom = 55;
  EXPECT_EQ(Reach(Laid({1, 0, 0, 2, 3, 4, 5, 0, 0}), 1), (Bounds{left, right, top, top}));
  EXPECT_EQ(Reach(Laid({1, 0, 2, 3, 0, 4, 5, 0, 0}), 1).x_high, 145);
  EXPECT_EQ(Reach(Laid({0, 0, 1, 2, 3, 4, 5, 0, 0}), 3).x_low, left);
  EXPECT_EQ(Reach(Laid({2, 0, 1, 3, 0, 4, 5, 0, 0}), 3).x_low, 145);
  // Upwards from the bottom left corner, chosen by a pointer that moves up.
  const Vec2 up = {0, -10};
  EXPECT_EQ(Reach(Laid({0, 3, 4, 0, 1, 2, 5, 0, 0}), 7, up), (Bounds{left, left, top, bottom}));
  EXPECT_EQ(Reach(Laid({2, 3, 4, 0, 1, 0, 5, 0, 0}), 7, up), (Bounds{left, left, -27, bottom}));
  // Slot 4 is taken, so the upward pointer has no free line to choose and the part keeps its way
  // right, through slots 8 and 9.
  EXPECT_EQ(Reach(Laid({2, 3, 4, 1, 0, 0, 5, 0, 0}), 7, up), (Bounds{left, right, bottom, bottom}));
}

TEST(FirstAidKitRulesTest, APartFreeBothWaysTakesTheAxisThePointerMovesAlong) {
  // Part 1 in the top left corner, free to the right and downwards.
  const Rules rules = Laid({1, 0, 2, 0, 3, 4, 5, 0, 0});
  // Only the movement since `last` counts: 2 across and 10 down picks the column, while an even 5
  // and 5, or no movement, picks the row.
  const Vec2 corner = Rules::Centre(1);
  EXPECT_EQ(Reach(rules, 1), (Bounds{63, 145, -109, -109}));
  EXPECT_EQ(Reach(rules, 1, {corner.x + 2, corner.y + 10}, corner), (Bounds{63, 63, -109, -27}));
  EXPECT_EQ(Reach(rules, 1, {corner.x + 10, corner.y + 2}, corner), (Bounds{63, 145, -109, -109}));
  EXPECT_EQ(Reach(rules, 1, {corner.x + 5, corner.y + 5}, corner), (Bounds{63, 145, -109, -109}));
}

TEST(FirstAidKitRulesTest, TheDropGoesToTheNearestSlotAndATieToTheLowerOne) {
  // The midpoint between two centres is 41 away: at 40 slot 1 is nearer, at 42 slot 2. A point far
  // outside the grid still gets a slot.
  EXPECT_EQ(Rules::GetDropPlace({63 + 40, -109}), 1);
  EXPECT_EQ(Rules::GetDropPlace({63 + 42, -109}), 2);
  EXPECT_EQ(Rules::GetDropPlace({63 + 41, -109}), 1);
  EXPECT_EQ(Rules::GetDropPlace({227, -27 + 41}), 6);
  EXPECT_EQ(Rules::GetDropPlace({500, 500}), 9);
}

TEST(FirstAidKitRulesTest, ACarriedPartTakesAnEmptySlotItsCentreReaches) {
  const Rules start;
  // The tolerance holds for each axis by itself: 5 off on both is accepted, though that is about 7
  // in a straight line, and 6 off on one is not. 0 means no slot is reached.
  EXPECT_EQ(start.SlotReachedBy(1, {63 + 5, -109 - 5}), 1);
  EXPECT_EQ(start.SlotReachedBy(1, {63 + 6, -109}), 0);
  // Slot 2 holds part 1 itself, and a part's own slot counts as free to it.
  EXPECT_EQ(start.SlotReachedBy(1, {145, -109}), 2);
  // Another part's slot is never taken.
  EXPECT_EQ(start.SlotReachedBy(1, {63, -27}), 0);
  Rules moved = start;
  // Put also empties the slot the part came from, so part 1 is not left in slot 2 as well.
  moved.Put(1, 1);
  EXPECT_EQ(moved.ToLayout(), Layout(std::vector<int>{1, 0, 0, 4, 3, 5, 0, 2, 0}));
}

}  // namespace
}  // namespace wh
