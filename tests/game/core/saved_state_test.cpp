/*
 * Checks the JSON form of a saved game, in which fields that cannot be read are dropped one by one
 * while the rest loads. ToJson writes the state, SavedStateFromJson reads it and gives nothing
 * unless the text is an object, and IsReadInFull tells whether any stored value would be lost.
 * Older shapes are accepted on reading and come out in today's form. Most comparisons are made on
 * the text that ToJson gives, so one check covers the whole state.
 */
#include "game/core/saved_state.h"

#include <gmock/gmock.h>

#include "game/core/object_names.h"
#include "game/core/profile_keeper.h"

namespace wh {
namespace {

using testing::HasSubstr;

TEST(SavedState, EveryKindOfFieldSurvivesTheRoundTrip) {
  SavedState state;
  state.gamemode = GameMode::kCustom;
  state.custom_gamemode.fx = false;
  state.currentprogress = Track::kExt;
  state.played().common = {true, true, "level4", "rm_altar", 0.25};
  ProgressRecord& win = state.played().records["win_cave"];
  win.start = true;
  win.state = {{1, 2, 2, 3}, 4, true};
  // Set to false and to 0, these two are still written. A record in which they were never set
  // leaves them out, so the two cases stay apart.
  win.skip = false;
  win.skiptimer = 0;
  win.stage = Stage{2, 3};
  // The empty middle field is left out of the file, which stores just the task and the object.
  win.found = {{"bat", "", "spr_cave_bat"}};
  win.unmark["lamp"] = {.done = false};
  win.panel_doors = {0, 1, 2, 3};
  win.state_use = {3, 0, 0, 0};
  state.nohintho = {"win_cave"};
  state.replay_time["win_cave"] = {0, 2, 5};
  // Stored as three numbers, [1,0,1]. The last one depends on the name: it is 1 here and 5 for
  // seven_mg_without_skip, which is written although nothing set it.
  state.achiev["collector"].count = 1;
  state.start_room = {{"ho_cave", 2}};
  state.collectable = {{7, false}};
  // 149 is the last place: in the text below, the 1 stands right before the closing bracket.
  state.bonus[149] = true;
  state.strategy_guide_page = -1;

  const std::string json = ToJson(state);
  EXPECT_TRUE(IsReadInFull(json));
  // These fragments pin the format itself, which the round trip alone would not: a renamed key
  // would still read back. Some flags are stored as 0 or 1 and others as true or false.
  for (const char* stored : {R"("gamemode":3)",
                             R"("fx":0)",
                             R"("currentprogress":"ext")",
                             R"("gamewin":true)",
                             R"("currentroom":"rm_altar")",
                             R"("hinttimer":0.25)",
                             R"("done":0)",
                             R"("start":1)",
                             R"("state":[[1,2,2,3],4,true])",
                             R"("skip":0)",
                             R"("skiptimer":0.0)",
                             R"("stage":[2,3])",
                             R"("found":[{"object":"spr_cave_bat","task":"bat"}])",
                             R"("unmark":{"lamp":{"done":0}})",
                             R"("panel_doors":[0,1,2,3])",
                             R"("state_use":[3,0,0,0])",
                             R"("nohintho":{"win_cave":1})",
                             R"("win_cave":[0,2,5])",
                             R"("collector":[1,0,1])",
                             R"("seven_mg_without_skip":[0,0,5])",
                             R"("start_room":[{"room":"ho_cave","visits":2}])",
                             R"({"first_appearance":false,"num":7})",
                             R"(0,0,1],"bonus_count")",
                             R"("strategy_guide_page":-1)"}) {
    EXPECT_THAT(json, HasSubstr(stored));
  }
  // Writing what was read gives the same text, so no field is lost or altered on the way.
  EXPECT_EQ(ToJson(SavedStateFromJson(json).value()), json);
}

// Numbers, real numbers, flags, lists and tables by name are kept as they stand.
TEST(SavedState, ALayoutKeepsItsShape) {
  SavedState state;
  ProgressRecord& win = state.played().records["win_table"];
  // Whole numbers stay whole, so the 1 is not turned into 1.0, and the empty list keeps its place
  // as the fourth part.
  win.state = {{0.7, 0.25, 1}, Layout::Named{{"use_axe", 1}, {"use_key", 0}}, true, {}};
  const std::string json = ToJson(state);
  EXPECT_THAT(json, HasSubstr(R"("state":[[0.7,0.25,1],{"use_axe":1,"use_key":0},true,[]])"));
  EXPECT_TRUE(IsReadInFull(json));
  EXPECT_EQ(SavedStateFromJson(json).value().played().records.at("win_table").state, win.state);
}

// A layout holding anything else, such as text, is none, and its puzzle starts afresh, while the
// rest of the record stays. As for any dropped value, a copy of the file is kept.
TEST(SavedState, ALayoutInAnotherShapeReadsAsNone) {
  SavedState state;
  ProgressRecord& win = state.played().records["win_table"];
  win.start = true;
  win.state = {2, 4, 1, 3};
  std::string json = ToJson(state);
  const std::string shaped = R"("state":[2,4,1,3])";
  // If the format changed, find() below would give npos and replace() would throw, so the test
  // stops here with a clearer message.
  ASSERT_THAT(json, HasSubstr(shaped));
  // Three of the four wheels are still numbers, but the one text, two levels down, makes the whole
  // layout unreadable.
  json.replace(json.find(shaped), shaped.size(), R"("state":{"wheels":[2,4,1,"3"]})");

  const ProgressRecord read = SavedStateFromJson(json).value().played().records.at("win_table");
  EXPECT_TRUE(read.start);
  EXPECT_TRUE(read.state.empty());
  EXPECT_FALSE(IsReadInFull(json));
}

// Saves made before a marked task was a record keep its bare flag. They load whole, and are
// stored in today's form from then on.
TEST(SavedState, AMarkedTaskStoredAsItsFlagStillLoads) {
  const std::string json =
      R"({"progress":{"ext":{"win_insidebush":{"done":0,"start":1,)"
      R"("unmark":{"dancer":1,"drum":0,"soldier":true,"zipper":{"done":1}}}}}})";
  EXPECT_TRUE(IsReadInFull(json));
  const SavedState state = SavedStateFromJson(json).value();
  const NameMap<MarkedTask>& unmark = state.track(Track::kExt).records.at("win_insidebush").unmark;
  const std::pair<std::string, bool> expected[] = {
      {"dancer", true}, {"drum", false}, {"soldier", true}, {"zipper", true}};
  ASSERT_EQ(unmark.size(), std::size(expected));
  for (const auto& [task, done] : expected) EXPECT_EQ(unmark.at(task).done, done) << task;
  EXPECT_THAT(ToJson(state), HasSubstr(R"("unmark":{"dancer":{"done":1},"drum":{"done":0},)"));
  // Only a flag is taken for one.
  EXPECT_FALSE(IsReadInFull(R"({"progress":{"std":{"win_a":{"unmark":{"lamp":2}}}}})"));
}

// Saves made before the visits were a list keep them as a table by room.
TEST(SavedState, VisitsStoredByRoomStillLoad) {
  const std::string json = R"({"start_room":{"ho_checkpoint":1,"mg_ondoor":3}})";
  // The old table must not count as damage, or these saves would be set aside and reported.
  EXPECT_TRUE(IsReadInFull(json));
  const SavedState state = SavedStateFromJson(json).value();
  ASSERT_EQ(state.start_room.size(), 2u);
  EXPECT_EQ(state.start_room[0].room, "ho_checkpoint");
  EXPECT_EQ(state.start_room[0].visits, 1);
  EXPECT_EQ(state.start_room[1].room, "mg_ondoor");
  EXPECT_EQ(state.start_room[1].visits, 3);
  EXPECT_THAT(ToJson(state), HasSubstr(R"("start_room":[{"room":"ho_checkpoint","visits":1},)"));
}

// A room has one entry, and one without a room or a visit counts nothing.
TEST(SavedState, AVisitListKeepsTheFirstEntryOfEachRoom) {
  // Kept is the first ho_a with its 2 visits. The others lack a room, have 0 visits, have text for
  // the number, or repeat ho_a, whose later 1 neither replaces nor adds to the 2.
  const std::string json =
      R"({"start_room":[{"room":"ho_a","visits":2},{"visits":1},{"room":"ho_b","visits":0},)"
      R"({"room":"ho_c","visits":"x"},{"room":"ho_a","visits":1}]})";
  const SavedState state = SavedStateFromJson(json).value();
  ASSERT_EQ(state.start_room.size(), 1u);
  EXPECT_EQ(state.start_room[0].visits, 2);
  EXPECT_FALSE(IsReadInFull(json));
}

TEST(SavedState, MissingAndIllTypedFieldsTakeTheirDefaults) {
  const std::string fresh = ToJson(SavedState());
  // Each text holds values of the wrong type, outside their range or under unknown names, and all
  // have to end as a fresh state. The mode 4 lies just past kCustom, which is stored as 3. For
  // collectables 0 and 13 are both refused, while the 7 of the first test is accepted. Nor may a
  // bad record leave an empty one behind, as that would show in the text.
  for (
      const char* json : {
          "{}",
          R"({"gamemode":4,"currentprogress":"other","inventory_autohide":"yes"})",
          R"({"gamemode":"hardcore","ho_count":1e30,"bonus_count":99999999999,"project":[]})",
          R"({"progress":{"std":{"common":7,"get_key":[1]},"ext":null,"other":{}}})",
          R"({"progress":{"std":{"common":{"chapter":1,"hinttimer":-3,"gamestart":2}}}})",
          R"({"achiev":{"collector":[1],"three_item_ho":"x"},"bonus":[2,null],"collectable":[3]})",
          R"({"custom_gamemode":{"skip_time":9000},"nohintho":["win_cave"],"replay_time":{"a":1}})",
          R"({"bonus_count":-7,"ho_count":2000000,"achiev":{"collector":[-1,0,0]}})",
          R"({"collectable":[{"num":0},{"num":13}],"replay_time":{"win_a":[0,-1,5]}})",
          R"({"start_room":{"ho_a":"x","ho_b":-1,"ho_c":0}})",
      }) {
    EXPECT_EQ(ToJson(SavedStateFromJson(json).value()), fresh) << json;
  }
}

// A game in stages keeps the number of its stage alone; a scene keeps its current and last stage.
TEST(SavedState, AGamesStageIsANumber) {
  SavedState state;
  // With a last stage of 0, {2, 0} is stored as the bare number 2, while {2, 3} becomes [2,3].
  // Reading 2 gives back a last stage of 0.
  state.played().records["win_final"].stage = Stage{2, 0};
  const std::string json = ToJson(state);
  EXPECT_THAT(json, HasSubstr(R"("win_final":{"done":0,"stage":2,"start":0})"));
  const Stage read =
      SavedStateFromJson(json).value().played().records.at("win_final").stage.value();
  EXPECT_EQ(read.current, 2);
  EXPECT_EQ(read.last, 0);
}

TEST(SavedState, ABadFieldLeavesItsNeighboursWhole) {
  SavedState state =
      SavedStateFromJson(R"({"progress":{"std":{"win_cave":{"done":1,"stage":"x"}}}})").value();
  EXPECT_TRUE(state.played().records.at("win_cave").done);
  // The bad stage is left unset and not made 0, and the win beside it still counts.
  EXPECT_FALSE(state.played().records.at("win_cave").stage);
}

TEST(SavedState, OnlyAnObjectIsAState) {
  // The last text is cut off in the middle. For all four the result is empty, which callers have
  // to tell apart from a state of defaults.
  for (const char* json : {"", "[]", "null", R"({"gamemode":)"}) {
    EXPECT_FALSE(SavedStateFromJson(json)) << json;
  }
}

TEST(SavedState, AResetKeepsTheWinAndWhatBelongsToTheProfile) {
  SavedState state;
  // Of these five values the reset keeps only the win. The chapter, the room, the timer and the
  // start go back to their defaults.
  state.played().common = {true, true, "level3", "rm_camp", 0.5};
  state.played().records["get_key"].done = true;
  state.track(Track::kExt).records["get_axe"].done = true;
  state.currentprogress = Track::kExt;
  state.custom_gamemode.skip_time = 20;
  state.new_hint = state.lvl1_tutor_skip = state.inventory_autohide = true;
  // All three get 2, but just bonus_count is expected to keep it, as it belongs to the profile and
  // not to one game.
  state.ho_count = state.global_task_first = state.bonus_count = 2;
  state.start_room = {{"ho_cave", 1}};

  SavedState expected;
  expected.played().common.gamewin = true;
  // The other track is copied over whole, so its get_axe must come through the reset untouched,
  // although the current track turns back to the story.
  expected.track(Track::kExt) = state.track(Track::kExt);
  expected.bonus_count = 2;
  state.ResetTrack(Track::kStd);
  EXPECT_EQ(ToJson(state), ToJson(expected));
}

TEST(SavedState, ResettingTheBonusTrackMakesItCurrentOnceTheStoryHasBegun) {
  SavedState state;
  // Before the story has begun the track is reset, but the current one stays kStd.
  state.ResetTrack(Track::kExt);
  EXPECT_EQ(state.currentprogress, Track::kStd);
  state.played().common.gamestart = true;
  state.ResetTrack(Track::kExt);
  EXPECT_EQ(state.currentprogress, Track::kExt);
  // played() follows the current track, whose first chapter is level4.
  EXPECT_EQ(state.played().common.chapter, "level4");
}

TEST(Names, SplitAtTheFirstUnderscore) {
  EXPECT_EQ(GetObjectPrefix("inv_complex_bag"), "inv");
  EXPECT_EQ(GetObjectName("inv_complex_bag"), "complex_bag");
  // Without an underscore there is neither prefix nor name, and both come back empty.
  EXPECT_EQ(GetObjectPrefix("cafe") + GetObjectName("cafe"), "");
}

TEST(Names, OfProfilesLoseOnlyTheirOuterBlanks) {
  EXPECT_EQ(ProfileNameTrim("  Ann Lee  "), "Ann Lee");
  EXPECT_EQ(ProfileNameTrim("   "), "");
  // Only spaces count as blanks: the tab stays, and the trimming stops at it.
  EXPECT_EQ(ProfileNameTrim(" \tAnn"), "\tAnn");
}

TEST(IsReadInFull, OnlyWhenNoStoredValueIsDropped) {
  // Flags may be stored as 1 or as true, and an empty list is a value like others, so nothing is
  // lost here.
  for (const char* json : {"{}", R"({"new_hint":1,"custom_gamemode":{"fx":true}})",
                           R"({"progress":{"std":{"win_a":{"done":1,"skip":0,"found":[]}}}})"}) {
    EXPECT_TRUE(IsReadInFull(json)) << json;
  }
  // A misspelt name counts as a loss too: "dome" is no field of a record, so its 1 would vanish at
  // the next save.
  for (const char* json : {"[]", R"({"gamemode":4})", R"({"progress":{"std":{"a":{"dome":1}}}})"}) {
    EXPECT_FALSE(IsReadInFull(json)) << json;
  }
}

}  // namespace
}  // namespace wh
