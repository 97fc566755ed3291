#pragma once

#include <string>
#include <vector>

namespace wh {

// What sets one chapter apart in the shared code: its tutorials and its loading clip. A level that
// is no chapter, the menu's included, has the defaults.
struct ChapterNumbers {
  // What the skip button of a tutorial box marks done, of those that have a record.
  std::vector<std::string> skipped_tutorials;
  // What skipping only some of the tutorials marks done: all but the lessons on the flowers and
  // the collectables.
  std::vector<std::string> partly_skipped_tutorials;
  // "tutor_<n>", shown beside the chapter's first achievement.
  int achievement_tutorial = 11;
  // The clip of the loading screen on the way into the chapter.
  std::string loading_clip = "func_lvl1";
};

}  // namespace wh
