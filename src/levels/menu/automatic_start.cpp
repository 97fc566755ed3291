#include "levels/menu/automatic_start.h"

#include <cstdlib>

#include "engine/engine.h"
#include "engine/input/keyboard.h"
#include "engine/scene/scene.h"
#include "engine/services/config.h"
#include "engine/services/profiles.h"
#include "game/core/application.h"
#include "game/core/hooks.h"
#include "game/core/log_trace.h"
#include "game/core/module.h"

namespace wh::menu {
namespace {

constexpr std::string_view kProfile = "cheater";
constexpr int kBonusChapter = 4;
constexpr double kTypingDelay = 2;
constexpr double kKeyDelay = 1;

Object Timer(Engine& engine) { return engine.scene()["tmr_menu_autobot_game_start"]; }

void PressChapterKey(Engine& engine, int chapter) {
  engine.Inject(KeyPress{key::kF1 + chapter - 1});
}

void PressChapterKeySoon(Engine& engine, int chapter) {
  Timer(engine).StartTimer(kKeyDelay, [&engine, chapter] { PressChapterKey(engine, chapter); });
}

// Only the run's own profile is played, never a person's.
void StartFirstChapter(Engine& engine, int chapter) {
  LogTrace(engine, Name("1 autobot go lvl{}", chapter));
  const std::string profile = engine.profiles().current();
  if (profile == kProfile || profile == "CHEATER") return PressChapterKey(engine, chapter);
  if (engine.profiles().status() != Profiles::Status::kNoProfiles) return;
  // The start-up check has opened the dialog that asks for a name.
  Timer(engine).StartTimer(kTypingDelay, [&engine, chapter] {
    for (const char letter : kProfile) engine.Inject(Typing{{letter}});
    engine.Inject(KeyPress{key::kEnter});
    PressChapterKeySoon(engine, chapter);
  });
}

int FirstChapterOfRun(const Engine& engine) {
  return static_cast<int>(engine.config().Number("autobot.auto_start_lvl", 0));
}

}  // namespace

bool IsUnattendedRun(const Level& level) {
  return FirstChapterOfRun(level.engine) != 0 && level.Find<CheaterHooks>();
}

bool IsUnattendedRunWon(const Level& level) {
  if (!level.is_inmenunow) return false;
  // Going on from a story that an earlier run left half played, to no bonus chapter or to as much
  // of it as is built, wins nothing.
  const TrackProgress::Common& story = level.state.track(Track::kStd).common;
  // A story that has reached a room this build lacks has gone as far as it can.
  const bool is_at_room_built = story.currentroom.empty() || level.app.catalogue().Find(RoomPath(
                                                                 story.chapter, story.currentroom));
  const bool is_half_played = story.gamestart && !story.gamewin &&
                              level.app.catalogue().Find(LevelPath(story.chapter)) &&
                              is_at_room_built;
  if (level.state.track(Track::kExt).common.gamestart) return !is_half_played;
  return !level.app.unavailable_level().empty() && !is_half_played;
}

void StartAutomaticPlay(Level& level) {
  if (!IsUnattendedRun(level)) return;
  Engine& engine = level.engine;
  const TrackProgress::Common& story = level.state.track(Track::kStd).common;
  if (IsUnattendedRunWon(level)) {
    LogTrace(engine, "АВТОБОТ: игра пройдена");
    engine.Quit();
  } else if (!level.app.unavailable_level().empty() || (story.gamestart && !story.gamewin)) {
    // The bonus chapter follows the won story only; a story left half played stays unfinished.
    engine.log().Line("automatic play cannot go on with a story that is half played");
    engine.Quit(EXIT_FAILURE);
  } else if (story.gamestart) {
    LogTrace(engine, "2 autobot go lvl4");
    PressChapterKeySoon(engine, kBonusChapter);
  } else {
    StartFirstChapter(engine, FirstChapterOfRun(engine));
  }
}

}  // namespace wh::menu
