#pragma once

namespace wh {

class Level;

// The interface of a chapter.
void AddChapterWidgets(Level& level);
// The interface of the menu: its dialogs, and what a replayed scene needs.
void AddMenuWidgets(Level& level);

}  // namespace wh
