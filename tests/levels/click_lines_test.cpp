// Every place that wants an item says so when it is clicked before it can be used, in a line of its
// own, which a wrong item dropped there gives too: a player who tries it learns what is missing.

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/content/strings.h"
#include "engine/engine.h"
#include "game/interface/interface.h"
#include "levels/chapter_test.h"
#include "levels/chapters.h"
#include "story/place.h"

namespace wh {
namespace {

class ClickLinesTest : public ChapterTest, public testing::WithParamInterface<TestedChapter> {
 protected:
  ClickLinesTest() : ChapterTest(GetParam().name, GetParam().fill_story_order) {}

  // The caption that a click on the place shows, once whatever it plays has ended; empty when
  // it shows none.
  std::string LineOf(const std::string& place) {
    const Callback click = Place::ClickLine(Obj(place));
    if (!click) return {};
    // The caption before it must have faded, or the next one waits for that.
    level().interface.BBTHide();
    Wait(1);
    const Object caption = Obj("txt_int_blackbartext");
    caption.SetLiteral("");
    click();
    Settle();
    Wait(1);
    return caption.text();
  }
};

TEST_P(ClickLinesTest, EveryPlaceThatWantsAnItemHasALineOfItsOwn) {
  if (GetParam().is_bonus) PlayOnTheBonusTrack();
  ChapterTables tables;
  GetParam().fill_story_order(tables);
  const auto& order = tables.progress_names;
  // Before any use, every place stands as it waits for its item.
  const auto first_use = std::ranges::find_if(
      order, [](const std::string& event) { return event.starts_with("use_"); });
  ASSERT_NE(first_use, order.end());
  SkipTo(*first_use);
  StartIn(GetParam().menu_room);

  const Strings& strings = engine().strings();
  const std::string plain = strings.Get("bbt_wrongapply");
  std::vector<std::string> silent;
  const auto places = level().game.wanting_places;
  ASSERT_FALSE(places.empty());
  for (const auto& place : places) {
    const std::string line = LineOf(place.target);
    if (line.empty() || !strings.Has(line) || strings.Get(line) == plain) {
      silent.push_back(Name("{} ({})", place.target, line.empty() ? "no line" : line));
    }
  }
  EXPECT_THAT(silent, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Chapters, ClickLinesTest, testing::ValuesIn(TestedChapters()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace wh
