// The real game, continued through its menu from files that have been spoiled.

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <ranges>
#include <utility>

#include "engine/input/pointer.h"
#include "engine/services/profiles.h"
#include "engine/services/settings.h"
#include "game/core/rooms.h"
#include "game/interface/panels/panel_control.h"
#include "levels/chapter_test.h"
#include "levels/chapters.h"
#include "levels/damage/vandal.h"
#include "levels/level1/level1_test.h"

namespace wh {
namespace {

constexpr char kProfile[] = "profile_1.json";
constexpr char kList[] = "profiles.json";
constexpr char kSettings[] = "settings.json";
constexpr int kMoves = 4;

struct Case {
  const TestedChapter* subject;
  int seed;
  std::string win;  // of the puzzle or scene that is half played
};

void PrintTo(const Case& run, std::ostream* out) { *out << run.win << "_seed" << run.seed; }

int SeedCount() {
  const char* asked = std::getenv("WICKHOLLOW_SEEDS");
  return asked ? std::atoi(asked) : 1;
}

std::vector<Case> SceneCases() {
  std::vector<Case> cases;
  for (const TestedChapter& subject : TestedChapters()) {
    for (int seed = 1; seed <= SeedCount(); ++seed) {
      cases.push_back({&subject, seed, subject.staged_scene});
    }
  }
  return cases;
}

// Each case loads the chapter twice, so a seed takes every other puzzle or scene.
std::vector<Case> PuzzleCases() {
  std::vector<Case> cases;
  for (const TestedChapter& subject : TestedChapters()) {
    ChapterTables tables;
    subject.fill_story_order(tables);
    for (int nth = 0; const std::string& event : tables.progress_names) {
      if (!event.starts_with("win_")) continue;
      for (int seed = 1 + nth++ % 2; seed <= SeedCount(); seed += 2) {
        cases.push_back({&subject, seed, event});
      }
    }
  }
  return cases;
}

// While it lives, no file of this process grows past a few bytes, whatever the user's rights.
class FullDisk {
 public:
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit tiny{16, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit before_{};
};

class DamagedDataTest : public ChapterTest, public testing::WithParamInterface<Case> {
 protected:
  DamagedDataTest() : ChapterTest(GetParam().subject->name, GetParam().subject->fill_story_order) {
    seed_ = GetParam().seed;
    if (GetParam().subject->is_bonus) PlayOnTheBonusTrack();
  }

  // Leaves the game closed, a few moves into the puzzle or scene, with the real menu to come.
  void HalfPlay(const std::string& win) {
    SkipTo(win);
    StartIn("");
    if (IsInPlaceNotBuilt(win)) GTEST_SKIP() << "its place is not in this build";
    PokeAt(win);
    // So that there is a number to spoil, even where no move could be made by clicking.
    state().played().records[win].skiptimer = 0.5;
    names_ = level().game.room_names;
    names_.insert(names_.end(), {"", "../menu", "secret", kLevelRoot, kInterfaceRoot});
    ASSERT_TRUE(engine().settings().Save());
    Close();
    catalogue_.reset();
  }

  // A puzzle of a place that this build lacks joins the tests when the place is built.
  bool IsInPlaceNotBuilt(const std::string& win) {
    const auto hint = level().game.hint.find(win);
    return hint == level().game.hint.end() ||
           std::ranges::count(level().game.planned_rooms, hint->second.room) > 0;
  }

  void PokeAt(const std::string& win) {
    GoToPlaceOf(win);
    const std::string place = status().zone.empty() ? status().room : status().zone;
    for (int move = 0; move < kMoves; ++move) {
      auto targets = engine().pointer().Targets();
      std::erase_if(targets, [&](const Pointer::Target& target) {
        return !Obj(target.name).IsInside(place) || target.name.starts_with("g");  // a gate
      });
      if (targets.empty()) return;
      const Vec2 pos = random_.Pick(targets).pos;
      Do(Name("click {} {}\nsettle", pos.x, pos.y));
    }
  }

  void Spoil(const std::string& file, const std::string& text) {
    data_.Write(file, text);
    spoiled_.push_back(text);
  }

  void LaunchToMenu() {
    Launch();
    Do("until obj_int_dialog_video_skip\nclick obj_int_dialog_video_skip\nwait 1\nsettle");
  }

  std::string Message() {
    return CanClick("dialog_common_button_center") ? Obj("txt_dialog_common").text() : "";
  }
  void Acknowledge() { Do("click dialog_common_button_center\nsettle"); }

