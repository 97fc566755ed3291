#include "desktop/typesetter.h"

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace wh {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr char kBookFace[] = "opentype/ebgaramond/EBGaramond12-Regular.otf";
constexpr char kItalicFace[] = "opentype/ebgaramond/EBGaramond12-Italic.otf";
constexpr char kNoFont[] = "this is no font";

// The player is told which file to mend, not that a font is missing when its file is there.
TEST(TypesetterTest, ADamagedBookFaceIsNamedByItsPath) {
  const TempFolder fonts;
  const std::string damaged = fonts.Write(kBookFace, kNoFont);
  EXPECT_THAT([&] { Typesetter typesetter({.roots = {fonts.path()}}); },
              ThrowsMessage<std::runtime_error>(
                  AllOf(HasSubstr(damaged), HasSubstr("damaged"), Not(HasSubstr("missing")))));
}

TEST(TypesetterTest, AMissingBookFaceNamesItsPackage) {
  const TempFolder fonts;
  EXPECT_THAT([&] { Typesetter typesetter({.roots = {fonts.path()}}); },
              ThrowsMessage<std::runtime_error>(HasSubstr("fonts-ebgaramond")));
}

// Italic text falls back to the book face, and the log names the file that could not be read.
TEST(TypesetterTest, ADamagedItalicFaceFallsBackAndSaysSo) {
  const TempFolder fonts;
  const std::string damaged = fonts.Write(kItalicFace, kNoFont);
  std::vector<std::string> log;
  Typesetter typesetter({.roots = {fonts.path(), "/usr/share/fonts"},
                         .log = [&](std::string_view line) { log.emplace_back(line); }});
  EXPECT_GT(typesetter.Width("Night", {.face = Face::kItalic, .size = 20}), 0);
  typesetter.Width("Day", {.face = Face::kItalic, .size = 20});
  EXPECT_THAT(log, ElementsAre(AllOf(HasSubstr(damaged), HasSubstr("damaged"))));
}

}  // namespace
}  // namespace wh
