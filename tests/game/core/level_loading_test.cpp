/*
 * Follows a saved profile through level switches, restarts and damage to its file. The tests
 * prepare profile_ before the start, launch the fixture game, and then compare the live state(),
 * the Stored() copy on disk and the message on screen. A damaged file is kept under another name
 * and reported once, and progress that cannot be written stays in memory. A switch is carried out
 * some time after it is asked for, which is why SwitchTo and Acknowledge settle the game before
 * anything is checked.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/services/profiles.h"
#include "game/core/event_queue.h"
#include "game/core/level_loader.h"
#include "game/core/profile_keeper.h"
#include "game/core/rooms.h"
#include "game/fixture_level.h"

namespace wh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kDamage[] = "{ torn";

// Helpers that harm, edit or block the files on disk. They find a file by its text and not by its
// name, and at(0) throws when no file fits.
class LevelLoadingTest : public FixtureLevelTest {
 protected:
  // The data folder's files that hold `text`.
  std::vector<std::string> FilesHolding(std::string_view text) const {
    std::vector<std::string> files = data_.Files();
    std::erase_if(files,
                  [&](const auto& file) { return data_.Read(file).find(text) == text.npos; });
    return files;
  }
  void DamageProfile() { data_.Write(FilesHolding(R"("gamemode")").at(0), kDamage); }
  void DamageList() { data_.Write(FilesHolding(R"("profiles")").at(0), kDamage); }

  // Replaces the first `from` in the profile's text. If `from` is not there, replace() gets npos
  // and throws, so a changed file format cannot go unnoticed.
  void EditProfile(std::string_view from, std::string_view to) {
    const std::string file = FilesHolding(R"("gamemode")").at(0);
    std::string text = data_.Read(file);
    // Gone after the first edit.
    if (const size_t checksum = text.rfind(R"(,"checksum")"); checksum != text.npos) {
      text = text.substr(0, checksum) + "}";
    }
    data_.Write(file, text.replace(text.find(from), from.size(), to));
  }
  // With a plain file where the folder should be, nothing can be written below that path until the
  // file is removed.
  void BlockDataFolder() {
    std::filesystem::remove_all(data_.path());
    std::ofstream(data_.path()) << "a file in the place of the data folder";
  }

  void SwitchTo(const std::string& name, const std::string& param = {}) {
    level().loader.LevelSwitch(name, param);
    Settle();
  }
  // The text counts as a message only while the dialog's button can be clicked, so a closed dialog
  // reads as empty.
  std::string Message() {
    return CanClick("dialog_common_button_center") ? Obj("txt_dialog_common").text() : "";
  }
  void Acknowledge() {
    Click("dialog_common_button_center");
    Settle();
  }
};

TEST_F(LevelLoadingTest, DoneAndStartedEventsReplayInTheChaptersOrder) {
  std::vector<std::string> replayed;
  // This is the chapter's order, and the subscribers below are added in another one, so the replay
  // shows which order counts.
  AddEvents({"win_c", "win_b", "win_a"});
  OnInit([&](Level& level) {
    for (const std::string event : {"win_a", "win_b", "win_c", "win_elsewhere"}) {
      level.queue.AddSubscriber(event, [&, event] { replayed.push_back(event); });
    }
  });
  StartAfter({"win_a", "win_elsewhere"});
  profile_.played().records["win_c"].start = true;
  StartChapter();
  // win_c has started and win_a is done, so both replay. win_b is neither, though it gets a
  // record, and win_elsewhere is done but not an event of this chapter.
  EXPECT_THAT(replayed, ElementsAre("win_c", "win_a"));
  EXPECT_TRUE(state().played().records.contains("win_b"));
  EXPECT_TRUE(state().played().common.gamestart);
}

TEST_F(LevelLoadingTest, AJumpKeyReplacesOnlyTheChaptersRecords) {
  StartAfter({"get_key", "use_key", "get_gem", "win_elsewhere"});
  profile_.played().records["get_key"].is_hint = true;
  // Key 116 is F5, bound here to a jump that stops just before use_key.
  OnInit([](Level& level) {
    level.loader.SetCheaterKeyF(5, {kFixtureLevel, "use_key", "rm_shed"});
  });
  developer_build_ = true;
  StartChapter();

  Do("key 116");
  Settle();
  EXPECT_EQ(status().room, "rm_shed");
  // The events ahead of use_key count as done, so get_key has put the key into the inventory.
  // use_key and get_gem, done before the jump, are open again.
  EXPECT_THAT(status().inventory, ElementsAre("inv_key"));
  // The record is made anew by the jump and not merely marked done, so its hint flag is gone.
  EXPECT_FALSE(state().played().records.at("get_key").is_hint);

  // The parameter "2" starts the chapter from its beginning: the inventory is empty, while the
  // record of another chapter stays.
  SwitchTo(kFixtureLevel, "2");
  EXPECT_EQ(status().room, "rm_yard");
  EXPECT_THAT(status().inventory, IsEmpty());
  EXPECT_TRUE(state().played().records.at("win_elsewhere").done);
}

TEST_F(LevelLoadingTest, ASwitchSavesWhatWasWrittenUpToItsLastMoment) {
  StartMenu();
  state().gamemode = GameMode::kAdvanced;
  level().loader.LevelSwitch(kFixtureLevel);
  // Written after the switch was asked for but before it is carried out. The save has to happen at
  // the end of the old level for this 3 to arrive.
  state().ho_count = 3;
  Settle();
  EXPECT_EQ(state().gamemode, GameMode::kAdvanced);
  EXPECT_EQ(state().ho_count, 3);

  Click("spr_yard_key");
  SwitchTo(kMenuLevel, kFromGame);
  EXPECT_EQ(status().room, "rm_menu");
  EXPECT_TRUE(state().played().records.at("get_key").done);
}

TEST_F(LevelLoadingTest, PlaceholderDefaultsAreNeverSaved) {
  profile_.ho_count = 3;
  mixer_.has_device = false;
  StartMenu();
  ASSERT_EQ(Message(), "str_dialog_common_noaudio");
  // While the message about the missing sound device is up, the state holds defaults and not the
  // stored 3. Saving now would overwrite the profile with 0.
  ASSERT_EQ(state().ho_count, 0);
  Relaunch();
  EXPECT_EQ(Stored().ho_count, 3);
}

TEST_F(LevelLoadingTest, EachProfileKeepsItsOwnState) {
  StartMenu();
  state().ho_count = 3;
  engine().profiles().Add("Other");
  // Leaving a profile saves it: the 3 is not lost, as the way back to kPlayer shows, and the new
  // profile starts at 0.
  level().profile.ProfileSet("Other", /*needcheck=*/true);
  EXPECT_EQ(Stored().ho_count, 0);
  level().profile.ProfileSet(kPlayer);
  EXPECT_EQ(state().ho_count, 3);

  state().ho_count = 4;
  // Setting the profile that is already current must not read the file again, or the unsaved 4
  // would fall back to the stored 3.
  level().profile.ProfileSet(kPlayer);
  EXPECT_EQ(state().ho_count, 4);
}

