#pragma once

#include <optional>
#include <string_view>

#include "engine/content/xml_file.h"

namespace wh {

class Palette;

// The drawing behind "icon:NAME:TINT", "flat:NAME:TINT" or "shape:KIND:TINT:WxH". None for a name
// of any other form; a bad tint, kind or size is blamed on `where`.
std::optional<XmlElement> DrawStandIn(std::string_view picture, const Palette& palette,
                                      const XmlElement& where);

}  // namespace wh