  void ExpectToldOnce() {
    ASSERT_EQ(Message(), "str_dialog_common_corrupt");
    Acknowledge();
    // A flag may now say that the game has been won.
    if (Message().starts_with("str_dialog_common_bonus_level")) Acknowledge();
    EXPECT_EQ(Message(), "");
    ExpectSpoiledFilesKept();
  }

  void ExpectSpoiledFilesKept() {
    for (const std::string& text : std::exchange(spoiled_, {})) {
      const auto is_kept = [&](const std::string& file) {
        return file.find(".damaged-") != file.npos && data_.Read(file) == text;
      };
      EXPECT_EQ(std::ranges::count_if(data_.Files(), is_kept), 1);
    }
  }

  // The track that the chapter plays on, and its name in the saved state.
  Track PlayedTrack() const { return GetParam().subject->is_bonus ? Track::kExt : Track::kStd; }
  std::string Progress() const {
    return GetParam().subject->is_bonus ? "/state/progress/ext" : "/state/progress/std";
  }

  void ContinueStory() {
    const bool has_begun = state().track(Track::kStd).common.gamestart;
    const char* button = GetParam().subject->is_bonus ? "dialog_playchoice_ext_button_play"
                         : has_begun                  ? "dialog_playchoice_std_button_play"
                                                      : "dialog_gamemode_button_center";
    Do(Name("click menu_but_play\nuntil {0}\nsettle\nclick {0}\nsettle", button));
  }

  void Visit(const std::string& room) {
    level().rooms.GotoRoom(room);
    SitThroughVideo();
    // A place that the story has left for good sends the player on.
    EXPECT_TRUE(status().room == room || level().rooms.GetPrevRoom() == room) << room;
  }

  void SitThroughVideo() {
    for (Settle(); CanClick("vid_fullscreen_video"); Settle()) Wait(2);
  }

