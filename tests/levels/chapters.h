#pragma once

#include <string>
#include <vector>

#include "engine/base/names.h"
#include "game/core/chapter_tables.h"
#include "levels/any_order/item_ledger.h"
#include "support/temp_folder.h"

namespace wh {

// A scene or mini-game of a chapter, played again from the extras: its way out, and a first move
// that changes what shows.
struct ReplayLook {
  std::string room;  // "ho_getoutofcar"
  std::string exit_gate;
  std::string first_move;  // driver commands
};

// A chapter that the whole-game tests play: the walkthrough, resume, any-order, damaged-data and
// story-order tests are made for each one. A chapter joins them by its entry in TestedChapters().
struct TestedChapter {
  std::string name;  // "level1"
  void (*fill_story_order)(ChapterTables&);
  // The chapter before it, whose walkthrough leaves the data that its own play starts from; none
  // for a chapter that begins with a new game. Its walkthrough is "walkthroughs/<name>.txt".
  std::string continues;
  // Played on the bonus track, after the story is won.
  bool is_bonus = false;
  // Whether the resume test follows its walkthrough.
  bool is_resumed = true;
  // Where the any-order test's ledger cannot tell an item's coming and going from the names.
  NameMap<ItemLedger::Entry> irregular_items;
  // For the damaged-data test: the win event of a hidden-object scene in stages, and an event by
  // which every location has been seen.
  std::string staged_scene;
  std::string late_event;
  // For the test that a replay from the extras starts as new: a room from which the menu is
  // reached, and the scenes and games to replay.
  std::string menu_room;
  std::vector<ReplayLook> replays;
};

// In the story's order.
const std::vector<TestedChapter>& TestedChapters();

// The file "walkthroughs/<name>.txt" of the source tree.
std::string WalkthroughOf(const TestedChapter& chapter);

// The walkthroughs that lead to the start of `chapter`, the earliest first; none for a chapter
// that begins with a new game.
std::vector<std::string> WalkthroughsBefore(const TestedChapter& chapter);
// The shell command that plays `script` as the walkthrough test does, on the data folder `data`
// (which may be a shell variable).
std::string WalkthroughCommand(const std::string& script, const std::string& data);
// The data folder that those walkthroughs leave, played by the game once in this process, so that
// a later chapter's tests cost no more than its own play, or, where WICKHOLLOW_CHAPTER_ENDS names a
// folder, copied from the one that the walkthrough of the chapter before it left there. Null for a
// chapter that begins with a new game.
const TempFolder* DataAtStartOf(const TestedChapter& chapter);
// Puts every file of `from` into `to`.
void CopyFiles(const TempFolder& from, const TempFolder& to);

// For the names of parameterised tests.
void PrintTo(const TestedChapter& chapter, std::ostream* out);

}  // namespace wh
