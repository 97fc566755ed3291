/*
 * Rewrites an expanded drawing as plain SVG text in one walk down its tree. Plain shapes are
 * copied with their paints resolved, while icons, glows, places and embedded pictures become
 * groups with a transform. Gradients met on the way are collected in a text of their own, and both
 * texts are joined at the end. Opacity and the id prefix travel down by value, so a sibling does
 * not see them, whereas the id counter is shared by the whole document.
 */
#include "engine/content/svg.h"

#include <algorithm>
#include <numbers>

#include "engine/base/names.h"
#include "engine/base/text.h"
#include "engine/content/palette.h"

namespace wh {
namespace {

constexpr double kGlyphSize = 512;
constexpr double kDefaultIconSize = 64;
constexpr double kDefaultIconOutline = 2;
// Embedding is cut off by depth: the ninth picture within a picture is taken for a loop.
constexpr int kMaxEmbedding = 8;
constexpr std::string_view kReference = "url(#";

constexpr std::string_view kPlainTags[] = {
    "g",        "defs",    "path", "rect",  "circle",         "ellipse",       "line",
    "polyline", "polygon", "stop", "style", "linearGradient", "radialGradient"};
// Dropped together with all they contain.
constexpr std::string_view kNoteTags[] = {"title", "desc", "metadata"};
constexpr std::string_view kPaintAttributes[] = {"fill", "stroke", "stop-color"};
// AddDrawing turns the size and the viewBox into a transform, so these are not copied to the group
// that stands for the <svg>.
constexpr std::string_view kRootAttributes[] = {"width", "height", "viewBox", "xmlns", "version"};
constexpr std::string_view kPlacement[] = {"x", "y", "scale", "flip", "angle", "opacity"};

bool IsOneOf(std::string_view word, const auto& words) {
  return std::ranges::find(words, word) != std::end(words);
}

// None for a share or a physical unit, which editors like to write.
std::optional<double> Length(const XmlElement& svg, std::string_view name) {
  std::string text = svg.Text(name);
  if (text.ends_with("px")) text.resize(text.size() - 2);
  const auto numbers = ParseNumbers(text);
  return numbers && numbers->size() == 1 ? std::optional(numbers->front()) : std::nullopt;
}

Rect ViewBox(const XmlElement& svg) {
  // A viewBox wins over width and height. With neither, the missing lengths count as 0 and the
  // check below fails.
  const Rect box = svg.Area("viewBox").value_or(
      Rect{0, 0, Length(svg, "width").value_or(0), Length(svg, "height").value_or(0)});
  if (box.w <= 0 || box.h <= 0) svg.Fail("<svg> needs a size or a viewBox");
  return box;
}

std::optional<Rect> BoxOf(const XmlElement& shape) {
  const auto number = [&](std::string_view name) { return shape.Number(name, 0); };
  // In glyph units, since the gradient is used on the path inside the icon's scaled group.
  if (shape.tag == "icon") return Rect{0, 0, kGlyphSize, kGlyphSize};
  if (shape.tag == "rect") return Rect{number("x"), number("y"), number("width"), number("height")};
  if (shape.tag != "circle" && shape.tag != "ellipse") return std::nullopt;
  // A circle's r stands in for both radii: cx=10 and r=4 give a box from x=6 that is 8 wide.
  const Vec2 radii{shape.Number("rx", number("r")), shape.Number("ry", number("r"))};
  return Rect{number("cx") - radii.x, number("cy") - radii.y, 2 * radii.x, 2 * radii.y};
}

// Checks the attributes and writes the transform. SVG applies it from right to left: the element
// is scaled and flipped, then turned, then moved. Opacity is accepted here but not written, as Add
// has already multiplied it into the context.
std::string Placement(const XmlElement& element, std::vector<std::string_view> other_attributes) {
  other_attributes.insert(other_attributes.end(), std::begin(kPlacement), std::end(kPlacement));
  element.ExpectAttributes(other_attributes);
  const Vec2 scale = element.Size("scale").value_or(Vec2{1, 1});
  // The angle is in radians and turns the other way from SVG's: pi/2 becomes rotate(-90).
  // Subtracting from 0 instead of negating keeps an angle of 0 from being printed as "-0".
  return Name("translate({:g} {:g}) rotate({:g}) scale({:g} {:g})", element.Number("x", 0),
              element.Number("y", 0), 0 - element.Number("angle", 0) * 180 / std::numbers::pi,
              element.Flag("flip", false) ? -scale.x : scale.x, scale.y);
}

// Drops the characters that would end an attribute or open a tag, instead of encoding them.
std::string Escaped(std::string text) {
  std::erase_if(text, [](char c) { return c == '"' || c == '<' || c == '>'; });
  return text;
}

// Serves one document. The gradients need a text of their own because a paint is resolved while
// the tag that uses it is half written to the body.
class Writer {
 public:
  explicit Writer(const SvgLibrary& library) : library_(library) {}

