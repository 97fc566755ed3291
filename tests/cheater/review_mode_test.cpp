/*
 * Drives the review mode with keys and scripted mouse commands in a running chapter, then reads
 * the scene and the log to see what it left. Each test starts with the review already open, since
 * the set-up presses F12 once the chapter has started. Marks and their note plates are found by
 * number, so the tests also pin down how numbers are given out.
 */
#include <filesystem>
#include <fstream>

#include "cheater/panel_test.h"
#include "engine/input/keyboard.h"
#include "game/core/level_loader.h"

namespace wh {
namespace {

class ReviewModeTest : public PanelTest {
 protected:
  void SetUp() override {
    StartChapter();
    Key(key::kF12);
  }
  Object Mark(int number) { return Obj(Name("spr_cheater_review_field_mark_{}", number)); }
  Object Plate(int number) { return Obj(Name("spr_cheater_review_field_back_{}", number)); }
};

TEST_F(ReviewModeTest, FreezesTheGameUntilTheScreenshotIsSaved) {
  EXPECT_TRUE(level().scene.level_paused());
  EXPECT_FALSE(CanClick("spr_yard_key"));
  Key('Q');
  EXPECT_EQ(DoneCount(), 0);

  Do("click 300 300\ntype unfinished");
  // The note is still being typed here, so saving has to close the open field as well as let the
  // level run on.
  Key(key::kPause);
  EXPECT_TRUE(Logged("the review is saved as"));
  EXPECT_FALSE(Mark(1));
  EXPECT_FALSE(level().scene.level_paused());
  EXPECT_TRUE(CanClick("spr_yard_key"));
}

TEST_F(ReviewModeTest, AFailedScreenshotEndsItToo) {
  std::filesystem::remove_all(data_.path());
  std::ofstream(data_.path()) << "a file in the folder's place";
  Key(key::kF12);
  EXPECT_TRUE(Logged("the review could not be saved"));
  EXPECT_TRUE(CanClick("spr_yard_key"));
}

TEST_F(ReviewModeTest, ALevelSwitchLeavesNothingOfIt) {
  Do("click 300 300\ntype note\nkey 13");
  level().loader.LevelSwitch(kFixtureLevel);
  Settle();
  EXPECT_FALSE(Obj("obj_cheater_review_field"));
  EXPECT_TRUE(CanClick("spr_yard_key"));
}

TEST_F(ReviewModeTest, AnEmptyNoteTakesItsMarkAwayButUsesUpItsNumber) {
  Do("click 512 200\nclick 100 500");
  // A plate stands 186 to one side of its mark: 512 + 186 = 698 here, and 600 - 186 = 414 for the
  // mark further right.
  EXPECT_EQ(Plate(1).pos(), Vec2(698, 200));
  EXPECT_FALSE(Mark(2));
  Do("key 13\nclick 600 400");
  EXPECT_FALSE(Mark(1));
  EXPECT_EQ(Plate(2).pos(), Vec2(414, 400));
}

TEST_F(ReviewModeTest, MarksAndNotesCanBeDraggedAndMarksResized) {
  Do("click 300 300\ntype This gate is hard to see against the wall\nkey 13\nkey 187");
  // Only size keys sent while the mark is held count: two steps up and one down leave 1.1.
  Do("move 300 300\npress\nmove 200 250\nkey 187\nkey 107\nkey 189\nmove 200 200\nrelease");
  Drag("486 300", "200 500");
  Shot("cheater_review");
  EXPECT_EQ(Mark(1).pos(), Vec2(200, 200));
  EXPECT_DOUBLE_EQ(Mark(1).scale().x, 1.1);
  EXPECT_EQ(Obj("txt_cheater_review_field_text_1").pos(), Vec2(200, 500));

  const auto link = Obj("grd_cheater_review_field_link_1").Snapshot()->vertices;
  // The link is 18 wide around x = 200 and starts at the mark's lower edge, 200 + 35.2 = 235.2.
  EXPECT_NEAR(link[0].x, 209, 0.1);
  EXPECT_NEAR(link[0].y, 200 + 32 * 1.1, 0.1);
  EXPECT_NEAR(link[3].x, 191, 0.1);
  EXPECT_NEAR(link[3].y, 500 - 32 * Plate(1).scale().y, 0.1);
}

}  // namespace
}  // namespace wh
