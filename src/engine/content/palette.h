#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/names.h"

namespace wh {

class Assets;
struct XmlElement;

// The named colours of "assets/palette.xml".
class Palette {
 public:
  // Throws ContentError.
  explicit Palette(const Assets& assets);

  // A name, "#rgb" or "#rrggbb".
  std::optional<Color> Parse(std::string_view text) const;
  // The same, blaming `where` for a bad one.
  Color Require(std::string_view text, const XmlElement& where) const;
  Color Read(const XmlElement& element, std::string_view attribute, Color fallback = {}) const;

 private:
  NameMap<Color> colors_{{"white", {1, 1, 1}}, {"black", {0, 0, 0}}};
};

// "#rrggbb".
std::string ToHex(Color color);

}  // namespace wh
