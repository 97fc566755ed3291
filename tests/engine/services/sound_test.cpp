/*
 * Plays sounds by path and checks which files reach the mixer. A file at the path itself comes
 * first, then the first rule of sounds.xml whose pattern fits. Names that lead to no file are
 * collected as unknown.
 */
#include "engine/services/sound.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace wh {
namespace {

using testing::ElementsAre;
using SoundTest = EngineTest;

TEST_F(SoundTest, ARealFileWinsThenTheFirstMatchingRule) {
  WriteAsset("assets/sounds.xml", R"(<sounds>
    <sound match="*_voc" cue=""/>
    <sound match="*take*" cue="assets/audio/take"/>
    <sound match="*lost" cue="assets/audio/misspelt"/>
  </sounds>)");
  WriteAsset("assets/audio/take.wav", "cue");
  WriteAsset("assets/take_real.ogg", "real");
  // take_voc fits the first two rules, and the first one decides, so it is neither played nor
  // reported. For lost the report names the rule's cue, and for odd, which no rule fits, the path
  // itself.
  for (const char* path : {"assets/take_real", "assets/take_key", "assets/take_voc", "assets/lost",
                           "assets/odd", ""}) {
    engine().sound().Play(path, SoundKind::kEffect);
  }

  std::vector<std::string> played;
  for (const auto& sound : fake_.mixer.played) {
    played.push_back(sound.id + " " + ReadWholeFile(sound.file));
  }
  EXPECT_THAT(played, ElementsAre("assets/take_real real", "assets/take_key cue"));
  EXPECT_THAT(UnknownNamesSeen(), ElementsAre("assets/audio/misspelt", "assets/odd"));
}

TEST_F(SoundTest, ABrokenFileIsLoggedOnce) {
  WriteAsset("assets/bell.mp3", "broken");
  engine().sound().Play("assets/bell", SoundKind::kEffect);
  engine().sound().Play("assets/bell", SoundKind::kEffect);
  // Two plays leave one line in the log, so a sound that repeats cannot flood it.
  EXPECT_EQ(CountLogged("bell.mp3"), 1);
}

}  // namespace
}  // namespace wh
