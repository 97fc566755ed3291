/*
 * Checks the rules of the doll puzzle as plain functions, without a running level: where a drop
 * counts, how long a part takes to fly back, how far phones raise the drop point, and how a saved
 * layout is read. Parts are numbered from 1, while the tables and layouts are indexed from 0.
 */
#include <gtest/gtest.h>

#include "levels/level3/ho_innightmare/doll_rules.h"

namespace wh {
namespace {

using namespace level3::doll;

TEST(DollRulesTest, ADropHitsOnlyItsOwnPlaceWithinSixtyUnits) {
  const Vec2 place = kPicPos[3].on_doll;  // part 4 at 488 314
  EXPECT_TRUE(CheckHit(4, place));
  // 36 and 48 make a distance of exactly 60, which still counts; 48.5 makes about 60.4 and misses.
  EXPECT_TRUE(CheckHit(4, {place.x + 36, place.y + 48}));  // exactly 60
  EXPECT_FALSE(CheckHit(4, {place.x + 36, place.y + 48.5}));
  // Another part's place is no place for it.
  EXPECT_FALSE(CheckHit(1, kPicPos[7].on_doll));
  EXPECT_FALSE(CheckHit(13, place));
}

TEST(DollRulesTest, APartFliesBackAtTwoThousandthsOfASecondAUnitAndHalfASecondAtMost) {
  EXPECT_DOUBLE_EQ(ReturnTime(100), 0.2);
  // 300 units would take 0.6 seconds, so the cap applies.
  EXPECT_DOUBLE_EQ(ReturnTime(300), 0.5);
  EXPECT_DOUBLE_EQ(ReturnTime(0), 0);
}

TEST(DollRulesTest, PhonesTestTheDropAboveTheFinger) {
  const Vec2 cursor = {400, 300};
  EXPECT_EQ(RaisedDrop(cursor, PlatformName::kAndroid, false), (Vec2{400, 200}));
  EXPECT_EQ(RaisedDrop(cursor, PlatformName::kIos, false), (Vec2{400, 225}));
  EXPECT_EQ(RaisedDrop(cursor, PlatformName::kIos, true), (Vec2{400, 250}));
  EXPECT_EQ(RaisedDrop(cursor, PlatformName::kPc, true), cursor);
  EXPECT_EQ(RaisedDrop(cursor, PlatformName::kMac, false), cursor);
}

TEST(DollRulesTest, ADamagedLayoutGivesTheStartAndTheHintTakesTheLowestLoosePart) {
  std::vector<int> placed(kParts, 0);
  placed[0] = 1;
  placed[2] = 3;
  const DollState state = ReadState(placed);
  EXPECT_EQ(state, placed);
  EXPECT_EQ(FirstLoose(state), 2);
  EXPECT_TRUE(IsOnDoll(state, 3));

  std::vector<int> wrong = placed;
  // Index 4 belongs to part 5, so a 7 there throws away the whole layout, parts 1 and 3 included.
  wrong[4] = 7;
  EXPECT_EQ(ReadState(wrong), StartState());
  EXPECT_EQ(ReadState(std::vector<int>(11, 0)), StartState());
  EXPECT_EQ(ReadState(std::nullopt), StartState());

  std::vector<int> whole(kParts);
  for (int part = 1; part <= kParts; ++part) whole[part - 1] = part;
  // With no part loose the answer is 0, which is no part's number.
  EXPECT_EQ(FirstLoose(ReadState(whole)), 0);
}

}  // namespace
}  // namespace wh
