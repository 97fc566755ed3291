// The test machine's own shortcuts must not change what a test sees.

#include "support/fake_platform.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>

#include "support/temp_folder.h"

namespace wh {
namespace {

TEST(ReadWholeFileTest, GivesEveryByteAndNothingForWhatIsNoFile) {
  const TempFolder folder;
  const std::string bytes("a\0b\r\n\xff", 6);
  EXPECT_EQ(ReadWholeFile(folder.Write("data.bin", bytes)), bytes);
  EXPECT_EQ(ReadWholeFile(folder.Write("empty", "")), "");
  EXPECT_EQ(ReadWholeFile(folder.PathOf("missing")), "");
  EXPECT_EQ(ReadWholeFile(folder.path()), "");
}

// A sound's file is checked once for as long as it stays the same. Each rewrite here keeps the
// size of the one before it, and is given a time of its own.
TEST(FakeMixerTest, ASoundFileIsCheckedAgainOnceItChanges) {
  const TempFolder folder;
  FakeMixer mixer;
  const auto play = [&] {
    return mixer.Play("bell", folder.PathOf("bell.wav"), SoundKind::kEffect, false, 0);
  };
  const auto start = std::filesystem::file_time_type::clock::now();
  struct Case {
    const char* content;
    bool plays;
  };
  int rewrites = 0;
  for (const Case& written :
       {Case{"broken", false}, Case{"a bell", true}, Case{"broken", false}, Case{"a bell", true}}) {
    SCOPED_TRACE(written.content);
    const std::string file = folder.Write("bell.wav", written.content);
    std::filesystem::last_write_time(file, start + std::chrono::seconds(++rewrites));
    EXPECT_EQ(play(), written.plays);
    EXPECT_EQ(play(), written.plays);
  }
  EXPECT_EQ(mixer.played.size(), 4u);
  // A file that is not there holds nothing broken.
  EXPECT_TRUE(mixer.Play("bell", folder.PathOf("missing.wav"), SoundKind::kEffect, false, 0));
}

}  // namespace
}  // namespace wh
