/*
 * Turns a <clip> element into a Clip of keyed moves. Each <move> names an object and carries one
 * attribute per animated property, whose text is a list of "frame:value" keys. ReadClip picks out
 * the properties, ReadKeys splits and checks the list, and ReadKey reads each value according to
 * its property. The last key found also serves as the default length.
 */
#include "engine/content/clip_reader.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/content/palette.h"
#include "engine/content/xml_file.h"

namespace wh {
namespace {

// Serves both as the list of attributes a move may have and as the order in which its properties
// become moves of the clip.
constexpr std::pair<std::string_view, Prop> kProps[] = {
    {"x", Prop::kX},
    {"y", Prop::kY},
    {"pos", Prop::kPos},
    {"scale", Prop::kScale},
    {"scale_x", Prop::kScaleX},
    {"scale_y", Prop::kScaleY},
    {"angle", Prop::kAngle},
    {"alpha", Prop::kAlpha},
    {"color", Prop::kColor},
    {"frame", Prop::kFrame},
    {"crop", Prop::kCrop},
};

// `value` is one attribute holding one key's value, so it is read as the same attribute of an
// object would be.
Key ReadKey(double frame, Ease ease, Prop prop, const XmlElement& value, const Palette& palette) {
  const std::string& name = value.attributes.front().name;
  switch (prop) {
    case Prop::kPos: return {frame, ease, value.Point(name)};
    case Prop::kScale: return {frame, ease, *value.Size(name)};
    case Prop::kColor: return {frame, ease, palette.Read(value, name)};
    case Prop::kCrop: return {frame, ease, *value.Area(name)};
    default: return {frame, ease, value.Number(name, 0)};
  }
}

Keys ReadKeys(const XmlElement& move, std::string_view name, Prop prop, const Palette& palette) {
  // One ease holds for every key of the move, whichever property it belongs to.
  const Ease ease = move.Choice<Ease>(
      "ease", {{"linear", kLinear}, {"in", kEaseIn}, {"out", kEaseOut}, {"inout", kEaseInOut}},
      kLinear);
  Keys keys;
  // A scratch element that carries the move's file and line. Each value is set on it in turn under
  // the property's own name.
  XmlElement value{.file = move.file, .line = move.line};
  // Blanks separate the keys, so a value with several numbers must join them with commas: "0:10,20
  // 15:30,40" is two keys, at frames 0 and 15.
  for (const std::string& key : Split(move.Required(name))) {
    const std::vector<std::string> halves = Split(key, ":");
    // The frame must be a single number; "1,2:5" parses as two and is refused, as is a key without
    // exactly one non-empty text on either side of the colon.
    const auto frame = halves.size() == 2 ? ParseNumbers(halves[0]) : std::nullopt;
    if (!frame || frame->size() != 1) move.Fail(Name("bad key '{}' in '{}'", key, name));
    // Frames may repeat but not go back, which leaves the last key with the greatest time;
    // ReadClip counts on that.
    if (!keys.empty() && frame->front() < keys.back().time) {
      move.Fail(Name("the keys of '{}' are out of order", name));
    }
    value.Set(name, halves[1]);
    keys.push_back(ReadKey(frame->front(), ease, prop, value, palette));
  }
  // A blank attribute gives no keys. Refusing it here is what lets ReadClip call back() on the
  // result.
  if (keys.empty()) move.FailValue(name);
  return keys;
}

}  // namespace

Clip ReadClip(const XmlElement& element, const Palette& palette) {
  element.Expect("clip", {"name", "frames", "loop"});
  Clip clip{.name = element.Required("name"), .loop = element.Flag("loop", false)};
  std::vector<std::string_view> known{"obj", "ease"};
  for (const auto& [name, prop] : kProps) known.push_back(name);

  double last_key = 0;
  for (const XmlElement& move : element.children) {
    if (move.tag != "move") move.FailWritten(Name("expected <move>, found <{}>", move.tag));
    move.ExpectAttributes(known);
    for (const auto& [name, prop] : kProps) {
      if (!move.Has(name)) continue;
      // A move with both "x" and "alpha" becomes two entries for the same object, each with its
      // own keys.
      clip.moves.push_back({move.Required("obj"), prop, ReadKeys(move, name, prop, palette)});
      last_key = std::max(last_key, clip.moves.back().keys.back().time);
    }
  }
  // Without "frames" the clip ends at its latest key: keys up to 20 and 35 make it 35 long. When
  // no key lies past frame 0, the Clip's own default length stays.
  clip.frames = element.Number("frames", last_key > 0 ? last_key : clip.frames);
  if (clip.frames < 0) element.FailValue("frames");
  return clip;
}

}  // namespace wh