  std::string Document(const XmlElement& svg) {
    AddDrawing(svg, {}, {});
    const Vec2 size = SvgSize(svg);
    // The viewBox can start at 0 because AddDrawing has already moved the drawing's own origin
    // there.
    return Name(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0:g}" height="{1:g}" )"
                R"(viewBox="0 0 {0:g} {1:g}"><defs>{2}</defs>{3}</svg>)",
                size.x, size.y, gradients_, body_);
  }

 private:
  // What passes down the tree.
  struct Context {
    // The rasteriser lets an inner opacity replace an outer one, so they are multiplied here.
    double opacity = 1;
    std::string id_prefix;  // keeps an embedded picture's ids apart from its host's
    // Counts the pictures around this one, not all those in the document.
    int embedding = 0;
  };

  // Draws the whole of `svg` with its top left corner at `corner`.
  void AddDrawing(const XmlElement& svg, Vec2 corner, Context context) {
    const Rect box = ViewBox(svg);
    const Vec2 size = SvgSize(svg);
    context.opacity *= svg.Number("opacity", 1);
    // Read from the right: the viewBox's corner moves to the origin, the box is stretched to the
    // size, and the result moves to the corner. A viewBox of "10 0 100 50" with width 200 and
    // height 50 gives scale(2 1), and x=10 lands on the corner. Each axis has its own factor, so
    // proportions may change.
    body_ += Name(R"~(<g transform="translate({:g} {:g}) scale({:g} {:g}) translate({:g} {:g})")~",
                  corner.x, corner.y, size.x / box.w, size.y / box.h, 0 - box.x, 0 - box.y);
    for (const auto& attribute : svg.attributes) {
      // What remains, such as a fill on the <svg>, goes on the group so that the shapes inside
      // inherit it.
      if (!IsOneOf(attribute.name, kRootAttributes)) AddAttribute(svg, attribute, context);
    }
    body_ += ">";
    for (const XmlElement& child : svg.children) Add(child, context);
    body_ += "</g>";
  }

  void Add(const XmlElement& element, Context context) {
    const std::string& tag = element.tag;
    // Comes before anything is parsed, so that notes and an editor's own namespaced elements
    // cannot fail the drawing.
    if (IsOneOf(tag, kNoteTags) || tag.find(':') != tag.npos) return;
    context.opacity *= element.Number("opacity", 1);
    if (tag == "place") return AddPlace(element, context);
    if (tag == "icon") return AddIcon(element, context);
    if (tag == "glow") return AddGlow(element, context);
    if (tag == "picture") return AddPicture(element, context);
    if (!IsOneOf(tag, kPlainTags)) element.FailWritten(Name("<{}> cannot be drawn", tag));

    body_ += "<" + tag;
    for (const auto& attribute : element.attributes) AddAttribute(element, attribute, context);
    // Holds the product so far: a shape of opacity 0.5 in a group of 0.5 is written with 0.25.
    body_ += Opacity(context);
    if (element.children.empty() && element.text.empty()) {
      body_ += "/>";
      return;
    }
    body_ += ">" + Escaped(element.text);
    for (const XmlElement& child : element.children) Add(child, context);
    body_ += "</" + tag + ">";
  }

  void AddAttribute(const XmlElement& element, const XmlElement::Attribute& attribute,
                    const Context& context) {
    const std::string& name = attribute.name;
    // An empty value counts as no attribute. Opacity is left to the context, which would otherwise
    // be written a second time.
    if (name == "opacity" || attribute.value.empty()) return;
    std::string value = attribute.value;
    // Ids and both kinds of reference to them must change alike: under the prefix "p2_", id "a"
    // becomes "p2_a" and "url(#a)" becomes "url(#p2_a)".
    if (name == "id") value.insert(0, context.id_prefix);
    if (name.ends_with("href") && value.starts_with('#')) value.insert(1, context.id_prefix);
    for (size_t at = 0; (at = value.find(kReference, at)) != value.npos;) {
      at += kReference.size();
      value.insert(at, context.id_prefix);
    }
    // Has to follow the prefixing: Paint may answer with a gradient made here, whose "_7" is
    // already unique in the document and must not get a prefix.
    if (IsOneOf(name, kPaintAttributes)) value = Paint(value, element);
    body_ += Name(R"( {}="{}")", name, Escaped(std::move(value)));
  }

