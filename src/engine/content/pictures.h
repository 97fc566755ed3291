#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/names.h"
#include "engine/platform/platform.h"

namespace wh {

class Engine;
class Palette;
class Templates;
struct XmlElement;

// Turns picture names into textures and keeps them. A name is an asset path without its extension,
// or a stand-in such as "icon:hammer:brass"; docs/content.md lists the forms.
class Pictures {
 public:
  explicit Pictures(Engine& engine);
  ~Pictures();

  // Null, and recorded or logged once, when the picture is missing or broken. A texture stays
  // valid until the level ends.
  Texture* Get(std::string_view picture);
  bool Exists(std::string_view picture);
  std::optional<PictureSource> Source(std::string_view picture);

  void Release(std::string_view picture);
  // Frees the pixels of all; those still in use come back as they are drawn.
  void ReleaseAll();
  // The level has ended.
  void Clear();

  // For the readers of content files; these throw ContentError.
  const Palette& palette() const;
  Templates& templates();
  // The name of the picture that an expanded element gives by `pic`, `icon`, `shape` or an <svg>
  // child, or empty. A shape is drawn at `size`; an <svg> without a viewBox covers `view`.
  std::string NameFor(const XmlElement& element, std::optional<Vec2> size,
                      std::optional<Rect> view);
  // Takes a <picture> element's stand-in, until the level ends.
  void Declare(const XmlElement& picture);

 private:
  // The source once the files that failed to decode are passed over; none when nothing is left.
  std::optional<PictureSource> SourceBeneath(std::string_view picture);

  class Catalogue;

  Engine& engine_;
  std::unique_ptr<Catalogue> catalogue_;
  NameHashMap<std::unique_ptr<Texture>> textures_;  // null for a picture that failed
};

}  // namespace wh
