#include "levels/level3/mg_final/final_rules.h"

#include <gtest/gtest.h>

namespace wh {
namespace {

using level3::FinalRules;
using Point = FinalRules::Point;

TEST(FinalRulesTest, TheStartAndTheSolvedLayoutsHaveTheirShape) {
  EXPECT_EQ(FinalRules().ToLayout(),
            (Layout{{133, -80, -244},
                    {0, 1},
                    {0, {{225, 414}, {354, 231}, {560, 161}, {759, 471}}, {0, 0, 0, 0}},
                    {1, 0}}));
  EXPECT_EQ(FinalRules::Solved().ToLayout(),
            (Layout{{-180, 135, -35},
                    {3, 1},
                    {4, {{544, 411}, {544, 411}, {544, 411}, {544, 411}}, {1, 1, 1, 1}},
                    {4, 0}}));
  for (const FinalRules& rules : {FinalRules(), FinalRules::Solved()}) {
    const auto back = FinalRules::From(rules.ToLayout());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToLayout(), rules.ToLayout());
  }
}

TEST(FinalRulesTest, AMalformedLayoutIsRefused) {
  const Layout fireflies = {0, {{225, 414}, {354, 231}, {560, 161}, {759, 471}}, {0, 0, 0, 0}};
  for (const Layout& bad :
       {Layout{{133, -80, 300}, {0, 1}, fireflies, {1, 0}},
        Layout{{133, -80}, {0, 1}, fireflies, {1, 0}},
        Layout{{133, -80, -244}, {4, 1}, fireflies, {1, 0}},
        Layout{{133, -80, -244}, {0, 3}, fireflies, {1, 0}},
        Layout{{133, -80, -244}, {0, 1}, fireflies, {5, 0}},
        Layout{{133, -80, -244}, {0, 1}, fireflies, {0, 0}},
        Layout{{133, -80, -244}, {0, 1}, fireflies, {1, 2}},
        // Two caught, and one flag.
        Layout{{133, -80, -244},
               {0, 1},
               {2, {{225, 414}, {354, 231}, {544, 411}, {759, 471}}, {0, 0, 1, 0}},
               {3, 1}},
        Layout{{133, -80, -244},
               {0, 1},
               {0, {{225, 414}, {354, 231}, {560, 161}}, {0, 0, 0, 0}},
               {3, 1}},
        Layout{{133, -80, -244},
               {0, 1},
               {0, {{225, 414}, {354, 231}, {560, 161}, {759, 2000}}, {0, 0, 0, 0}},
               {3, 1}},
        Layout{{133, -80, -244}, {0, 1}, fireflies}, Layout{}}) {
    EXPECT_FALSE(FinalRules::From(bad));
  }
}

TEST(FinalRulesTest, LeversStopAtTheirTracksAndCountWithinTheirWindows) {
  EXPECT_EQ(FinalRules::OnTrack(1, 133 + 500), 163);
  EXPECT_EQ(FinalRules::OnTrack(2, -1000), -296);
  FinalRules rules;
  rules.levers = {-211, 101, 1};
  EXPECT_TRUE(rules.LeversInWindows());
  rules.levers = {-141, 169, -70};
  EXPECT_TRUE(rules.LeversInWindows());
  rules.levers = {-212, 135, -35};
  EXPECT_FALSE(rules.LeversInWindows());
  EXPECT_FALSE(FinalRules().LeversInWindows());
}

TEST(FinalRulesTest, TwoHitsFireAShotAndAMissStartsItAgain) {
  EXPECT_TRUE(FinalRules::IsHit(-30));
  EXPECT_TRUE(FinalRules::IsHit(30));
  EXPECT_FALSE(FinalRules::IsHit(31));
  FinalRules rules;
  EXPECT_EQ(rules.SweepTime(), 2.5);
  EXPECT_EQ(rules.Stop(0), FinalRules::Shot::kFirstBallHit);
  EXPECT_EQ(rules.ball, 2);
  EXPECT_EQ(rules.Stop(100), FinalRules::Shot::kMissed);
  EXPECT_EQ(rules.ball, 1);
  EXPECT_EQ(rules.shots, 0);
  rules.Stop(10);
  EXPECT_EQ(rules.Stop(-10), FinalRules::Shot::kFired);
  EXPECT_EQ(rules.shots, 1);
  EXPECT_EQ(rules.ball, 1);
  EXPECT_EQ(rules.SweepTime(), 2);
  EXPECT_EQ(FinalRules::FormDuring(3), 2);
}

TEST(FinalRulesTest, AFireflyFleesTheCursorWithinTheBox) {
  const struct {
    Point firefly;
    int cx, cy;
    Point after;
  } kCases[] = {
      // Right on it: pushed by the right-hand test and then by the one above.
      {{400, 300}, 400, 300, {390, 310}},
      {{400, 300}, 458, 300, {400, 300}},
      {{400, 300}, 400, 356, {400, 300}},
      // From the left and low: the push to the right brings the cursor above it, to its left.
      {{400, 300}, 360, 290, {410, 310}},
      // From the left and high: nothing further applies.
      {{400, 300}, 360, 350, {405, 295}},
      // From below on the right: pushed left and up, and again from below.
      {{400, 300}, 430, 320, {390, 290}},
      // Only from above, out on its right.
      {{400, 300}, 455, 260, {395, 305}},
      // Against the box's left side it stays there and still slides along it.
      {{196, 300}, 200, 300, {196, 310}},
      // The fourth starts beyond the box; any tick brings it inside.
      {{759, 471}, 0, 0, {757, 471}},
  };
  for (const auto& c : kCases) {
    const Point after = FinalRules::Flee(c.firefly, c.cx, c.cy);
    EXPECT_EQ(after, c.after) << c.firefly.x << "," << c.firefly.y << " cursor " << c.cx << ","
                              << c.cy << " gave " << after.x << "," << after.y;
  }
}

TEST(FinalRulesTest, TheJarCatchesWithinFortyAndOnlyOnce) {
  EXPECT_TRUE(FinalRules::InJar({584, 451}));
  EXPECT_TRUE(FinalRules::InJar({504, 371}));
  EXPECT_FALSE(FinalRules::InJar({585, 411}));
  FinalRules rules;
  rules.fireflies[0] = {580, 420};
  rules.fireflies[2] = {510, 380};
  EXPECT_EQ(rules.Catch(), (std::vector<int>{1, 3}));
  EXPECT_EQ(rules.caught, 2);
  EXPECT_EQ(rules.fireflies[0], FinalRules::kJar);
  EXPECT_TRUE(rules.Catch().empty());
  EXPECT_TRUE(FinalRules::From(rules.ToLayout()));
  rules.FreeFireflies();
  EXPECT_EQ(rules.ToLayout(), FinalRules().ToLayout());
}

}  // namespace
}  // namespace wh
