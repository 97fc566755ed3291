#pragma once

#include <string_view>

#include "game/core/module.h"

namespace wh {

enum CursorKind {
  CURSOR_NULL,
  CURSOR_DEFAULT,
  CURSOR_LOUPE,
  CURSOR_GET,
  CURSOR_HAND,
  CURSOR_USE,
  CURSOR_DOWN,
  CURSOR_UP,
  CURSOR_LEFT,
  CURSOR_RIGHT,
  CURSOR_FINGER,
  CURSOR_QUESTION,
  CURSOR_DLG,
};

// The cursor's shapes. Scene data has "common_impl.SetCursor(hand)", "common_impl.ShowCursor(get)"
// and, for any control with a highlight, "common_impl.FocusEnter(sprite)" and "FocusLeave(sprite)".
class CursorKinds : public Module {
 public:
  explicit CursorKinds(Level& level) : Module(level, "common_impl") {}

  void Init() override;

  void Set(CursorKind kind) const;
  // An action's cursor, which the harder game modes keep to themselves.
  void ShowCursor(CursorKind kind) const;
  // The pointer has entered or left a control: the hand or the default cursor, and FadeFocus.
  void Hover(const Object& focus, bool entered) const;

  // The kind behind a word of scene data: "down", "loupe". The default for an empty word.
  CursorKind Named(std::string_view word) const;
};

}  // namespace wh
