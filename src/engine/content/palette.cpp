/*
 * Turns colour text into Color values and back. The constructor fills colors_ from the palette
 * file, and the lookups after that only read it. Parse gives no value for text it cannot resolve,
 * while Require and Read raise that as an error on the element that holds the text.
 */
#include "engine/content/palette.h"

#include <charconv>

#include "engine/content/xml_file.h"

namespace wh {
namespace {

// Each channel is divided by its largest value, 15 or 255, so "#f80" and "#ff8800" both give 1,
// 8/15, 0. A character that is not a hex digit stops from_chars early, and the text is refused.
std::optional<Color> ParseHex(std::string_view digits) {
  if (digits.size() != 3 && digits.size() != 6) return std::nullopt;
  unsigned value = 0;
  const char* end = digits.data() + digits.size();
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
  const int bits = digits.size() == 3 ? 4 : 8;
  const unsigned full = (1U << bits) - 1;
  const auto channel = [&](int index) { return double((value >> (index * bits)) & full) / full; };
  return Color{channel(2), channel(1), channel(0)};
}

}  // namespace

Palette::Palette(const Assets& assets) {
  const auto root = LoadXmlAsset(assets, "assets/palette", "palette");
  if (!root) return;
  // Kept apart from colors_, so the file may redefine the built-in white and black but may not
  // name a colour twice.
  NameSet seen;
  for (const XmlElement& color : root->children) {
    color.Expect("color", {"name", "value"});
    const std::string& name = color.Required("name");
    if (!seen.insert(name).second) color.Fail(Name("duplicate colour '{}'", name));
    // The lookup sees what is in colors_ so far, so an entry may refer to a colour above it.
    colors_[name] = Require(color.Required("value"), color);
  }
}

std::optional<Color> Palette::Parse(std::string_view text) const {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  const auto found = colors_.find(text);
  return found == colors_.end() ? std::nullopt : std::optional(found->second);
}

Color Palette::Require(std::string_view text, const XmlElement& where) const {
  const auto color = Parse(text);
  if (!color) where.Fail(Name("unknown colour '{}'", text));
  return *color;
}

Color Palette::Read(const XmlElement& element, std::string_view attribute, Color fallback) const {
  const std::string* text = element.Find(attribute);
  return text ? Require(*text, element) : fallback;
}

std::string ToHex(Color color) {
  const auto byte = [](double channel) { return std::lround(channel * 255); };
  return Name("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace wh
