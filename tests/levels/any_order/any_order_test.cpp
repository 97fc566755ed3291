// Bursts of random play all through a chapter; between them and after them, hints alone must lead
// on. WICKHOLLOW_SEEDS=FIRST-LAST plays other seeds than the usual few.
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "game/core/application.h"
#include "game/core/catalogue.h"
#include "game/core/object_names.h"
#include "game/mechanics/hint_rules.h"
#include "levels/any_order/hint_follower.h"
#include "levels/any_order/item_ledger.h"
#include "levels/any_order/random_player.h"
#include "levels/chapters.h"

namespace wh {
namespace {

constexpr GameMode kModes[] = {GameMode::kCasual, GameMode::kAdvanced, GameMode::kHardcore,
                               GameMode::kCustom};
constexpr PlatformName kPlatforms[] = {PlatformName::kPc, PlatformName::kAndroid,
                                       PlatformName::kIos};
// More hints than the longest puzzle without a skip button takes.
constexpr int kMostFruitlessSteps = 80;

struct Game {
  const TestedChapter* chapter;
  int seed;

  GameMode mode() const { return kModes[seed % std::size(kModes)]; }
  PlatformName platform() const { return kPlatforms[seed % std::size(kPlatforms)]; }
  Vec2 screen() const { return {seed % 5 == 4 ? 1024.0 : 1366.0, 768}; }
  std::string name() const { return Name("{}_seed{}", chapter->name, seed); }
};

void PrintTo(const Game& game, std::ostream* out) { *out << game.name(); }

std::vector<Game> Games() {
  int first = 1;
  int last = 4;
  const char* seeds = std::getenv("WICKHOLLOW_SEEDS");
  if (seeds && std::sscanf(seeds, "%d-%d", &first, &last) == 1) last = first;

  std::vector<Game> games;
  for (const TestedChapter& chapter : TestedChapters()) {
    for (int seed = first; seed <= last; ++seed) games.push_back({&chapter, seed});
  }
  return games;
}

class AnyOrderTest : public RecordedGame, public testing::WithParamInterface<Game> {
 protected:
  void SetUp() override {
    seed_ = GetParam().seed;
    platform_ = GetParam().platform();
    screen_size_ = GetParam().screen();
    // Short charges keep a run short, and let the random player's hints and skips count.
    for (const char* mode : {"casual", "adv"}) {
      config_[Name("hint_time.{}", mode)] = config_[Name("skip_time.{}", mode)] = "4";
    }
    // A later chapter starts where the walkthrough of the one before it left the game.
    const TestedChapter& chapter = *GetParam().chapter;
    track_ = chapter.is_bonus ? Track::kExt : Track::kStd;
    if (const TempFolder* start = DataAtStartOf(chapter)) CopyFiles(*start, data_);
    std::vector<std::string> before;
    for (const std::string& script : WalkthroughsBefore(chapter)) {
      before.push_back(WalkthroughCommand(script, "$data"));
    }
    StartRecording(GetParam().name(), before);
  }

  void PlayChapter() {
    for (Rest(); level().name != chapter(); Rest()) FollowHintsToProgress();
    ledger_.emplace(level().game, GetParam().chapter->irregular_items);

    Random chance(seed_);
    RandomPlayer random_player(*this, ~seed_);
    while (!IsOver()) {
      if (state().gamemode != GetParam().mode()) follower_.ChooseMode(GetParam().mode());
      // The burst begins while the last hinted action is still playing.
      for (int steps = chance.Between(0, 3); steps > 0 && Rest(); --steps) follower_.TakeStep();
      if (IsOver()) return;
      random_player.Play(chance.Between(1, 40));
      for (int gains = chance.Between(1, 7); gains > 0; --gains) FollowHintsToProgress();
    }
  }

  std::string Whereabouts() {
    const GameStatus now = status();
    const auto is_done = [this](std::string_view event) { return IsDone(event); };
    return Name(R"(room "{}", zone "{}"{}, before "{}")", now.room, now.zone,
                now.locked ? ", locked" : "", NextStoryEvent(level().game, is_done));
  }

 private:
  const std::string& chapter() const { return GetParam().chapter->name; }

  // The story has gone on to the next chapter, whether or not this build has it, or into a room
  // of this one that the build lacks, which is as far as it can go.
  bool IsOver() {
    if (!ledger_ || !progress().common.gamestart) return false;
    const TrackProgress::Common& story = progress().common;
    // The last chapter ends with the story won, its room kept.
    return story.chapter != chapter() || story.gamewin ||
           !app().catalogue().Find(RoomPath(story.chapter, story.currentroom));
  }

  // False when the chapter has ended meanwhile.
  bool Rest() {
    follower_.ComeToRest([this] { return IsOver(); });
    if (IsOver()) return false;
    CheckNothingIsUndone();
    if (ledger_) CheckInventory();
    return true;
  }

  void FollowHintsToProgress() {
    if (!Rest()) return;
    const size_t before = Gains();
    for (int steps = 0; steps < kMostFruitlessSteps; ++steps) {
      follower_.TakeStep();
      if (!Rest() || Gains() > before) return;
    }
    throw PlayFault("the hints lead nowhere");
  }

  // Done events and found objects.
  size_t Gains() {
    size_t gains = 0;
    for (const auto& [event, record] : progress().records)
      gains += record.done + record.found.size();
    return gains;
  }

  void CheckNothingIsUndone() {
    for (const auto& [event, record] : progress().records) {
      if (record.done) done_.insert(event);
    }
    for (const std::string& event : done_) {
      if (!IsDone(event)) throw PlayFault(Name("{} is no longer done", event));
    }
  }

  void CheckInventory() {
    std::vector<std::string> held = status().inventory;
    std::ranges::sort(held);
    const auto due = ledger_->Held([this](std::string_view event) { return IsDone(event); });
    std::vector<std::string> lost, extra;
    std::ranges::set_difference(due, held, std::back_inserter(lost));
    std::ranges::set_difference(held, due, std::back_inserter(extra));
    std::erase_if(lost, [this](const std::string& item) { return WaitsToBeTaken(item); });
    if (!lost.empty() || !extra.empty())
      throw PlayFault(Name("the inventory lacks {} and has {} too many", lost, extra));
  }

  // A search's prize counts as found at the win, while it still lies on the win panel: a hint
  // record then points at it there, to be clicked.
  bool WaitsToBeTaken(const std::string& item) {
    const std::string prize = "_" + GetObjectName(item);
    for (const auto& [event, hint] : level().game.hint) {
      for (const std::string& place : {hint.get_obj, hint.use_place}) {
        if (place.ends_with(prize) && Obj(place).TakesInput()) return true;
      }
    }
    return false;
  }

  HintFollower follower_{*this};
  std::optional<ItemLedger> ledger_;
  NameSet done_;
};

TEST_P(AnyOrderTest, HintsFinishTheChapterAfterRandomPlay) {
  try {
    PlayChapter();
  } catch (const PlayFault& fault) {
    FAIL() << fault.what() << ": " << Whereabouts();
  }
}

INSTANTIATE_TEST_SUITE_P(, AnyOrderTest, testing::ValuesIn(Games()),
                         [](const auto& info) { return info.param.name(); });

}  // namespace
}  // namespace wh
