#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/properties.h"

namespace wh {

class Engine;

// A text broken into lines and coloured runs, in its object's own space.
struct TextLayout {
  struct Run {
    std::string text;
    Vec2 pos;                    // of its top left corner
    std::optional<Color> color;  // from markup; replaces the object's own
  };

  // As wide as the longest line. An empty text has no width and the height of one line.
  Rect bounds;
  std::vector<Run> runs;
  // What the player reads: no markup, and no line breaks but the text's own.
  std::string shown;
  // The top of the place where the next character would go.
  Vec2 caret;
};

TextLayout LayOutText(Engine& engine, const Text& text);

}  // namespace wh
