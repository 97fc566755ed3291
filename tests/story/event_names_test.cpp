/*
 * Checks which names are recorded as unknown when a stage declares its events, when a phase is
 * fired and when the chapter's tables name an event. Each test edits the tables first, then starts
 * a stage, and then compares what was recorded with what it expects. Expected names are allowed as
 * they are checked, so what remains is left to fail the test.
 */
#include "engine/base/unknown_names.h"
#include "story/story_test.h"

namespace wh {
namespace {

using namespace steps;

// A misspelt event name works nowhere and says nothing, so the chapter records it as unknown. Any
// unknown name that a test does not expect fails it.
class EventNamesTest : public StoryTest {
 protected:
  // The chapter's own story order, which the test does not declare for.
  void List(std::vector<std::string> events) {
    // The edit holds its own copy of the names, so it does not depend on the argument outliving
    // this call. It appends, which keeps the events already in the order.
    EditTables([events](ChapterTables& game) {
      game.progress_names.insert(game.progress_names.end(), events.begin(), events.end());
    });
  }

  // Looks only for the names given. An empty list checks nothing here, and a case that expects no
  // unknown names relies on the fixture to fail on a stray one.
  void ExpectUnknown(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      EXPECT_TRUE(engine().unknown().names().contains(name)) << name;
      AllowUnknown(name);
    }
  }
};

// A click's thing, the event in the story order, and the names that the pair leaves unknown. With
// lidd and clk_lid, the click declares clk_lidd, which is not listed; clk_lid is listed but not
// declared; and the scene has no obj_stage_clk_lidd. That makes three names.
struct Spelling {
  std::string declared;  // the thing of a click
  std::string listed;
  std::vector<std::string> unknown;
};

class DeclarationSpellingTest : public EventNamesTest,
                                public testing::WithParamInterface<Spelling> {};

TEST_P(DeclarationSpellingTest, RecordsBothSidesOfAMismatch) {
  List({GetParam().listed});
  StartStage(R"(<obj name="obj_stage_clk_lid" pos="512 300" rect="100 100"/>)",
             [](Place& stage) { stage.Click(GetParam().declared); });
  ExpectUnknown(GetParam().unknown);
}

// The last case ends in the letter O, not a zero, so it is no tutorial's name. Test names join
// both spellings, as in lidd_clk_lid, so no two cases may share the same pair.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeclarationSpellingTest,
    testing::Values(Spelling{"lid", "clk_lid", {}},
                    Spelling{"lidd", "clk_lid", {"clk_lidd", "clk_lid", "obj_stage_clk_lidd"}},
                    // The tutorials are the shared code's, and need no declaration.
                    Spelling{"lid", "tutor_20", {"clk_lid"}},
                    Spelling{"lid", "tutor_2O", {"clk_lid", "tutor_2O"}}),
    [](const auto& info) { return info.param.declared + "_" + info.param.listed; });

TEST_F(EventNamesTest, AFiredPhaseThatNothingHearsIsUnknown) {
  List({"clk_bell", "clk_horn"});
  AddEvents({"clk_quiet"});
  StartStage(R"(<obj name="obj_stage_clk_bell" pos="300 300" rect="100 100"/>
                <obj name="obj_stage_clk_horn" pos="700 300" rect="100 100"/>)",
             [](Place& stage) {
               // A record is enough, and so is a subscriber.
               stage.Click("bell").Then(Fire("clk_quiet"), Fire("clk_bell_tsk")).Phase("tsk");
               // No phase tks is declared and no record bears this name, so nothing hears it.
               stage.Click("horn").Then(Fire("clk_horn_tks"));
             });
  Click("obj_stage_clk_bell");
  Settle();
  // The horn's misspelt phase is already declared in its steps, but it is recorded only when it is
  // fired.
  EXPECT_TRUE(engine().unknown().names().empty());

  Click("obj_stage_clk_horn");
  Settle();
  ExpectUnknown({"clk_horn_tks"});
}

// One edit of the tables and the names it leaves unknown; a row without the last field expects
// none.
struct Row {
  std::string what;
  std::function<void(ChapterTables&)> add;
  std::vector<std::string> unknown;
};

class TableRowTest : public EventNamesTest, public testing::WithParamInterface<Row> {};

TEST_P(TableRowTest, NamesOnlyListedEvents) {
  EditTables(GetParam().add);
  StartStage("");
  ExpectUnknown(GetParam().unknown);
}

// Both the key and the value of a row are checked where both are events: use_kee and get_gen are
// recorded together. In progress_multyobj the value is a number of parts, so only the key can be
// misspelt.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableRowTest,
    testing::Values(
        Row{"blocked",
            [](ChapterTables& game) { game.progress_blockeduse["get_gem"] = "use_key"; }},
        Row{"blocked_by_typo",
            [](ChapterTables& game) { game.progress_blockeduse["get_gem"] = "use_kye"; },
            {"use_kye"}},
        Row{"blocked_typo",
            [](ChapterTables& game) { game.progress_blockeduse["get_gemm"] = "use_key"; },
            {"get_gemm"}},
        Row{"multi_use",
            [](ChapterTables& game) { game.progress_multyuse["use_key"] = "get_gem"; }},
        Row{"multi_use_typos",
            [](ChapterTables& game) { game.progress_multyuse["use_kee"] = "get_gen"; },
            {"use_kee", "get_gen"}},
        Row{"multi_part", [](ChapterTables& game) { game.progress_multyobj["use_key"] = 2; }},
        Row{"multi_part_typo",
            [](ChapterTables& game) { game.progress_multyobj["use_kye"] = 2; },
            {"use_kye"}}),
    [](const auto& info) { return info.param.what; });

TEST_F(EventNamesTest, APlannedModuleVouchesForItsEventsUntilItDeclaresOne) {
  // Nothing here builds rm_attic, so its plan still covers get_doll. The stage declares clk_lid,
  // which ends the cover of its own plan, and get_cup is left unknown.
  planned_events_["rm_attic"] = {"get_doll"};
  planned_events_["rm_stage"] = {"clk_lid", "get_cup"};
  List({"get_doll", "clk_lid", "get_cup"});
  StartStage(R"(<obj name="obj_stage_clk_lid" pos="512 300" rect="100 100"/>)",
             [](Place& stage) { stage.Click("lid"); });
  ExpectUnknown({"get_cup"});
}

TEST_F(EventNamesTest, AMarkedEventIsDeclaredByItsPlace) {
  List({"clk_shelf"});
  // The stage has neither an object nor a click for the shelf; Marks alone declares the event.
  StartStage("", [](Place& stage) { stage.Marks("clk_shelf"); });
  EXPECT_TRUE(engine().unknown().names().empty());
}

}  // namespace
}  // namespace wh
