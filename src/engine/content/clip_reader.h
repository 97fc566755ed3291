#pragma once

#include "engine/scene/properties.h"

namespace wh {

class Palette;
struct XmlElement;

// Reads a <clip> with its moves. Throws ContentError.
Clip ReadClip(const XmlElement& element, const Palette& palette);

}  // namespace wh
