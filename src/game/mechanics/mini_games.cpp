/*
 * Swaps the hint button for a puzzle's info, reset and skip buttons and back again, keeping the
 * skip charge in the puzzle's win record between visits. MiniGameShow sets the start mark without
 * which MiniGameHide does nothing, and MiniGameHide stores the skip time that the next
 * MiniGameShow loads. Registered puzzles are looked up by the place on screen.
 */
#include "game/mechanics/mini_games.h"

#include "game/core/object_names.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/interface/buttons/recharging_button.h"
#include "game/interface/interface.h"
#include "game/mechanics/event_flags.h"

namespace wh {

std::string MiniGames::PlaceOnScreen() const {
  if (level_.zones.IsInSubRoom()) return level_.zones.GetCurrentSubRoom();
  const std::string close_up = level_.interface.GetCurrentComplexInv();
  return close_up.empty() ? level_.rooms.GetCurrent() : close_up;
}

PuzzleControls* MiniGames::PuzzleOnScreen() const {
  const auto found = puzzles_.find(PlaceOnScreen());
  return found == puzzles_.end() ? nullptr : found->second;
}

void MiniGames::MiniGameShow(std::string_view name) {
  const std::string& place =
      level_.zones.IsInSubRoom() ? level_.zones.GetCurrentSubRoom() : level_.rooms.GetCurrent();
  // Without a name, the room "mg_x" gives the event "win_x".
  const std::string event = Name("win_{}", name.empty() ? GetObjectName(place) : name);
  const bool first_time = !level_.flags.IsEventStart(event);
  ProgressRecord* record = level_.flags.FindRecord(event);
  if (!record) return;
  // Only the first showing sets the charge to 1. Later ones load what MiniGameHide saved.
  if (first_time) {
    record->start = true;
    record->skiptimer = 1;
  }

  Interface& interface = level_.interface;
  interface.ButtonHintHide();
  interface.ButtonInfoShow();
  interface.ButtonResetShow();
  // The two share their place: one goes before the other comes.
  interface.ButtonSkipShow(RechargingButton::kShowAnimTime);
  interface.ButtonSkipReload(record->skiptimer.value_or(1));
}

void MiniGames::MiniGameHide(std::string_view name) {
  const std::string& room = level_.rooms.GetCurrent();
  ProgressRecord* record =
      level_.flags.FindRecord(Name("win_{}", name.empty() ? GetObjectName(room) : name));
  // A solved puzzle, or one not started, returns here with the buttons and the stored charge
  // untouched.
  if (!record || !record->start || record->done) return;

  Interface& interface = level_.interface;
  record->skiptimer = interface.ButtonSkipGetTime();
  interface.ButtonInfoHide();
  interface.ButtonResetHide();
  interface.ButtonSkipHide();
  interface.ButtonHintShow(RechargingButton::kShowAnimTime);
}

}  // namespace wh
