/*
 * Builds small SVG trees for picture names that spell out an icon or a shape. DrawStandIn splits
 * the name at its colons, resolves the tint through the palette and passes on to DrawIcon or
 * DrawShape, which fill a Canvas and return its tree. An <icon> in such a tree carries only the
 * icon's name; its outline is looked up when the SVG is written.
 */
#include "engine/content/stand_ins.h"

#include <algorithm>

#include "engine/base/names.h"
#include "engine/base/text.h"
#include "engine/content/palette.h"

namespace wh {
namespace {

constexpr Vec2 kNaturalSize{64, 64};
// Leaves room for the outline and the shadow.
constexpr double kLitGlyphSize = 56;
constexpr char kInk[] = "#140e18";
constexpr Color kLight{1, 0.98, 0.9};
constexpr Color kShade{0.1, 0.06, 0.16};
constexpr double kMaxCornerRadius = 14;
constexpr double kMaxLineWidth = 4;

std::string Number(double value) { return Name("{:g}", value); }

Color Mix(Color from, Color to, double share) {
  return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share),
          std::lerp(from.b, to.b, share)};
}

// A drawing centred on 0,0 whose elements all point back at the place that asked for it.
class Canvas {
 public:
  Canvas(Vec2 size, const XmlElement& where)
      : svg_{.tag = "svg", .file = where.file, .line = where.line} {
    svg_.Set("viewBox", Name("{} {}", size.x, size.y));
  }

  void Add(std::string tag, std::vector<XmlElement::Attribute> attributes) {
    svg_.children.push_back({.tag = std::move(tag),
                             .attributes = std::move(attributes),
                             .file = svg_.file,
                             .line = svg_.line});
  }

  // Moves the tree out, so this has to be the last call on a canvas.
  XmlElement Finish() { return std::move(svg_); }

 private:
  XmlElement svg_;
};

XmlElement DrawIcon(const std::string& name, Color tint, bool flat, const XmlElement& where) {
  Canvas canvas(kNaturalSize, where);
  if (flat) {
    canvas.Add("icon", {{"name", name}, {"fill", ToHex(tint)}});
    return canvas.Finish();
  }
  const std::string size = Number(kLitGlyphSize);
  // Runs from the tint mixed 30% towards the light, through the tint itself, to 22% towards the
  // shade. White gives "linear(#fffdf7,#ffffff,#cdcad0)".
  const std::string lit = Name("linear({},{},{})", ToHex(Mix(tint, kLight, 0.3)), ToHex(tint),
                               ToHex(Mix(tint, kShade, 0.22)));
  // The shadow is a faint outline moved right and down. It is added first, so that the lit glyph
  // is painted over it.
  canvas.Add("icon", {{"name", name},
                      {"size", size},
                      {"x", "0.8"},
                      {"y", "1.6"},
                      {"fill", "none"},
                      {"stroke", kInk},
                      {"stroke-width", "2.2"},
                      {"opacity", "0.3"}});
  canvas.Add(
      "icon",
      {{"name", name}, {"size", size}, {"fill", lit}, {"stroke", kInk}, {"stroke-width", "1.4"}});
  return canvas.Finish();
}

XmlElement DrawShape(const std::string& kind, Color tint, Vec2 size, const XmlElement& where) {
  const double shorter = std::min(size.x, size.y);
  const bool hollow = kind == "ring" || kind == "frame";
  const double line = hollow ? std::min(kMaxLineWidth, shorter / 10) : 0;
  // A stroke lies half outside its path, so the path is drawn in by half a line on each side. A 64
  // by 64 ring has a line of 4 and a radius of 30, and its stroke ends at 32, the edge of the
  // drawing.
  const Vec2 half = (size - Vec2{line, line}) * 0.5;

  std::vector<XmlElement::Attribute> attributes{{"fill", hollow ? "none" : ToHex(tint)}};
  const auto set = [&](std::string name, double value) {
    attributes.push_back({std::move(name), Number(value)});
  };
  if (hollow) {
    attributes.push_back({"stroke", ToHex(tint)});
    set("stroke-width", line);
  }

  Canvas canvas(size, where);
  if (kind == "glow" || kind == "disc" || kind == "ring") {
    set(kind == "glow" ? "r" : "rx", half.x);
    set("ry", half.y);
    canvas.Add(kind == "glow" ? "glow" : "ellipse", attributes);
  } else if (kind == "rect" || kind == "round" || kind == "frame") {
    set("x", -half.x);
    set("y", -half.y);
    set("width", 2 * half.x);
    set("height", 2 * half.y);
    // A "round" of 40 by 40 gets a radius of 10; at 64 by 64 a quarter would be 16, so the limit
    // of 14 applies. A "frame" uses its line width.
    if (kind != "rect") set("rx", hollow ? line : std::min(kMaxCornerRadius, shorter / 4));
    canvas.Add("rect", attributes);
  } else {
    where.Fail(Name("unknown shape '{}'", kind));
  }
  return canvas.Finish();
}

// "40x20" becomes "40 20" and then {40, 20}. A side below 1 is raised to 1, so "0x10" gives {1,
// 10}.
Vec2 ParseSize(std::string text, const XmlElement& where) {
  std::ranges::replace(text, 'x', ' ');
  const auto sides = ParseNumbers(text);
  if (!sides || sides->size() != 2) where.Fail(Name("bad size '{}'", text));
  return {std::max(1.0, sides->front()), std::max(1.0, sides->back())};
}

}  // namespace

std::optional<XmlElement> DrawStandIn(std::string_view picture, const Palette& palette,
                                      const XmlElement& where) {
  const std::vector<std::string> fields = Split(picture, ":");
  // A plain asset path has no colon and ends here. An inline "svg:" name does have one, but is
  // turned away by its form below.
  if (fields.size() < 2) return std::nullopt;
  const std::string& form = fields[0];
  if (form != "icon" && form != "flat" && form != "shape") return std::nullopt;
  // The tint is resolved before the kind of shape is looked at, so a bad tint is reported first.
  // Only a shape reads a fourth field; without one it is 64 by 64.
  const Color tint = fields.size() > 2 ? palette.Require(fields[2], where) : Color{};
  if (form != "shape") return DrawIcon(fields[1], tint, form == "flat", where);
  return DrawShape(fields[1], tint, fields.size() > 3 ? ParseSize(fields[3], where) : kNaturalSize,
                   where);
}

}  // namespace wh
