#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/platform.h"

namespace wh {

class Engine;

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
  // The level has ended.
  void Clear();
};

}  // namespace wh
