/*
 * Ties the cursor words of scene data to kinds and pictures through one table. Init loads the
 * pictures from it, and Named searches it for a word. Set applies a kind as it is, while
 * ShowCursor first asks the game mode.
 */
#include "game/mechanics/cursor_kinds.h"

#include "engine/services/cursors.h"
#include "game/interface/focus_fade.h"

namespace wh {
namespace {

// A new kind needs an enum value and a row at the same position; without a row its word is unknown
// to Named.
struct Shape {
  CursorKind kind;
  std::string_view word;
  std::string_view picture;
  SystemCursor system;
};

// In the order of the kinds, which is how the engine numbers them.
constexpr Shape kShapes[] = {
    {CURSOR_NULL, "null", "", SystemCursor::kNone},
    {CURSOR_DEFAULT, "default", "assets/cursors/cursor", SystemCursor::kArrow},
    {CURSOR_LOUPE, "loupe", "assets/cursors/cursor_loupe", SystemCursor::kCrosshair},
    {CURSOR_GET, "get", "assets/cursors/cursor_get", SystemCursor::kHand},
    {CURSOR_HAND, "hand", "assets/cursors/cursor_hand", SystemCursor::kHand},
    {CURSOR_USE, "use", "assets/cursors/cursor_use", SystemCursor::kHand},
    {CURSOR_DOWN, "down", "assets/cursors/cursor_down", SystemCursor::kDown},
    {CURSOR_UP, "up", "assets/cursors/cursor_up", SystemCursor::kUp},
    {CURSOR_LEFT, "left", "assets/cursors/cursor_left", SystemCursor::kLeft},
    {CURSOR_RIGHT, "right", "assets/cursors/cursor_right", SystemCursor::kRight},
    {CURSOR_FINGER, "finger", "assets/cursors/cursor_finger", SystemCursor::kHand},
    {CURSOR_QUESTION, "question", "assets/cursors/cursor_question", SystemCursor::kHelp},
    {CURSOR_DLG, "dlg", "assets/cursors/cursor_dlg", SystemCursor::kHand},
};

}  // namespace

void CursorKinds::Init() {
  // The order of loading gives the numbers: CURSOR_HAND is 4 and so has to be the fifth load. A
  // row left out or moved would shift the shapes after it.
  for (const Shape& shape : kShapes) {
    engine().cursors().Load(std::string(shape.picture), shape.system);
  }
  Set(CURSOR_DEFAULT);

  Bind("SetCursor", [this](const std::string& word) { Set(Named(word)); });
  Bind("ShowCursor", [this](const std::string& word) { ShowCursor(Named(word)); });
  Bind("FocusEnter", [this](const std::string& focus) { Hover(Obj(focus), true); });
  Bind("FocusLeave", [this](const std::string& focus) { Hover(Obj(focus), false); });
}

void CursorKinds::Set(CursorKind kind) const { engine().cursors().Set(kind); }

void CursorKinds::ShowCursor(CursorKind kind) const {
  // With the icon setting off, the shape gives no clue to what can be taken or used.
  Set(state().IsOff(&CustomGameMode::icon) ? CURSOR_DEFAULT : kind);
}

void CursorKinds::Hover(const Object& focus, bool entered) const {
  // Goes through Set and not ShowCursor, so a control shows the hand in every game mode.
  Set(entered ? CURSOR_HAND : CURSOR_DEFAULT);
  FadeFocus(focus, entered);
}

CursorKind CursorKinds::Named(std::string_view word) const {
  for (const Shape& shape : kShapes) {
    if (shape.word == word) return shape.kind;
  }
  // An unknown word is recorded to bring data errors to light; an empty one simply means that none
  // was given.
  if (!word.empty()) engine().unknown().Record("cursor", word);
  return CURSOR_DEFAULT;
}

}  // namespace wh
