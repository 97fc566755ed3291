#include "levels/extras_replay.h"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "levels/chapter_test.h"
#include "levels/chapters.h"

namespace wh {
namespace {

struct Replayed {
  const TestedChapter* chapter;
  const ReplayLook* look;
};

void PrintTo(const Replayed& replayed, std::ostream* out) {
  *out << replayed.chapter->name << " " << replayed.look->room;
}

// Every scene and game that a tested chapter names for replaying.
std::vector<Replayed> AllReplays() {
  std::vector<Replayed> all;
  for (const TestedChapter& chapter : TestedChapters()) {
    for (const ReplayLook& look : chapter.replays) all.push_back({&chapter, &look});
  }
  return all;
}

// The chapter of the parameter, which must be known before the chapter's test is made.
class ChapterOfParam : public testing::WithParamInterface<Replayed>, public ChapterTest {
 protected:
  ChapterOfParam() : ChapterTest(GetParam().chapter->name, GetParam().chapter->fill_story_order) {}
};

class ReplayLooksNewTest : public ExtrasReplayTest<ChapterOfParam> {
 protected:
  ReplayLooksNewTest() : ExtrasReplayTest({}) { start_room_ = GetParam().chapter->menu_room; }

  // A line for each named object of the room on screen. What idles or glows is left out.
  std::set<std::string> Look() {
    Do("move 0 0\nwait 5\nsettle");
    std::set<std::string> lines;
    Describe(Obj(status().room), lines);
    return lines;
  }

 private:
  void Describe(const Object& object, std::set<std::string>& lines) {
    const bool moves = object.IsAnimating(Prop::kAlpha) || object.IsAnimating(Prop::kAngle);
    if (object.playing() || moves) return;
    lines.insert(Name("{} {} at {:.0f} {:.0f}, angle {:.2f}, alpha {:.2f}, visible {}, input {}",
                      object.name(), object.picture(), object.x(), object.y(), object.angle(),
                      object.alpha(), object.visible(), object.input()));
    for (const std::string& child : object.children()) Describe(Obj(child), lines);
  }
};

TEST_P(ReplayLooksNewTest, StartsCleanAgainAfterAMove) {
  const ReplayLook& look = *GetParam().look;
  StartOnPageOf(look.room);
  // So it is for a profile that was chosen after the main menu had opened.
  state().track(Track::kSecret).records.clear();

  BeginReplay();
  const auto clean = Look();
  for (int round = 0; round < 2; ++round) {
    Do(look.first_move);
    EXPECT_NE(Look(), clean);
    GiveUpReplay(look.exit_gate);
    BeginReplay();
    const auto now = Look();
    std::vector<std::string> gone, added;
    std::ranges::set_difference(clean, now, std::back_inserter(gone));
    std::ranges::set_difference(now, clean, std::back_inserter(added));
    EXPECT_TRUE(gone.empty() && added.empty())
        << "gone: " << testing::PrintToString(gone) << "\nadded: " << testing::PrintToString(added);
  }
  EXPECT_FALSE(Logged("without a progress record"));
  EXPECT_TRUE(state().replay_time.empty());
}

INSTANTIATE_TEST_SUITE_P(Chapters, ReplayLooksNewTest, testing::ValuesIn(AllReplays()),
                         [](const auto& info) {
                           return info.param.chapter->name + "_" + info.param.look->room;
                         });

}  // namespace
}  // namespace wh
