#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "desktop/raster.h"
#include "desktop/typesetter.h"

namespace wh {

// The runs of text that were drawn lately, ready to be drawn again.
class TextCache {
 public:
  struct Run {
    Raster raster;
    int margin = 0;  // pixels round the line's box
    int64_t last_frame = 0;
  };

  TextCache(SDL_Renderer& renderer, Typesetter& typesetter)
      : renderer_(renderer), typesetter_(typesetter) {}

  // `scale` is in pixels to a field unit.
  const Run& Get(std::string_view utf8, const Font& font, double scale);
  // Forgets the runs that have not been drawn for a while, and sooner where those unseen hold much.
  void EndFrame();

 private:
  using Key = std::tuple<Face, double, double, double, std::string>;

  SDL_Renderer& renderer_;
  Typesetter& typesetter_;
  std::map<Key, Run> runs_;
  int64_t frame_ = 0;
};

}  // namespace wh