TEST_F(LevelLoadingTest, ADamagedProfileIsSetAsideAndReportedOnce) {
  StartChapter();
  Close();
  DamageProfile();
  Launch();
  // The damage is found at this launch, but the game ends before the menu can report it. The
  // report has to outlast the restart.
  Close();  // during the intro
  StartMenu();
  Shot("corrupt");
  // The second start must not set the same damage aside again.
  EXPECT_EQ(FilesHolding(kDamage).size(), 1u);
  ASSERT_EQ(Message(), "str_dialog_common_corrupt");
  Acknowledge();
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(Stored().project.version, Engine::Version());

  Close();
  StartMenu();
  EXPECT_EQ(Message(), "");
}

TEST_F(LevelLoadingTest, AProfileThatIsReadInPartIsSetAsideAndReportedOnce) {
  // An unknown chapter, text in place of a number, and a misspelt key. Each leaves valid JSON in
  // which one value has to be dropped.
  const std::pair<const char*, const char*> kFlaws[] = {
      {R"("chapter":"fixture")", R"("chapter":"fixtvre")"},
      {R"("ho_count":0)", R"("ho_count":"many")"},
      {R"("progress")", R"("progrdss")"}};
  profile_.gamemode = GameMode::kHardcore;
  StartMenu();
  for (const auto& [sound, flawed] : kFlaws) {
    SCOPED_TRACE(flawed);
    ASSERT_EQ(Message(), "");
    Close();
    EditProfile(sound, flawed);
    StartMenu();
    ASSERT_EQ(Message(), "str_dialog_common_corrupt");
    Acknowledge();
    // What could be read is kept: the mode survives the repair of its neighbour.
    EXPECT_EQ(Stored().gamemode, GameMode::kHardcore);
    const std::vector<std::string> kept = FilesHolding(flawed);
    ASSERT_THAT(kept, ElementsAre(testing::HasSubstr(".damaged-")));
    // The kept copy holds "gamemode" too. Emptied, it can no longer be taken for the live profile
    // by EditProfile in the next round.
    data_.Write(kept.front(), "");
  }
}

