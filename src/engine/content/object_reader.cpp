/*
 * Translates an object's XML element into its Kind and Properties. The kind comes from the tag and
 * decides which attributes and children are allowed, and ReadProperties refuses the rest before it
 * reads anything. It then fills the common properties and hands switches, text, clips and handlers
 * to helpers of their own. Child objects are not built here; they are only looked at to decide
 * whether the element should take input.
 */
#include "engine/content/object_reader.h"

#include <algorithm>

#include "engine/content/clip_reader.h"
#include "engine/content/palette.h"
#include "engine/content/pictures.h"
#include "engine/content/xml_file.h"
#include "engine/engine.h"
#include "engine/scene/handlers.h"

namespace wh {
namespace {

// Pairs each attribute with the event it binds. The table drives three things: which attributes
// are accepted, what counts as wanting input, and which handlers are read, so a new trigger needs
// only a line here.
constexpr std::pair<std::string_view, Trigger> kTriggers[] = {
    {"press", Trigger::kPress},          {"release", Trigger::kRelease},
    {"enter", Trigger::kEnter},          {"leave", Trigger::kLeave},
    {"drag_start", Trigger::kDragStart}, {"drag_step", Trigger::kDrag},
    {"drag_enter", Trigger::kDragEnter}, {"drop", Trigger::kDrop},
    {"submit", Trigger::kSubmit},        {"end", Trigger::kEnd},
};

// Larger ones would take minutes to render.
constexpr double kLargestFont = 400;
constexpr double kWidestOutline = 20;

bool HasPicture(Kind kind) {
  return kind == Kind::kSprite || kind == Kind::kNinePart || kind == Kind::kFourCorner;
}
bool HasText(Kind kind) { return kind == Kind::kText || kind == Kind::kTextEdit; }
bool HasClips(Kind kind) { return kind == Kind::kAnimation || kind == Kind::kVideo; }

// Starts from the attributes that every kind shares and adds groups by kind. An attribute read
// further down but not listed here is refused in any file that uses it.
std::vector<std::string_view> AttributesOf(Kind kind) {
  std::vector<std::string_view> known{"name",  "into",    "pos",    "scale",   "angle", "layer",
                                      "alpha", "color",   "blend",  "input",   "drag",  "rect",
                                      "crop",  "visible", "active", "enabled", "size",  "pic"};
  const auto add = [&](bool applies, std::initializer_list<std::string_view> names) {
    if (applies) known.insert(known.end(), names);
  };
  for (const auto& [name, trigger] : kTriggers) known.push_back(name);
  add(HasPicture(kind), {"icon", "flat", "shape", "tint", "corner"});
  add(HasText(kind), {"key", "literal", "font", "face", "wrap", "align", "valign", "outline",
                      "outline_color", "shadow", "max_length", "masked"});
  add(HasClips(kind), {"clip", "frame", "playing", "loop"});
  add(kind == Kind::kParticles, {"playing"});
  add(kind == Kind::kTimer, {"playing", "time", "endless"});
  return known;
}

// Whether the object, or one inside it, is meant for the pointer.
bool WantsInput(const XmlElement& element) {
  const auto is_bound = [&](const auto& entry) {
    // "end" is left out because it does not come from the pointer; an object that only waits for
    // its end should not catch clicks.
    return entry.second != Trigger::kEnd && element.Has(entry.first);
  };
  // "rect", "input" and the triggers count by being present, whatever their value, while "drag"
  // and "enabled" must be true. The test for an object comes first, so the search never descends
  // into an <svg> or <clip>. One button deep inside is enough to make all its ancestors want
  // input.
  return IsObjectElement(element) &&
         (element.tag == KindName(Kind::kTextEdit) || element.Has("rect") || element.Has("input") ||
          element.Flag("drag", false) || element.Flag("enabled", false) ||
          std::ranges::any_of(kTriggers, is_bound) ||
          std::ranges::any_of(element.children, WantsInput));
}

void ReadSwitches(const XmlElement& element, Kind kind, Properties& out) {
  // The default when neither "input" nor "enabled" is given. Containers and animations take input
  // at once; a sprite or text does so only if it, or something inside it, asks for it.
  const bool usual = kind == Kind::kContainer || kind == Kind::kAnimation || WantsInput(element);
  // "enabled" is the common default of three switches, and each one's own attribute overrides it:
  // enabled="false" visible="true" gives an object that is seen but is inactive and takes no
  // input.
  out.input = element.Flag("input", element.Flag("enabled", usual));
  out.visible = element.Flag("visible", element.Flag("enabled", true));
  out.active = element.Flag("active", element.Flag("enabled", true));
  out.draggable = element.Flag("drag", false);
}

Text ReadText(const XmlElement& element, const Palette& palette) {
  if (element.Has("key") && element.Has("literal"))
    element.Fail("give 'key' or 'literal', not both");
  // A text edit without "key" is literal even when it has no "literal" either, so what it holds is
  // never taken for the name of a string. Any other text without both is read as a key.
  const bool literal =
      element.Has("literal") || (element.tag == KindName(Kind::kTextEdit) && !element.Has("key"));
  Text text{.value = element.Text(literal ? "literal" : "key"),
            .source = literal ? Text::Source::kLiteral : Text::Source::kKey};
  text.font.face = element.Choice<Face>("face",
                                        {{"book", Face::kBook},
                                         {"italic", Face::kItalic},
                                         {"bold", Face::kBold},
                                         {"mono", Face::kMono}},
                                        text.font.face);
  text.font.size = element.NumberWithin("font", text.font.size, 1, kLargestFont);
  text.font.outline = element.NumberWithin("outline", 0, 0, kWidestOutline);
  text.wrap = element.Number("wrap", 0);
  text.align = element.Choice<Align>(
      "align", {{"left", Align::kStart}, {"centre", Align::kCentre}, {"right", Align::kEnd}},
      text.align);
  text.valign = element.Choice<Align>(
      "valign", {{"top", Align::kStart}, {"centre", Align::kCentre}, {"bottom", Align::kEnd}},
      text.valign);
  text.outline_color = palette.Read(element, "outline_color", text.outline_color);
  text.shadow = element.Point("shadow");
  text.max_length = element.Integer("max_length", 0);
  text.masked = element.Flag("masked", false);
  return text;
}

void ReadClips(const XmlElement& element, const Palette& palette, Properties& out) {
  std::vector<Clip> clips;
  // Looks only at the clips read so far, which is how the loop below notices a second clip of the
  // same name.
  const auto has = [&](const std::string& name) {
    return std::ranges::count(clips, name, &Clip::name) > 0;
  };
  for (const XmlElement& child : element.children) {
    if (child.tag != "clip") continue;
    if (has(child.Required("name"))) child.Fail(Name("duplicate clip '{}'", child.Text("name")));
    clips.push_back(ReadClip(child, palette));
  }
  // The first clip in the file is the default. The check has to follow the loop, because "clip"
  // may name any of the children.
  out.clip = element.Text("clip", clips.empty() ? "" : clips.front().name);
  if (!out.clip.empty() && !has(out.clip)) element.Fail(Name("unknown clip '{}'", out.clip));
  // The list is shared and constant, so holders of the pointer use one copy of the clips and
  // cannot alter them. Without clips `out.clips` is left as it was.
  if (!clips.empty()) out.clips = std::make_shared<const std::vector<Clip>>(std::move(clips));
}

void ReadHandlers(const XmlElement& element, Handlers& handlers, Properties& out) {
  for (const auto& [name, trigger] : kTriggers) {
    const std::string call = element.Text(name);
    // An absent attribute and an empty one are treated alike: the trigger keeps the handler that
    // `out` already has.
    if (call.empty()) continue;
    try {
      out.handler(trigger) = handlers.Parse(call);
    } catch (const std::invalid_argument&) {
      element.FailValue(name);
    }
  }
}

}  // namespace

Kind ReadKind(const XmlElement& element) {
  // Tries the kinds by number, which requires them to run without gaps from 0 to kTimer. A kind
  // placed after kTimer would never be recognised.
  for (int number = 0; number <= static_cast<int>(Kind::kTimer); ++number) {
    if (element.tag == KindName(Kind{number})) return Kind{number};
  }
  element.FailWritten(Name("unknown tag <{}>", element.tag));
}

Properties ReadProperties(const XmlElement& element, Kind kind, Engine& engine) {
  // Has to come first. The code below reads attributes such as "corner" or "endless" for every
  // kind, and this check ensures that a kind without them gets the defaults instead of quietly
  // accepting a misplaced attribute.
  element.ExpectAttributes(AttributesOf(kind));
  if (!element.text.empty()) element.FailWritten(Name("stray text in <{}>", element.tag));
  for (const XmlElement& child : element.children) {
    // Only the two special children are judged here: <svg> needs a kind with a picture, <clip> one
    // with clips. Other children pass unread.
    if ((child.tag == "svg" && !HasPicture(kind)) || (child.tag == "clip" && !HasClips(kind))) {
      child.Fail(Name("<{}> cannot stand in <{}>", child.tag, element.tag));
    }
  }

  Pictures& pictures = engine.pictures();
  // Starts with what every kind can take in the same way. "playing" defaults to true for particles
  // alone, so animations, videos and timers stand still unless the file says otherwise.
  Properties out{
      .pos = element.Point("pos"),
      .scale = element.Size("scale").value_or(Vec2{1, 1}),
      .angle = element.Number("angle", 0),
      .layer = element.Number("layer", 0),
      .alpha = element.Number("alpha", 1),
      .color = pictures.palette().Read(element, "color"),
      .blend = element.Choice<Blend>(
          "blend", {{"add", Blend::kAdditive}, {"normal", Blend::kNormal}}, Blend::kNormal),
      .crop = element.Area("crop"),
      .input_rect = element.Area("rect"),
      .size = element.Size("size"),
      .corner = element.Size("corner").value_or(Vec2{}),
      .frame = element.Number("frame", 0),
      .playing = element.Flag("playing", kind == Kind::kParticles),
      .loop = element.Flag("loop", false),
      .time = element.Number("time", 0),
      .endless = element.Flag("endless", false),
  };
  // A nine-part frame stretches its picture without distorting the corners.
  out.picture = pictures.NameFor(element, kind == Kind::kNinePart ? std::nullopt : out.size,
                                 out.size ? std::optional(Rect::Centred(*out.size)) : std::nullopt);
  // These helpers write into `out` and so must follow its construction. Text and clips are skipped
  // for kinds that have none, which keep the defaults.
  ReadSwitches(element, kind, out);
  if (HasText(kind)) out.text = ReadText(element, pictures.palette());
  if (HasClips(kind)) ReadClips(element, pictures.palette(), out);
  ReadHandlers(element, engine.handlers(), out);
  return out;
}

bool IsObjectElement(const XmlElement& element) {
  // Names the tags that describe part of an object and takes everything else for an object, even a
  // misspelt tag; it is ReadKind that refuses those.
  return element.tag != "svg" && element.tag != "clip" && element.tag != "picture";
}

}  // namespace wh
