#pragma once

#include "engine/scene/properties.h"

namespace wh {

class Engine;
struct XmlElement;

// These read one object's element in an expanded scene file, and throw ContentError.

Kind ReadKind(const XmlElement& element);
// Its own attributes, picture and clips.
Properties ReadProperties(const XmlElement& element, Kind kind, Engine& engine);
// Whether a child element is an object, and not its parent's picture or clip, or a declaration.
bool IsObjectElement(const XmlElement& element);

}  // namespace wh