// Marked tasks as bare flags and the visits as a table by room, as earlier versions stored them.
TEST_F(LevelLoadingTest, AProfileInAnEarlierShapeLoadsWholeAndIsStoredAnew) {
  // Set in today's form, stored by the game, and only then rewritten on disk into the earlier
  // shape.
  profile_.played().records["win_attic"].unmark["dancer"].done = true;
  profile_.start_room = {{"ho_attic", 2}};
  StartMenu();
  Close();
  EditProfile(R"("unmark":{"dancer":{"done":1}})", R"("unmark":{"dancer":1})");
  EditProfile(R"("start_room":[{"room":"ho_attic","visits":2}])", R"("start_room":{"ho_attic":2})");
  StartMenu();
  EXPECT_EQ(Message(), "");
  // No file holds the old form any more, so the profile was stored anew and no copy of it was set
  // aside.
  EXPECT_THAT(FilesHolding(R"("unmark":{"dancer":1})"), IsEmpty());
  SwitchTo(kFixtureLevel);
  SavedState stored = Stored();
  EXPECT_TRUE(stored.played().records.at("win_attic").unmark.at("dancer").done);
  ASSERT_EQ(stored.start_room.size(), 1u);
  EXPECT_EQ(stored.start_room[0].room, "ho_attic");
  EXPECT_EQ(stored.start_room[0].visits, 2);
  EXPECT_THAT(FilesHolding(R"("start_room":[{"room":"ho_attic","visits":2}])"), testing::SizeIs(1));
}

TEST_F(LevelLoadingTest, ProgressThatCannotBeWrittenOutlastsTheLevel) {
  StartChapter();
  BlockDataFolder();
  Click("spr_yard_key");
  // Both switches fail to save, so the key can reach the second level only through memory.
  SwitchTo(kMenuLevel, kFromGame);
  SwitchTo(kFixtureLevel);
  EXPECT_THAT(status().inventory, ElementsAre("inv_key"));

  // With the path free again, the save made on closing succeeds and brings the kept progress to
  // disk.
  std::filesystem::remove(data_.path());
  Close();
  EXPECT_EQ(FilesHolding(R"("get_key":{"done":1)").size(), 1u);
}

TEST_F(LevelLoadingTest, DamageThatCannotBeRepairedOnDiskIsStillReportedOnlyOnce) {
  StartChapter();
  Close();
  DamageProfile();
  Launch();
  Settle();
  // Blocked after the damage was found and before the menu reports it, so the repaired profile
  // cannot be written.
  BlockDataFolder();
  level().rooms.GotoRoom("rm_menu");
  Settle();
  ASSERT_EQ(Message(), "str_dialog_common_corrupt");
  Acknowledge();
  Wait(1);
  // The failed save is the next message. The damage is not reported again, although the disk gives
  // no sign that it was dealt with.
  EXPECT_EQ(Message(), "str_dialog_common_savefailed");
}

