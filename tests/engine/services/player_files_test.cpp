/*
 * Checks the copies of pictures, sounds and screensavers that a player can save to the documents
 * folder. A caller names an asset without its extension and gives a bare name for the copy; the
 * extension comes from the file that the asset resolves to. A screensaver is given by its full
 * path and keeps its file name.
 */
#include "engine/services/player_files.h"

#include <gmock/gmock.h>

#include "engine/services/config.h"
#include "support/engine_test.h"

namespace wh {
namespace {

using testing::ElementsAre;

class PlayerFilesTest : public EngineTest {
 protected:
  PlayerFilesTest() {
    WriteAsset("assets/wall.jpg", "pixels");
    WritePicture("assets/sketch", {40, 30});
    // The pattern sends assets/track to the cue assets/theme, so the saved copy holds theme.wav
    // and ends in .wav.
    WriteAsset("assets/sounds.xml",
               R"(<sounds><sound match="*track" cue="assets/theme"/></sounds>)");
    WriteAsset("assets/theme.wav", "samples");
    WriteAsset("assets/extra/stars.scr", "program");
  }

  PlayerFiles& files() { return engine().player_files(); }
};

TEST_F(PlayerFilesTest, CopiesKeepTheExtensionOfTheirSource) {
  EXPECT_TRUE(files().SavePicture("assets/wall", "wall_1"));
  EXPECT_TRUE(files().SavePicture("assets/sketch", "concept_1"));
  EXPECT_TRUE(files().SaveSound("assets/track", "track_1"));
  EXPECT_TRUE(files().InstallScreensaver("assets/extra/stars.scr"));
  EXPECT_THAT(documents_.Files(), ElementsAre("Wickhollow/concept_1.svg", "Wickhollow/stars.scr",
                                              "Wickhollow/track_1.wav", "Wickhollow/wall_1.jpg"));
  EXPECT_EQ(documents_.Read("Wickhollow/wall_1.jpg"), "pixels");
  EXPECT_THAT(documents_.Read("Wickhollow/concept_1.svg"), testing::HasSubstr("<svg"));
}

TEST_F(PlayerFilesTest, AFailureIsNeverReportedAsSuccess) {
  // A name has to be a plain file name: empty, with either kind of slash, or with a leading dot it
  // is refused.
  for (const char* name : {"", "../wall", "a/b", "a\\b", ".hidden"}) {
    EXPECT_FALSE(files().SavePicture("assets/wall", name)) << name;
  }
  EXPECT_FALSE(files().SavePicture("assets/missing", "wall"));
  EXPECT_FALSE(files().SaveSound("assets/missing", "track"));
  EXPECT_FALSE(files().InstallScreensaver("assets/missing.scr"));
  // The documents folder is now the path of an ordinary file, under which no folder can be made.
  engine().config().Set("documents_folder", data_.Write("a_file", ""));
  EXPECT_FALSE(files().SavePicture("assets/wall", "wall"));
  EXPECT_THAT(documents_.Files(), testing::IsEmpty());
}

}  // namespace
}  // namespace wh
