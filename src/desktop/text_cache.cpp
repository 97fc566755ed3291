#include "desktop/text_cache.h"

#include <algorithm>
#include <utility>
#include <vector>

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

namespace {

constexpr int64_t kFramesKept = 120;
// On a large screen a line of a film's captions or a title is megabytes, so where the runs unseen
// for a while hold more than this together, the longest unseen go sooner.
constexpr int64_t kBrieflyUnseenFrames = 30;
constexpr int64_t kMostUnseenBytes = int64_t{8} << 20;
constexpr int64_t kLookEvery = 10;

int64_t BytesOf(const Raster& raster) {
  return static_cast<int64_t>(raster.size.x * raster.size.y * sizeof(Uint32));
}

}  // namespace

void TextCache::EndFrame() {
  ++frame_;
  if (frame_ % kFramesKept == 0) {
    std::erase_if(
        runs_, [&](const auto& entry) { return frame_ - entry.second.last_frame > kFramesKept; });
  }
  if (frame_ % kLookEvery != 0) return;
  std::vector<std::pair<int64_t, std::map<Key, Run>::iterator>> unseen;  // by the frame last drawn
  int64_t bytes = 0;
  for (auto entry = runs_.begin(); entry != runs_.end(); ++entry) {
    if (frame_ - entry->second.last_frame <= kBrieflyUnseenFrames) continue;
    unseen.emplace_back(entry->second.last_frame, entry);
    bytes += BytesOf(entry->second.raster);
  }
  if (bytes <= kMostUnseenBytes) return;
  std::ranges::sort(unseen, {}, [](const auto& run) { return run.first; });
  for (const auto& [last_frame, entry] : unseen) {
    if (bytes <= kMostUnseenBytes) break;
    bytes -= BytesOf(entry->second.raster);
    runs_.erase(entry);
  }
}

}  // namespace wh
