/*
 * Checks the rules that choose which event a hint leads to, on a small hand-made story with no
 * running game. Story() builds the tables afresh and Among() turns a set of names into the
 * question whether an event is done; the tests feed both to the rules. FindHintEvent answers for
 * one place and NextStoryEvent for the story as a whole. Both give an empty name when nothing
 * fits.
 */
#include "game/mechanics/hint_rules.h"

#include <gtest/gtest.h>

#include <tuple>

namespace wh {
namespace {

ChapterTables Story() {
  ChapterTables tables;
  for (const auto& [event, room, zz] : {
           // The spelled-out std::tuple fixes the element type, which a bare braced row cannot do,
           // so the rows after it may stay bare.
           std::tuple{"clk_bell", "rm_hall", ""},
           {"get_rope", "rm_hall", ""},
           {"use_key", "rm_hall", "zz_door"},
           {"use_saw", "rm_shed", ""},
           {"use_gear", "rm_mill", ""},
           {"get_coin", "rm_mill", "zz_sack"},
           {"clk_lever", "rm_pier", "mg_crane"},
           {"clk_oar", "mg_boat", ""},
           {"clk_dial", kComplexItemRoom, "inv_complex_radio"},
       }) {
    tables.progress_names.push_back(event);
    tables.hint[event].room = room;
    tables.hint[event].zz = zz;
  }
  // opn_hall stands first but gets no hint record, so NextStoryEvent passes over it even while it
  // is not done.
  tables.progress_names.insert(tables.progress_names.begin(), "opn_hall");
  tables.progress_blockeduse = {{"clk_bell", "opn_hall"}, {"use_saw", "clk_bell"}};
  tables.progress_multyuse = {{"use_saw", "win_attic"}, {"use_gear", "win_attic"}};
  tables.progress_multyobj = {{"use_gear", 2}};
  tables.progress_exeptions = {{"get_coin", "clk_lever"}};
  // Indexing creates a default entry. Being on the map makes mg_boat a place of its own, while
  // mg_crane, which has no entry, is matched through the zone of clk_lever.
  tables.map_rooms["mg_boat"];
  return tables;
}

IsDone Among(NameSet done) {
  return [done](std::string_view event) { return done.contains(event); };
}

TEST(HintRules, FindsWhatCanBeDoneInAPlace) {
  const struct {
    const char* why;
    const char* place;
    NameSet done;
    const char* expected;
  } cases[] = {
      {"the first comes first", "rm_hall", {"opn_hall", "get_key"}, "clk_bell"},
      {"done events are passed", "rm_hall", {"clk_bell"}, "get_rope"},
      {"a blocked event hides later pick-ups", "rm_hall", {}, ""},
      {"but not a later use", "rm_hall", {"get_key"}, "use_key"},
      {"a zone sees only its own", "zz_door", {"opn_hall", "get_key"}, "use_key"},
      {"a use needs its item", "zz_door", {}, ""},
      {"a scene may give the item", "rm_shed", {"win_attic", "clk_bell"}, "use_saw"},
      {"and then no pick-up does", "rm_shed", {"get_saw", "clk_bell"}, ""},
      {"a use may be blocked", "rm_shed", {"win_attic"}, ""},
      {"one part is not enough", "rm_mill", {"get_gear1", "win_attic"}, ""},
      {"all parts are", "rm_mill", {"get_gear1", "get_gear2"}, "use_gear"},
      {"an exception jumps the order", "rm_mill", {"clk_lever"}, "get_coin"},
      {"until it is done", "rm_mill", {"clk_lever", "get_coin"}, ""},
      {"a game is an inner place", "mg_crane", {}, "clk_lever"},
      {"unless it is on the map", "mg_boat", {}, "clk_oar"},
      {"a close-up is one too", "inv_complex_radio", {}, "clk_dial"},
  };
  // use_gear asks for two parts: get_gear1 with win_attic gives nothing, get_gear1 with get_gear2
  // gives use_gear. use_saw gets its item from win_attic, but also has to wait for clk_bell, which
  // blocks it.
  for (const auto& [why, place, done, expected] : cases) {
    EXPECT_EQ(FindHintEvent(Story(), Among(done), place), expected) << why;
  }
}

TEST(HintRules, TheNextStoryEventHasARecordAndIsNotDone) {
  const ChapterTables story = Story();
  EXPECT_EQ(NextStoryEvent(story, Among({"clk_bell"})), "get_rope");
  EXPECT_EQ(NextStoryEvent(story, [](std::string_view) { return true; }), "");
}

TEST(HintRules, TheNextStoryEventWaitsInALocationClosedBehindThePlayer) {
  ChapterTables story = Story();
  // This passes over clk_bell, get_rope and use_key. The answer is then use_saw although clk_bell,
  // which blocks it, is not done: NextStoryEvent goes by order and place, not by what can be done
  // now.
  story.map_rooms["rm_hall"].blocked = true;
  // The hall's zone waits with it.
  EXPECT_EQ(NextStoryEvent(story, Among({})), "use_saw");
  story.map_rooms["rm_hall"].blocked = false;
  EXPECT_EQ(NextStoryEvent(story, Among({})), "clk_bell");
}

}  // namespace
}  // namespace wh
