#include <string>

#include "game/core/application.h"
#include "game/core/level.h"
#include "levels/level3/level3_test.h"

namespace wh {
namespace {

class Level3StartTest : public Level3Test {};

// The chapter loads its twelve rooms and its whole story, and the camp is where it begins.
TEST_F(Level3StartTest, AFreshChapterBeginsAtTheCamp) {
  StartIn("rm_evacuationcamp");
  EXPECT_EQ(status().level, "level3");
  EXPECT_EQ(status().room, "rm_evacuationcamp");
  const ChapterTables& game = level().game;
  EXPECT_EQ(game.progress_names.size(), 183u);
  EXPECT_EQ(game.room_names.size() + game.planned_rooms.size(), 12u);
  EXPECT_EQ(game.map_rooms.size(), 6u);
  for (const char* room : {"rm_insidetent", "rm_outsideterminal", "rm_terminal",
                           "rm_outsideinstitute", "rm_underdome"}) {
    EXPECT_FALSE(game.map_rooms.at(room).opened) << room;
  }
}

// A game saved where the chapter goes on in a later build is kept, and the menu says so.
TEST_F(Level3StartTest, AGameSavedInALocationStillToComeEndsInTheMenu) {
  SkipTo("opn_terminal");
  StartIn("rm_terminal");
  EXPECT_EQ(status().level, "menu");
  EXPECT_EQ(app().unavailable_level(), "level3");
  EXPECT_EQ(Stored().played().common.currentroom, "rm_terminal");
}

}  // namespace
}  // namespace wh
