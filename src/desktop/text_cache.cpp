#include "desktop/text_cache.h"

namespace wh {

const TextCache::Run& TextCache::Get(std::string_view utf8, const Font& font, double scale) {
  const auto [entry, is_new] =
      runs_.try_emplace(Key(font.face, font.size, font.outline, scale, utf8));
  Run& run = entry->second;
  if (is_new) {
    const Typesetter::Rendering rendering = typesetter_.Render(utf8, font, scale);
    run = {Raster::From(renderer_, rendering.surface), rendering.margin};
  }
  run.last_frame = frame_;
  return run;
}

void TextCache::EndFrame() {
  constexpr int kFramesKept = 120;
  if (++frame_ % kFramesKept != 0) return;
  std::erase_if(runs_,
                [&](const auto& entry) { return frame_ - entry.second.last_frame > kFramesKept; });
}

}  // namespace wh
