#include <fmt/ranges.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "game/interface/interface.h"
#include "levels/level4/street_stand_in.h"

namespace wh {
namespace {

struct Repair {
  std::string item;
  std::vector<std::string> steps;
  std::string result;
  // The chapter's own sounds of the last step, in order.
  std::vector<std::string> last_sounds;
};

// Each item with its parts put in, in the order given.
const Repair kRepairs[] = {
    {"jackhalf",
     {"use_jackpart", "use_irondowel"},
     "lvl4jack",
     {"aud_use_irondowel", "aud_inv_jackhalf_fix"}},
    {"jackhalf",
     {"use_irondowel", "use_jackpart"},
     "lvl4jack",
     {"aud_use_jackpart", "aud_inv_jackhalf_fix"}},
    {"windchimebase",
     {"use_bonenecklace", "use_redthreads", "use_feathers", "use_littlebells"},
     "windchime",
     {"aud_use_littlebells", "aud_inv_windchimebase_fix"}},
    {"windchimebase",
     {"use_littlebells", "use_feathers", "use_bonenecklace", "use_redthreads"},
     "windchime",
     {"aud_use_redthreads", "aud_inv_windchimebase_fix"}},
    {"ancientcrossbow",
     {"use_crossbowbutt", "use_duster", "use_fishingline", "use_trigger", "use_crossbowbolt",
      "use_ampoulewithparalyzingsolution"},
     "paralyzingcrossbow",
     {"aud_use_ampoulewithparalyzingsolution", "aud_inv_ancientcrossbow_use_potion"}},
    {"ancientcrossbow",
     {"use_ampoulewithparalyzingsolution", "use_crossbowbolt", "use_trigger", "use_fishingline",
      "use_duster", "use_crossbowbutt"},
     "paralyzingcrossbow",
     {"aud_use_crossbowbutt", "aud_inv_ancientcrossbow_tie"}},
};

void PrintTo(const Repair& repair, std::ostream* out) {
  *out << repair.item << " by " << fmt::format("{}", fmt::join(repair.steps, ", "));
}

// The parts that each item takes in.
std::vector<std::string> PartsOf(const std::string& item) {
  for (const Repair& repair : kRepairs) {
    if (repair.item != item) continue;
    std::vector<std::string> parts;
    for (const std::string& use : repair.steps) parts.push_back(use.substr(4));
    return parts;
  }
  return {};
}

class Level4ItemsTest : public StreetStandInTest {
 protected:
  // The item and all its parts held, and none of its steps done.
  void StartWith(const std::string& item) {
    const std::vector<std::string> parts = PartsOf(item);
    const auto& order = StoryOrder();
    const auto first = std::ranges::min(parts, {}, [&](const std::string& part) {
      return std::ranges::find(order, "use_" + part) - order.begin();
    });
    SkipTo("use_" + first);
    MarkDone({"get_" + item});
    for (const std::string& part : parts) MarkDone({"get_" + part});
    StartIn("rm_lvl4street");
  }
  // The chapter's own sounds heard since the last clear, in order, by their file names.
  std::vector<std::string> SoundsHeard() const {
    std::vector<std::string> heard;
    for (const auto& sound : mixer_.played) {
      const std::string name = sound.id.substr(sound.id.rfind('/') + 1);
      if (name.starts_with("aud_use_") || name.starts_with("aud_inv_")) heard.push_back(name);
    }
    return heard;
  }
  int TakeSounds() const {
    return std::ranges::count_if(mixer_.played, [](const auto& sound) {
      return sound.id.find("aud_game_take_stuff") != std::string::npos;
    });
  }
  void ExpectTaken(const Repair& repair) {
    EXPECT_TRUE(IsDone("get_" + repair.result));
    EXPECT_EQ(std::ranges::count(status().inventory, "inv_" + repair.result), 1);
    EXPECT_FALSE(Holds("inv_" + repair.item));
    EXPECT_EQ(OpenItem(), "");
  }
  static const std::vector<std::string>& StoryOrder() {
    static const std::vector<std::string> order = [] {
      ChapterTables tables;
      level4::FillStoryOrder(tables);
      return tables.progress_names;
    }();
    return order;
  }
};

class Level4RepairTest : public Level4ItemsTest, public testing::WithParamInterface<Repair> {};

TEST_P(Level4RepairTest, TheLastPartFinishesItAndTheResultIsTakenByItsClick) {
  const Repair& repair = GetParam();
  StartWith(repair.item);
  GoToPlaceOf(repair.steps.front());
  Shot(Name("{}_{}", repair.item, repair.steps.front()));
  const std::string result = "obj_complex_" + repair.item + "_" + repair.result;
  EXPECT_FALSE(CanClick(result));
  Play({repair.steps.begin(), repair.steps.end() - 1});
  EXPECT_FALSE(CanClick(result));
  mixer_.played.clear();
  Play({repair.steps.back()});
  EXPECT_EQ(SoundsHeard(), repair.last_sounds);
  Shot(Name("{}_{}_done", repair.item, repair.steps.front()));
  EXPECT_TRUE(CanClick(result));
  EXPECT_TRUE(Obj("gfx_" + result.substr(4)).visible());
  // The combined item waits in the close-up, and the star says so.
  EXPECT_TRUE(IsLit(repair.item));
  for (const std::string& step : repair.steps) EXPECT_FALSE(Holds("inv_" + step.substr(4)));

  mixer_.played.clear();
  Play({"get_" + repair.result});
  EXPECT_EQ(TakeSounds(), 1);
  ExpectTaken(repair);
}

TEST_P(Level4RepairTest, AfterAResumeItOpensFinishedAndClosingHandsTheResultOver) {
  const Repair& repair = GetParam();
  StartWith(repair.item);
  Play(repair.steps);
  Resume();
  for (const std::string& step : repair.steps) EXPECT_FALSE(Holds("inv_" + step.substr(4)));
  GoToPlaceOf("get_" + repair.result);
  EXPECT_TRUE(CanClick(level().game.hint.at("get_" + repair.result).get_obj));
  mixer_.played.clear();
  CloseItem();
  EXPECT_EQ(TakeSounds(), 1);
  ExpectTaken(repair);
  Resume();
  ExpectTaken(repair);
}

INSTANTIATE_TEST_SUITE_P(Items, Level4RepairTest, testing::ValuesIn(kRepairs),
                         [](const auto& info) {
                           return Name("{}_last_{}", info.param.item,
                                       info.param.steps.back().substr(4));
                         });

// The finished crossbow brings the next objective, whether it is clicked or left in its close-up.
class Level4CrossbowTest : public Level4ItemsTest, public testing::WithParamInterface<bool> {};

TEST_P(Level4CrossbowTest, TheCrossbowSetsTheObjectiveAndShowsIt) {
  StartWith("ancientcrossbow");
  Play({"use_crossbowbutt", "use_duster", "use_fishingline", "use_trigger", "use_crossbowbolt",
        "use_ampoulewithparalyzingsolution"});
  const Object panel = Obj("spr_int_global_task");
  const double hidden_at = panel.x();
  if (GetParam()) {
    Play({"get_paralyzingcrossbow"});
  } else {
    CloseItem();
  }
  EXPECT_TRUE(Holds("inv_paralyzingcrossbow"));
  EXPECT_FALSE(Holds("inv_ancientcrossbow"));
  EXPECT_EQ(state().global_task_first, 48);
  EXPECT_EQ(Obj("txt_int_global_task_text").text(), "str_global_task_48");
  EXPECT_NE(panel.x(), hidden_at);
  Resume();
  EXPECT_EQ(state().global_task_first, 48);
}

INSTANTIATE_TEST_SUITE_P(TakenBy, Level4CrossbowTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Click" : "Closing"; });

// A part lights the star while it is held and not yet used; using the last one held darkens it,
// unless nothing is left to find. A load leaves it as play left it.
TEST_F(Level4ItemsTest, TheChimesStarFollowsThePartsHeld) {
  SkipTo("use_bonenecklace");
  MarkDone({"get_feathers"});
  StartIn("rm_lvl4street");
  EXPECT_TRUE(IsLit("windchimebase"));
  Play({"use_bonenecklace"});
  EXPECT_TRUE(IsLit("windchimebase"));
  Play({"use_feathers"});
  EXPECT_FALSE(IsLit("windchimebase"));
  Resume();
  EXPECT_FALSE(IsLit("windchimebase"));

  MarkDone({"use_bonenecklace", "use_feathers", "get_redthreads"});
  StartOverIn("rm_lvl4street");
  EXPECT_TRUE(IsLit("windchimebase"));
  EXPECT_TRUE(Holds("inv_redthreads"));
  EXPECT_FALSE(Holds("inv_feathers"));
}

// A part dropped beside its place, or in another item's close-up, stays on the bar.
TEST_F(Level4ItemsTest, AMissedDropIsAWrongUse) {
  SkipTo("use_irondowel");
  MarkDone({"get_jackpart"});
  StartIn("rm_lvl4street");
  GoToPlaceOf("use_jackpart");
  const struct {
    const char* item;
    const char* where;
    const char* caption;
  } drops[] = {
      {"inv_jackpart", "512 560", "bbt_wrongapply"},
      {"inv_jackpart", "780 350", "bbt_wrongapply"},
      // The jack's place says what it wants.
      {"inv_irondowel", "obj_complex_jackhalf_use_jackpart",
       "bbt_obj_complex_jackhalf_use_jackpart"},
  };
  for (const auto& [item, where, caption] : drops) {
    SCOPED_TRACE(where);
    mixer_.played.clear();
    Do(Name("put {} on {}\nwait 0.5", item, where));
    EXPECT_EQ(Caption(), caption);
    EXPECT_TRUE(Holds(item));
    EXPECT_TRUE(std::ranges::any_of(mixer_.played, [](const auto& sound) {
      return sound.id.find("wrong") != std::string::npos;
    }));
    Do("wait 1");
  }
  EXPECT_FALSE(IsDone("use_jackpart"));
  EXPECT_EQ(OpenItem(), "inv_complex_jackhalf");
}

// The top half dropped anywhere on the jack's arms finds its place, even before the dowel is in.
TEST_F(Level4ItemsTest, TheTopHalfDroppedOnTheJacksBodyFindsItsPlace) {
  SkipTo("use_irondowel");
  MarkDone({"get_jackpart"});
  StartIn("rm_lvl4street");
  GoToPlaceOf("use_jackpart");
  const Vec2 foot = Obj("spr_complex_jackhalf_bottom").AbsolutePos();
  Do(Name("put inv_jackpart on {} {}", foot.x, foot.y - 10));
  EXPECT_TRUE(IsDone("use_jackpart"));
  EXPECT_FALSE(IsDone("use_irondowel"));
  EXPECT_TRUE(Holds("inv_irondowel"));
}

// A click on a place still empty says what belongs there, with the item's sound, and the item
// stirs and gives input back.
TEST_F(Level4ItemsTest, EachEmptyPlaceSaysWhatItLacks) {
  StartWith("ancientcrossbow");
  GoToPlaceOf("use_crossbowbutt");
  const char* kPlaces[] = {"obj_complex_ancientcrossbow_butt",
                           "obj_complex_ancientcrossbow_use_duster",
                           "obj_complex_ancientcrossbow_line1",
                           "obj_complex_ancientcrossbow_trigger",
                           "obj_complex_ancientcrossbow_arrow",
                           "obj_complex_ancientcrossbow_use_ampoulewithparalyzingsolution"};
  const char* kTargets[] = {"crossbowbutt", "duster",       "fishingline",
                            "trigger",      "crossbowbolt", "ampoulewithparalyzingsolution"};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(kPlaces[i]);
    mixer_.played.clear();
    Do(Name("click {}\nsettle\nwait 0.5", kPlaces[i]));
    EXPECT_EQ(Caption(), Name("bbt_obj_complex_ancientcrossbow_use_{}", kTargets[i]));
    EXPECT_TRUE(std::ranges::any_of(mixer_.played, [](const auto& sound) {
      return sound.id.ends_with("aud_inv_xx_crossbow");
    }));
    EXPECT_FALSE(status().locked);
    Do("wait 2");
  }
}

// The places of a finished part go, and a load rebuilds a close-up from the parts put in.
TEST_F(Level4ItemsTest, ALoadRebuildsTheChimeWithItsFirstTwoStrands) {
  StartWith("windchimebase");
  Play({"use_bonenecklace", "use_redthreads"});
  Resume();
  GoToPlaceOf("use_feathers");
  Shot("windchimebase_two_parts");
  for (const char* part : {"anm_complex_windchimebase_bones", "anm_complex_windchimebase_rope"}) {
    SCOPED_TRACE(part);
    EXPECT_EQ(Obj(part).alpha(), 1);
    EXPECT_EQ(Obj(part).layer(), 2);
    EXPECT_FALSE(Obj(part).playing());
  }
  EXPECT_EQ(Obj("anm_complex_windchimebase_feather").alpha(), 0);
  EXPECT_TRUE(CanClick("obj_complex_windchimebase_use_feathers"));
  EXPECT_FALSE(Obj("obj_complex_windchimebase_use_bonenecklace"));
}

TEST_F(Level4ItemsTest, ALoadRebuildsTheCrossbowWithItsBoltDipped) {
  StartWith("ancientcrossbow");
  Play({"use_ampoulewithparalyzingsolution", "use_crossbowbolt"});
  Resume();
  GoToPlaceOf("use_crossbowbutt");
  Shot("ancientcrossbow_bolt_dipped");
  const Object potion = Obj("anm_complex_ancientcrossbow_potion");
  EXPECT_EQ(potion.clip(), "func_acid_use");
  EXPECT_EQ(potion.alpha(), 1);
  EXPECT_EQ(potion.layer(), 2);
  EXPECT_EQ(Obj("spr_complex_ancientcrossbow_coating").alpha(), 1);
  EXPECT_FALSE(Obj("anm_complex_ancientcrossbow_arrow"));
  EXPECT_FALSE(Obj("obj_complex_ancientcrossbow_arrow"));
  EXPECT_EQ(Obj("spr_complex_ancientcrossbow_bolt_fitted").alpha(), 1);
}

// The iron dowel that was used does not come back with a load, though its pick-up is replayed.
TEST_F(Level4ItemsTest, AUsedPartStaysOffTheBarAfterALoad) {
  StartWith("jackhalf");
  Play({"use_irondowel"});
  Resume();
  EXPECT_FALSE(Holds("inv_irondowel"));
  EXPECT_TRUE(Holds("inv_jackpart"));
  EXPECT_TRUE(Holds("inv_jackhalf"));
}

}  // namespace
}  // namespace wh