TEST_F(LevelLoadingTest, ADamagedListIsReportedOnceAndLosesNothing) {
  profile_.ho_count = 3;
  StartChapter();
  Close();
  DamageList();
  StartMenu();
  EXPECT_EQ(Message(), "str_dialog_common_corrupt");
  Acknowledge();
  EXPECT_EQ(Message(), "");
  // The list names the profiles and the current one, yet both the player and the 3 in the profile
  // survive its loss.
  EXPECT_EQ(engine().profiles().current(), kPlayer);
  EXPECT_EQ(state().ho_count, 3);
}

TEST_F(LevelLoadingTest, AChapterThatCannotReadTheProfileReturnsToTheMenu) {
  StartMenu();
  level().profile.ProfileInit();
  // Harmed while the menu is running, so the chapter is the first to meet the damage.
  DamageProfile();
  SwitchTo(kFixtureLevel);
  EXPECT_TRUE(Logged("FATAL ERROR!!! Save doesn't exist!"));
  EXPECT_EQ(status().room, "rm_menu");
  EXPECT_EQ(Message(), "str_dialog_common_corrupt");
  // The chapter that was turned back must not leave its mark as a game begun.
  EXPECT_FALSE(Stored().played().common.gamestart);
  EXPECT_EQ(FilesHolding(kDamage).size(), 1u);
}

TEST_F(LevelLoadingTest, UnknownChaptersAndRoomsAreNotFollowed) {
  // Neither name is known. The chapter falls back to level1, and the room to the first one of the
  // fixture level. As a path, "../menu" would also lead out of its folder.
  profile_.played().common.chapter = "../menu";
  profile_.played().common.currentroom = "rm_nowhere";
  StartMenu();
  EXPECT_EQ(state().played().common.chapter, "level1");
  SwitchTo("../menu");
  EXPECT_EQ(status().room, "rm_menu");
  SwitchTo(kFixtureLevel);
  EXPECT_EQ(status().room, "rm_yard");
}

TEST_F(LevelLoadingTest, AChapterThatIsNotBuiltIsSavedAndExplained) {
  StartChapter();
  Click("spr_yard_key");
  SwitchTo("level2", "2");
  Shot("no_chapter");
  EXPECT_EQ(Message(), "str_dialog_common_nochapter");
  // The new chapter and the key are stored although the level cannot open, so the game can go on
  // from there later.
  EXPECT_EQ(Stored().played().common.chapter, "level2");
  EXPECT_TRUE(Stored().played().records.at("get_key").done);

  Acknowledge();
  SwitchTo(kMenuLevel, kFromGame);
  EXPECT_EQ(Message(), "");
}

TEST_F(LevelLoadingTest, TheStartUpChecksRunAtTheFirstOpeningOfTheMenuOnly) {
  StartMenu();
  EXPECT_TRUE(Logged("Project < Wickhollow: Collector's Edition > version: "));
  EXPECT_EQ(level().Find<FixtureMenuRoom>()->refreshes, 1);
  // Opening the menu's room again within the same level must not repeat the checks, so the count
  // stays at 1.
  level().rooms.GotoRoom("rm_menu");
  Settle();
  EXPECT_EQ(level().Find<FixtureMenuRoom>()->refreshes, 1);
  EXPECT_THAT(level().rooms.GetCurrentRoom(), IsEmpty());

  log_.clear();
  SwitchTo(kMenuLevel, kFromGame);
  // The switch builds a new room object whose count starts at 0, and it stays there because the
  // checks have already run in this launch.
  EXPECT_EQ(level().Find<FixtureMenuRoom>()->refreshes, 0);
  EXPECT_FALSE(Logged("Project <"));
}

TEST_F(LevelLoadingTest, AndroidWaitsForItsExpansionFiles) {
  platform_ = PlatformName::kAndroid;
  config_["phone.expansion"] = "download";
  Launch();
  Shot("expansion_wait");
  // No level is loaded while the files are awaited. The loading picture takes the input, and the
  // intro follows within five seconds.
  EXPECT_THAT(status().level, IsEmpty());
  EXPECT_TRUE(Obj("spr_common_loading").TakesInput());
  Wait(5);
  EXPECT_EQ(status().room, "rm_intro");
}

}  // namespace
}  // namespace wh
