#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/level.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace wh {

// A chapter of the real game, entered in mid-story and played by pointer input.
class ChapterTest : public GameTest {
 protected:
  using FillOrder = void (*)(ChapterTables&);

  ChapterTest(std::string chapter, FillOrder fill_order);

  // Marks every event before `event` in the story's order done in `profile_`.
  void SkipTo(std::string_view event);
  void MarkDone(const std::vector<std::string>& events, bool done = true);
  // A bare room with a way back to `back`, in place of a room that this build does not have yet,
  // so that what leads there can be followed. Before the launch.
  void StandIn(const std::string& room, const std::string& back = {});
  // Makes a profile of `profile_`, continues it in `room`, and runs the commands `then`.
  void StartIn(const std::string& room, std::string_view then = "settle");
  // Closes the game and continues from what was saved.
  void Resume();
  // Puts `profile_` in place of what the game has saved, and continues it in `room` as StartIn
  // does.
  void StartOverIn(const std::string& room, std::string_view then = "settle");

  // Performs events as their hint records say: goes to the room by the map's way, opens the zone
  // or close-up, clicks or drags, and expects the event to be done afterwards.
  void Play(const std::vector<std::string>& events);
  // The first half of that alone.
  void GoToPlaceOf(const std::string& event);
  // Drags an inventory item, scrolling the bar to it first, and settles.
  void Apply(const std::string& item, std::string_view target);
  void CloseZone();
  // The buttons of the puzzle on screen. The skip waits for its charge, and is confirmed.
  void PressReset();
  void SkipPuzzle();

  // Points on what `thing` draws, where a player's click on it may land: its centre, and out
  // along each axis to `reach` of the way to its picture's edges. A pictogram's corners are
  // empty: its diagonals reach half as far.
  std::vector<Vec2> PointsOn(const std::string& thing, double reach = 0.8);
  // The gate (a `gzz_` object) that a click at `point` reaches, through whatever is drawn there
  // of the close-up it opens; empty where it reaches none.
  std::string GateAt(Vec2 point);
  // A thing that the room draws and that a close-up hands out opens that close-up wherever it is
  // clicked. Clicks, so the close-up opens and is closed again for each point.
  void ExpectOpensWhereverClicked(const std::string& thing, const std::string& zone,
                                  double reach = 0.8);

  bool IsDone(const std::string& event);
  bool Holds(std::string_view item);
  // The object is there and drawn, not wholly faded out.
  bool IsSeen(std::string_view name) { return Obj(name) && Obj(name).alpha() > 0; }
  Level& level() { return *app().level(); }
  SavedState& state() { return app().state(); }

  // The bonus chapter's set-up: the story won, and `profile_` playing on the bonus track from now
  // on. Before the first SkipTo or MarkDone.
  void PlayOnTheBonusTrack();

  // Its tutorials count as seen, unless a test says otherwise.
  SavedState profile_;

 private:
  std::string chapter_;
  ChapterTables tables_;
  TempFolder stand_ins_;
};

}  // namespace wh