  // Puzzles of one seed do not all get the same damage.
  const uint64_t chance_ = std::hash<std::string>()(testing::PrintToString(GetParam()));
  Random random_{chance_};
  Vandal vandal_{chance_};
  std::vector<std::string> names_;  // of things that a field could wrongly name
  std::vector<std::string> spoiled_;
};

class DamagedPuzzleTest : public DamagedDataTest {};

TEST_P(DamagedPuzzleTest, CanStillBePlayed) {
  const std::string& win = GetParam().win;
  HalfPlay(win);
  if (IsSkipped()) return;
  Spoil(kProfile, vandal_.WildValues(data_.Read(kProfile), Progress() + "/" + win, 3, names_));

  LaunchToMenu();
  ExpectToldOnce();
  ContinueStory();
  PokeAt(win);
}

TEST_P(DamagedDataTest, EveryScreenOpensWithWildValuesInEveryField) {
  profile_.collectable = {{1}, {2}, {3}, {4}, {5}, {6}};
  profile_.collect_found["rm_nowhere"] = 1;
  profile_.replay_time = {{"win_secretho1", {}}, {GetParam().win, {}}};
  profile_.strategy_guide_page = 1;
  HalfPlay(GetParam().subject->late_event);
  if (IsSkipped()) return;
  Spoil(kProfile, vandal_.WildValues(data_.Read(kProfile), "/state", 1, names_));
  data_.Write(kSettings, vandal_.WildValues(data_.Read(kSettings), "", 1, names_));

  LaunchToMenu();
  ExpectToldOnce();
  for (const char* room :
       {"rm_extra", "rm_achievements", "rm_collectable", "rm_secretroom", "rm_menu"}) {
    Visit(room);
  }
  state().track(PlayedTrack()).common.chapter = GetParam().subject->name;  // it was lost too
  ContinueStory();
  Do("wait 5\nsettle");  // a scene that is won already sends the player on
  for (const std::string& room : level().game.room_names | std::views::reverse) {
    if (room.starts_with("rm_")) Visit(room);
  }
  Do("click int_button_map\nuntil obj_int_map_impl_close\nclick obj_int_map_impl_close");
  Do("until int_button_guide\nclick int_button_guide\nuntil btn_int_strategy_guide_button_close");
}

TEST_P(DamagedDataTest, TheStoryGoesOnWithWrongTypesAnywhere) {
  HalfPlay(GetParam().win);
  Spoil(kProfile, vandal_.WrongTypes(data_.Read(kProfile), Progress(), 12));
  LaunchToMenu();
  ExpectToldOnce();
  ContinueStory();
  EXPECT_EQ(status().level, GetParam().subject->name);
}

TEST_P(DamagedDataTest, EachFileIsKeptAndReportedEvenAfterAQuitInTheIntro) {
  HalfPlay(GetParam().win);
  const std::string profile = data_.Read(kProfile);
  const std::string list = data_.Read(kList);
  const std::string settings = data_.Read(kSettings);
  const std::pair<const char*, std::string> damages[] = {
      {kProfile, vandal_.CutShort(profile)},
      {kProfile, vandal_.FlipByte(profile, GetParam().win)},
      {kProfile, vandal_.FlipByte(profile, R"("state")")},
      {kList, vandal_.CutShort(list)},
      {kList, vandal_.FlipByte(list, R"("number":1)")},
      {kList, vandal_.WildValues(list, "/profiles", 1, names_)},
      {kSettings, vandal_.CutShort(settings)},
      {kSettings, vandal_.WrongTypes(settings, "", 4)},
  };
  for (const auto& [file, text] : damages) {
    SCOPED_TRACE(Name("{}: {:.200}", file, text));
    for (const std::string& left : data_.Files()) data_.Remove(left);
    data_.Write(kProfile, profile);
    data_.Write(kList, list);
    Spoil(file, text);
    Launch();
    Close();

    LaunchToMenu();
    ExpectToldOnce();
    EXPECT_EQ(engine().profiles().current(), "Tester");
    if (file != kProfile) {
      EXPECT_TRUE(state().track(PlayedTrack()).records[GetParam().win].start);
    }
    Relaunch();
    EXPECT_FALSE(app().has_unreported_damage);
    Close();
  }
}

TEST_P(DamagedDataTest, ASceneSurvivesALostStageAndFindsThatNameOtherThings) {
  const std::string& win = GetParam().win;
  // Chapter 2's only scene in stages that this build has, the trunk, lets its things be found only
  // once a tool is dragged onto the panel, which clicks cannot do.
  if (GetParam().subject->name == "level2") GTEST_SKIP() << "the scene's finds wait for a drag";
  HalfPlay(win);
  Launch();
  ProgressRecord& record = state().played().records[win];
  const size_t found = record.found.size();
  record.found.push_back({"moon", kInterfaceRoot, state().played().common.currentroom});
  record.stage = Stage{99, -1};
  Close();

  LaunchToMenu();
  ContinueStory();
  // Its first stage asks by words or, as chapter 3's camp does, by pictures.
  EXPECT_GT(level().panels.taskpanel_countdown + level().panels.itempanel_countdown, 0);
  PokeAt(win);
  EXPECT_GT(state().played().records[win].found.size(), found);
}

TEST_P(DamagedDataTest, AFullDiskIsReportedAndCostsNoFile) {
  HalfPlay(GetParam().win);
  Spoil(kProfile, vandal_.FlipByte(data_.Read(kProfile), "gamemode"));
  const std::string before = data_.Read(kProfile);
  {
    const FullDisk full;
    LaunchToMenu();
    ASSERT_EQ(Message(), "str_dialog_common_corrupt");
    Acknowledge();
    Do("until dialog_common_button_center\nsettle");
    ASSERT_EQ(Message(), "str_dialog_common_savefailed");
    Acknowledge();
    ContinueStory();
    PokeAt(GetParam().win);
    EXPECT_EQ(data_.Read(kProfile), before);
  }
  const std::string played = ToJson(state());
  Relaunch();
  ExpectSpoiledFilesKept();
  EXPECT_EQ(state().played().records[GetParam().win].found.size(),
            SavedStateFromJson(played)->played().records[GetParam().win].found.size());
}

TEST_P(DamagedDataTest, AFileInPlaceOfTheDataFolderIsReportedAndLeftAlone) {
  const TempFolder elsewhere;
  std::filesystem::remove(data_.path());
  std::filesystem::rename(elsewhere.Write("letter", "Dear Maya"), data_.path());
  catalogue_.reset();
  LaunchToMenu();
  Do("type Ann\nkey 13\nsettle");
  EXPECT_EQ(Message(), "str_dialog_common_addfailed");
  Close();
  EXPECT_EQ(ReadWholeFile(data_.path()), "Dear Maya");
}

using DamagedStageTest = Level1Test;

TEST_F(DamagedStageTest, CatchesUpWithTheFinds) {
  SkipTo("win_instroller");
  ProgressRecord& record = profile_.played().records["win_instroller"];
  record.start = true;
  record.found = {{"cube", "", "obj_instroller_cube"}};
  record.stage = Stage{-5, 17};
  StartIn("ho_instroller");
  Click("spr_instroller_comforter");
  EXPECT_EQ(state().played().records["win_instroller"].stage->current, 3);
}

INSTANTIATE_TEST_SUITE_P(Chapters, DamagedPuzzleTest, testing::ValuesIn(PuzzleCases()),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Chapters, DamagedDataTest, testing::ValuesIn(SceneCases()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace wh