  void AddPlace(const XmlElement& place, const Context& context) {
    body_ += Name(R"(<g transform="{}">)", Placement(place, {}));
    for (const XmlElement& child : place.children) Add(child, context);
    body_ += "</g>";
  }

  void AddPicture(const XmlElement& picture, Context context) {
    if (++context.embedding > kMaxEmbedding) picture.Fail("<picture> contains itself");
    // The new prefix replaces the host's instead of extending it, since the number is unique by
    // itself. A picture embedded twice gets two prefixes.
    context.id_prefix = Name("p{}_", ++ids_);
    const XmlElement svg = library_.picture(picture);
    body_ += Name(R"(<g transform="{}">)", Placement(picture, {"path"}));
    // Half the size back and up, so that the picture's centre lies on the point where it is
    // placed.
    AddDrawing(svg, SvgSize(svg) * -0.5, context);
    body_ += "</g>";
  }

  void AddIcon(const XmlElement& icon, const Context& context) {
    // A size of 64 gives 64 / 512 = 0.125. The translation by -256 below then centres the glyph.
    const double scale = icon.Number("size", kDefaultIconSize) / kGlyphSize;
    if (scale <= 0) icon.FailValue("size");
    const std::string data = Escaped(library_.icon(icon));
    body_ += Name(R"~(<g transform="{0} scale({1:g}) translate({2:g} {2:g})"{3}>)~",
                  Placement(icon, {"name", "size", "fill", "stroke", "stroke-width"}), scale,
                  -kGlyphSize / 2, Opacity(context));
    // The outline lies under the fill, so that it does not eat thin details.
    if (icon.Has("stroke")) {
      // The width is divided by the scale because the path is drawn in glyph units, and doubled
      // because the fill covers the inner half. A width of 2 at scale 0.125 becomes 32 units,
      // which is 4 in the drawing with 2 of them showing outside.
      body_ += Name(R"(<path fill="none" stroke="{}" stroke-width="{:g}" stroke-linejoin="round" )"
                    R"(d="{}"/>)",
                    Paint(icon.Text("stroke"), icon),
                    2 * icon.Number("stroke-width", kDefaultIconOutline) / scale, data);
    }
    // Without a fill the attribute is left out, so that the path inherits that of the group around
    // it.
    const std::string fill =
        icon.Has("fill") ? Name(R"( fill="{}")", Paint(icon.Text("fill"), icon)) : "";
    body_ += Name(R"(<path stroke="none"{} d="{}"/></g>)", fill, data);
  }

