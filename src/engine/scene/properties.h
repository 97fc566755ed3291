#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/geometry.h"
#include "engine/scene/keys.h"

namespace wh {

enum class Kind {
  kContainer,
  kSprite,
  kText,
  kTextEdit,
  kNinePart,
  kFourCorner,
  kAnimation,
  kParticles,
  kVideo,
  kTimer,
};

// The kind's tag in scene files: "obj", "spr", "text", "edit", "grid", "quad", "anim", "fx",
// "video", "timer".
const char* KindName(Kind kind);

enum class Blend { kNormal, kAdditive };

enum class Trigger {
  kPress,
  kRelease,
  kEnter,
  kLeave,
  kDragStart,
  kDrag,       // each step of a drag
  kDragEnter,  // something is dragged onto this object
  kDrop,       // this object was dropped
  kSubmit,     // Enter in a text-edit field
  kEnd,        // a timer, clip or video ran out; cleared before it is called
  kCount,
};

enum class Face { kBook, kItalic, kBold, kMono };

struct Font {
  Face face = Face::kBook;
  double size = 22;
  double outline = 0;

  friend bool operator==(const Font&, const Font&) = default;
};

// Where the object's position lies on its block of text: left or top, middle, right or bottom.
enum class Align { kStart, kCentre, kEnd };

struct Text {
  enum class Source {
    kKey,      // a string-table key, whose text may hold markup and {0} to {5}
    kLiteral,  // shown exactly as it is
  };

  std::string value;
  Source source = Source::kKey;
  std::vector<std::string> args;  // always literal
  Font font;
  double wrap = 0;  // no wrapping when 0
  Align align = Align::kCentre;
  Align valign = Align::kCentre;
  Color outline_color{0, 0, 0};
  Vec2 shadow;
  std::optional<Color> shadow_color;  // the outline's when none
  int max_length = 0;                 // of a text-edit field, in characters; no limit when 0
  bool masked = false;                // a text-edit field that shows dots
};

inline constexpr double kFramesPerSecond = 30;

// A named piece of a frame animation: keyed moves of the animation's descendants.
struct Clip {
  struct Move {
    std::string object;
    Prop prop;
    Keys keys;
  };

  std::string name;
  double frames = kFramesPerSecond;
  bool loop = false;
  std::vector<Move> moves;
};

// Everything about an object but its name and its place in the tree. It can be read, copied and
// given back.
struct Properties {
  Vec2 pos;
  Vec2 scale{1, 1};
  double angle = 0;
  double layer = 0;
  double alpha = 1;
  Color color;
  Blend blend = Blend::kNormal;

  bool input = true;
  bool visible = true;
  bool active = true;
  bool draggable = false;
  std::optional<Rect> crop;        // in the object's own space
  std::optional<Rect> input_rect;  // likewise; replaces the picture's shape in hit tests

  // The picture, or a particle system's effect, or a video's path. Empty for none.
  std::string picture;
  std::optional<Vec2> size;  // drawn size; the picture's own when absent
  Vec2 corner;               // of a nine-part frame's picture, in the picture's units
  // 16 for a nine-part frame, row by row, or 4 for a four-corner one. `size` serves when empty.
  std::vector<Vec2> vertices;

  Text text;

  std::shared_ptr<const std::vector<Clip>> clips;
  std::string clip;
  double frame = 0;
  bool playing = false;  // a clip, video, timer or particle system is running
  bool loop = false;     // a video starts over at its end

  double time = 0;       // a timer's seconds left, or passed when it is endless
  bool endless = false;  // a timer that counts up

  std::array<Callback, static_cast<size_t>(Trigger::kCount)> handlers;

  Callback& handler(Trigger trigger) { return handlers[static_cast<size_t>(trigger)]; }
  const Callback& handler(Trigger trigger) const { return handlers[static_cast<size_t>(trigger)]; }
};

}  // namespace wh
