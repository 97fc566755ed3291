#pragma once

#include <functional>
#include <string>

#include "engine/content/xml_file.h"

namespace wh {

class Palette;

// What a drawing can refer to. The lookups blame the element they are given when they fail.
struct SvgLibrary {
  const Palette& palette;
  // The path data of an <icon>, 512 units across.
  std::function<std::string(const XmlElement& icon)> icon;
  // The expanded drawing behind a <picture>.
  std::function<XmlElement(const XmlElement& picture)> picture;
};

// Writes an expanded drawing as the plain SVG that the rasteriser reads, always with a width and
// a height: palette names, easy gradients, glows, icons and embedded pictures are all resolved.
// Throws ContentError, also for what the rasteriser would silently get wrong.
std::string WriteSvg(const XmlElement& svg, const SvgLibrary& library);

// Its width and height, else those of its viewBox.
Vec2 SvgSize(const XmlElement& svg);
// Stretches the drawing to a new width and height.
void ResizeSvg(XmlElement& svg, Vec2 size);

}  // namespace wh
