/*
 * Turns clicks on the interface's buttons and the developer keys into calls on the level's other
 * modules or changes to the saved state. The handlers keep no state of their own: they look up the
 * place or puzzle on screen at the moment of the click. Dialog keys and event names are put
 * together from place names, so those names have to match across the game's data.
 */
#include "game/mechanics/button_handlers.h"

#include "game/core/object_names.h"
#include "game/core/rooms.h"
#include "game/dialogs/dialogs.h"
#include "game/interface/interface.h"
#include "game/interface/widgets.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/event_flags.h"
#include "game/mechanics/mini_games.h"

namespace wh {
namespace {

constexpr int kCheatFlowers = 50;

// Places become event names: "cube" gives "win_cube".
NameSet WinEvents(std::initializer_list<std::string_view> places) {
  NameSet events;
  for (const std::string_view place : places) events.insert(Name("win_{}", place));
  return events;
}

// The developer keys that hand out rewards or take them back.
void ApplyCheat(int keycode, SavedState& state) {
  switch (keycode) {
    case '3':
      // The count is written directly and not through CompleteAchiev, so no toast is asked for.
      for (auto& [name, achievement] : state.achiev) achievement.count = achievement.target;
      break;
    case '4':
      state.bonus_count += kCheatFlowers;
      state.bonus_count_current += kCheatFlowers;
      state.bonus_count_total += kCheatFlowers;
      break;
    case '5':
      // Cleared first, so that each number from 1 to kCollectableCount ends up in the list exactly
      // once.
      state.collectable.clear();
      for (int num = 1; num <= kCollectableCount; ++num) state.collectable.push_back({.num = num});
      break;
    case '6':
      // The assignment replaces the whole set, so a scene that is not listed here drops out of it.
      state.playedhops =
          WinEvents({"getoutofcar", "instroller", "incave", "thousandarmedstatue", "intrunk",
                     "cctv", "cube", "notwaiting", "ondesk", "insidesuitcases", "innightmare",
                     "checkpoint", "insidebush", "beasthouse", "insidekiosk"});
      break;
    case '7':
      state.playedgames =
          WinEvents({"insidefridge", "backsupply", "infilecabinet", "insafe", "memories", "birds",
                     "flowers", "final", "ondoor", "banishmonster", "deerandbears"});
      break;
    case 'U':
      // The win on kStd and the first chapter on kExt are set together; 'T' takes back the win
      // alone and leaves that chapter as it is.
      state.track(Track::kStd).common.gamewin = true;
      state.track(Track::kExt).common.chapter = FirstChapter(Track::kExt);
      break;
    case 'T': state.track(Track::kStd).common.gamewin = false; break;
  }
}

}  // namespace

void ButtonHandlers::ButtonInfo_Click() const {
  std::string place = level_.minigames.PlaceOnScreen();
  // An item's close-up opened from the bar over a puzzle has no rules of its own: the puzzle's
  // hold.
  if (GetObjectPrefix(place) == "inv" && !level_.minigames.PuzzleOnScreen()) {
    place = level_.rooms.GetCurrent();
  }
  const std::string name = GetObjectName(place);
  // For an item's close-up the name is taken twice: the event goes by the shorter name, while the
  // dialog key keeps the longer one.
  const std::string puzzle = GetObjectPrefix(place) == "inv" ? GetObjectName(name) : name;
  std::string key = "info_" + name;
  const ProgressRecord* win = level_.flags.FindRecord("win_" + puzzle);
  // A puzzle with stages has rules for each of them: with current at 2, "info_cube" becomes
  // "info_cube_2".
  if (win && win->stage) key += Name("_{}", win->stage->current);
  level_.interface.DialogShow(key);
}

void ButtonHandlers::ButtonMap_Click() const { level_.interface.MapShow(); }

void ButtonHandlers::ButtonReset_Click() const {
  if (PuzzleControls* puzzle = level_.minigames.PuzzleOnScreen()) puzzle->Reset();
}

void ButtonHandlers::ButtonSkip_Click(bool skip_ready) const {
  // Tested first, so a mode without skips shows its own message whether or not the skip is ready.
  if (state().IsOff(&CustomGameMode::use_skip)) {
    level_.interface.DialogShow("skp_hardcore");
  } else if (skip_ready) {
    level_.dialogs.DialogWindowShow("common", "skip_confirmation");
  } else {
    level_.interface.DialogShow("skip_not_ready");
  }
}

void ButtonHandlers::PanelNotification_Click(std::string_view notification_type) const {
  engine().log().Write("Notification Panel Clicked. Notification type: {}", notification_type);
}

void ButtonHandlers::CheaterKeyPress(int keycode) const {
  if (keycode == 'I' || keycode == 'V') {
    level_.widgets.InterfaceSetVisible(keycode == 'V');
  } else if (keycode == 'M') {
    // The default arguments stop the music timer too, so the silence lasts until something else
    // starts music.
    level_.audio.StopAllMus();
  } else {
    ApplyCheat(keycode, state());
  }
}

}  // namespace wh
