#include "desktop/scaled_copies.h"

#include <algorithm>

#include "desktop/pixels.h"

namespace wh {
namespace {

// Two screens' worth, enough for the large layers of most scenes: each copy also costs memory.
constexpr size_t kMostBytes = 2 * 1366 * 768 * sizeof(Uint32);
constexpr int64_t kFramesKept = 30;

// As the renderer stretches a picture before it tints and blends it.
OwnedTexture Stretched(SDL_Renderer& renderer, SDL_Texture& original, const SDL_Rect& from,
                       int width, int height) {
  OwnedTexture copy(
      SDL_CreateTexture(&renderer, kPixelFormat, SDL_TEXTUREACCESS_STREAMING, width, height));
  if (!copy) return nullptr;
  const LockedPixels source(original);
  const LockedPixels target(*copy);
  const bool done =
      source.surface && target.surface &&
      SDL_SoftStretchLinear(source.surface.get(), &from, target.surface.get(), nullptr) == 0;
  return done ? std::move(copy) : nullptr;
}

}  // namespace

SDL_Texture* ScaledCopies::Get(const Raster& raster, const SDL_Rect& from, int width, int height) {
  const auto [entry, is_new] = copies_.try_emplace(
      Key(raster.id, from.x, from.y, from.w, from.h, width, height), Copy{nullptr, frame_});
  Copy& copy = entry->second;
  copy.last_frame = frame_;
  if (copy.texture || copy.first_frame == frame_) return copy.texture.get();
  const size_t bytes = size_t{sizeof(Uint32)} * width * height;
  if (!MakeRoom(bytes)) return nullptr;
  copy.texture = Stretched(renderer_, *raster.texture, from, width, height);
  copy.bytes = copy.texture ? bytes : 0;
  bytes_ += copy.bytes;
  return copy.texture.get();
}

SDL_Texture* ScaledCopies::ForThisFrame(const Raster& raster, const SDL_Rect& from, int width,
                                        int height) {
  const Key key(raster.id, from.x, from.y, from.w, from.h, width, height);
  if (!this_frames_copy_ || key != for_this_frame_) {
    this_frames_copy_ = nullptr;
    this_frames_copy_ = Stretched(renderer_, *raster.texture, from, width, height);
    for_this_frame_ = key;
  }
  return this_frames_copy_.get();
}

void ScaledCopies::EndFrame() {
  this_frames_copy_ = nullptr;
  ++frame_;
  std::erase_if(copies_, [&](const auto& entry) {
    const Copy& copy = entry.second;
    if (frame_ - copy.last_frame <= kFramesKept) return false;
    bytes_ -= copy.bytes;
    return true;
  });
}

bool ScaledCopies::MakeRoom(size_t bytes) {
  if (bytes > kMostBytes) return false;
  while (bytes_ + bytes > kMostBytes) {
    const auto oldest = std::ranges::min_element(copies_, [](const auto& a, const auto& b) {
      return (a.second.texture ? a.second.last_frame : INT64_MAX) <
             (b.second.texture ? b.second.last_frame : INT64_MAX);
    });
    // The copies already drawn in this frame stay.
    if (oldest->second.last_frame == frame_) return false;
    bytes_ -= oldest->second.bytes;
    oldest->second = {nullptr, oldest->second.first_frame, oldest->second.last_frame};
  }
  return true;
}

}  // namespace wh