  void AddGlow(const XmlElement& glow, const Context& context) {
    constexpr std::pair<double, double> kFalloff[] = {
        {0, 1}, {0.3, 0.62}, {0.6, 0.22}, {0.85, 0.04}, {1, 0}};
    const double radius = glow.Number("r", 0);
    if (radius <= 0) glow.FailValue("r");
    const Color color = library_.palette.Read(glow, "fill");
    const int id = ++ids_;
    gradients_ += Name(R"(<radialGradient id="_{}" gradientUnits="userSpaceOnUse" cx="0" cy="0" )"
                       R"(fx="0" fy="0" r="{:g}">)",
                       id, radius);
    for (const auto& [offset, opacity] : kFalloff) AddStop(offset, color, opacity);
    gradients_ += "</radialGradient>";
    // The gradient is round, so an ellipse comes from squashing the group: r=40 and ry=20 give
    // scale(1 0.5).
    body_ += Name(R"~(<g transform="{} scale(1 {:g})"><circle r="{:g}" fill="url(#_{})" )~"
                  R"(stroke="none"{}/></g>)",
                  Placement(glow, {"r", "ry", "fill"}), glow.Number("ry", radius) / radius, radius,
                  id, Opacity(context));
  }

  // What is neither ready for SVG nor an easy gradient must be a palette name, so a misspelt
  // colour is an error.
  std::string Paint(const std::string& paint, const XmlElement& element) {
    if (paint == "none" || paint.starts_with("url(") || paint.starts_with("rgb("))
      return Escaped(paint);
    if (paint.starts_with("linear(") || paint.starts_with("across("))
      return Gradient(paint, element);
    return ToHex(library_.palette.Require(paint, element));
  }

  std::string Gradient(const std::string& paint, const XmlElement& element) {
    // "linear(sky, sea/0.5, 0, 100)" splits into linear, sky, sea/0.5, 0 and 100. TakeRange
    // removes the last two, and sky at offset 0 and sea at offset 1 with half opacity remain.
    std::vector<std::string> stops = Split(paint, "(), ");
    const bool across = stops.front() == "across";
    stops.erase(stops.begin());
    const auto [from, to] = TakeRange(stops, across, element);
    if (stops.size() < 2) element.Fail(Name("'{}' needs two colours", paint));

    // Equal paints are not shared, since the range may come from the element's own box.
    const int id = ++ids_;
    // "linear" runs down the y axis and "across" along the x axis; the other axis stays at 0.
    gradients_ += Name(R"(<linearGradient id="_{0}" gradientUnits="userSpaceOnUse" )"
                       R"({1}1="{3:g}" {1}2="{4:g}" {2}1="0" {2}2="0">)",
                       id, across ? 'x' : 'y', across ? 'y' : 'x', from, to);
    for (size_t i = 0; i < stops.size(); ++i) {
      const size_t slash = stops[i].find('/');
      const auto opacity =
          ParseNumbers(slash == std::string::npos ? "1" : stops[i].substr(slash + 1));
      if (!opacity || opacity->empty()) element.Fail(Name("bad opacity in '{}'", paint));
      // Spreads the colours evenly: three lie at 0, 0.5 and 1. The check for two colours above
      // keeps the divisor from being 0.
      AddStop(double(i) / (stops.size() - 1),
              library_.palette.Require(stops[i].substr(0, slash), element), opacity->front());
    }
    gradients_ += "</linearGradient>";
    return Name("url(#_{})", id);
  }

  // The two numbers that end the arguments, else the element's own extent.
  static std::pair<double, double> TakeRange(std::vector<std::string>& arguments, bool across,
                                             const XmlElement& element) {
    const size_t count = arguments.size();
    // Two arguments or fewer can only be colours. With more, the last two are the range only if
    // both are numbers.
    if (count > 2) {
      if (const auto range = ParseNumbers(arguments[count - 2] + " " + arguments[count - 1])) {
        arguments.resize(count - 2);
        return {range->front(), range->back()};
      }
    }
    const auto box = BoxOf(element);
    if (!box) element.Fail(Name("a gradient on <{}> needs its range", element.tag));
    return across ? std::pair(box->x, box->x + box->w) : std::pair(box->y, box->y + box->h);
  }

  void AddStop(double offset, Color color, double opacity) {
    gradients_ += Name(R"(<stop offset="{:g}" stop-color="{}" stop-opacity="{:g}"/>)", offset,
                       ToHex(color), opacity);
  }

  static std::string Opacity(const Context& context) {
    return context.opacity == 1 ? "" : Name(R"( opacity="{:.4f}")", context.opacity);
  }

  const SvgLibrary& library_;
  std::string gradients_;
  std::string body_;
  int ids_ = 0;
};

}  // namespace

std::string WriteSvg(const XmlElement& svg, const SvgLibrary& library) {
  return Writer(library).Document(svg);
}

Vec2 SvgSize(const XmlElement& svg) {
  const Rect box = ViewBox(svg);
  const Vec2 size{Length(svg, "width").value_or(box.w), Length(svg, "height").value_or(box.h)};
  if (size.x <= 0 || size.y <= 0) svg.Fail("<svg> has no area");
  return size;
}

void ResizeSvg(XmlElement& svg, Vec2 size) {
  // Read before the size changes, because a drawing without a viewBox takes it from width and
  // height. A 64 by 64 drawing resized to 128 by 32 gets the viewBox "0 0 64 64" and is stretched;
  // without one it would merely get another canvas.
  const Rect box = ViewBox(svg);
  svg.Set("viewBox", Name("{} {} {} {}", box.x, box.y, box.w, box.h));
  svg.Set("width", Name("{}", size.x));
  svg.Set("height", Name("{}", size.y));
}

}  // namespace wh
