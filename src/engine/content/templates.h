#pragma once

#include "engine/base/names.h"
#include "engine/content/xml_file.h"

namespace wh {

// The shared templates and drawing parts, and the expansion of everything that saves an author
// from writing a thing twice: templates, parts, repeats, includes and their $parameters.
class Templates {
 public:
  // Throws ContentError.
  explicit Templates(const Assets& assets);

  // A copy of `root` with all of those written out. Within an <svg>, a part becomes a <place>
  // round its drawing. Throws ContentError.
  XmlElement Expand(const XmlElement& root);

 private:
  class Expansion;

  const Assets& assets_;
  NameMap<XmlElement> templates_;
  NameMap<XmlElement> parts_;
  int unnamed_uses_ = 0;
};

}  // namespace wh
