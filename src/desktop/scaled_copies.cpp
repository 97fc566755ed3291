#include "desktop/scaled_copies.h"

#include <algorithm>

#include "desktop/pixels.h"

namespace wh {
namespace {

// Two screens' worth, enough for the large layers of most scenes: each copy also costs memory.
// On a screen of up to 1920 x 1080 the layers are larger than on the smallest, and a room that
// holds fewer than they need would stretch the same layers again and again, each time one is let
// go of to make room for the next. Larger screens keep the least, as memory is scarcer there than
// time, and there a single screen-wide layer is more than even that room could hold.
constexpr size_t kScreens = 2;
constexpr size_t kLeastBytes = kScreens * 1366 * 768 * sizeof(Uint32);
constexpr size_t kMostBytes = kScreens * 1920 * 1080 * sizeof(Uint32);
constexpr int64_t kFramesKept = 30;
constexpr int64_t kFramesStaying = 10;

void Mirror(SDL_Surface& pixels, SDL_RendererFlip flip) {
  auto* const rows = static_cast<Uint8*>(pixels.pixels);
  const auto row = [&](int y) { return reinterpret_cast<Uint32*>(rows + y * pixels.pitch); };
  if (flip & SDL_FLIP_HORIZONTAL) {
    for (int y = 0; y < pixels.h; ++y) std::reverse(row(y), row(y) + pixels.w);
  }
  if (flip & SDL_FLIP_VERTICAL) {
    for (int y = 0; y < pixels.h / 2; ++y)
      std::swap_ranges(row(y), row(y) + pixels.w, row(pixels.h - 1 - y));
  }
}

// As the renderer stretches and flips a picture before it tints and blends it.
OwnedTexture Stretched(SDL_Renderer& renderer, SDL_Texture& original, const SDL_Rect& from,
                       int width, int height, SDL_RendererFlip flip) {
  OwnedTexture copy(
      SDL_CreateTexture(&renderer, kPixelFormat, SDL_TEXTUREACCESS_STREAMING, width, height));
  if (!copy) return nullptr;
  LockedPixels source(original);
  LockedPixels target(*copy);
  SDL_Surface* const source_surface = source.surface();
  SDL_Surface* const target_surface = target.surface();
  if (!source_surface || !target_surface) return nullptr;
  if (from.w == width && from.h == height) {
    SDL_SetSurfaceBlendMode(source_surface, SDL_BLENDMODE_NONE);
    SDL_Rect part = from;
    if (SDL_BlitSurface(source_surface, &part, target_surface, nullptr) != 0) return nullptr;
  } else if (SDL_SoftStretchLinear(source_surface, &from, target_surface, nullptr) != 0) {
    return nullptr;
  }
  Mirror(*target_surface, flip);
  return copy;
}

}  // namespace

SDL_Texture* ScaledCopies::Get(const Raster& raster, const SDL_Rect& from, int width, int height,
                               SDL_RendererFlip flip) {
  const auto [entry, is_new] = copies_.try_emplace(
      Key(raster.id, from.x, from.y, from.w, from.h, width, height, flip), Copy{nullptr, frame_});
  Copy& copy = entry->second;
  copy.last_frame = frame_;
  if (copy.texture || copy.first_frame == frame_) return copy.texture.get();
  const size_t bytes = size_t{sizeof(Uint32)} * width * height;
  if (!MakeRoom(bytes)) return nullptr;
  copy.texture = Stretched(renderer_, *raster.texture, from, width, height, flip);
  if (copy.texture) copy.painted = PaintedShapeOf(*copy.texture);
  copy.bytes = copy.texture ? bytes : 0;
  bytes_ += copy.bytes;
  return copy.texture.get();
}

bool ScaledCopies::WouldMake(const Raster& raster, const SDL_Rect& from, int width, int height,
                             SDL_RendererFlip flip) const {
  const auto kept =
      copies_.find(Key(raster.id, from.x, from.y, from.w, from.h, width, height, flip));
  return kept != copies_.end() && !kept->second.texture && kept->second.first_frame != frame_;
}

std::shared_ptr<const std::vector<SDL_Rect>> ScaledCopies::KeptShape(const Raster& raster,
                                                                     const SDL_Rect& from,
                                                                     int width, int height,
                                                                     SDL_RendererFlip flip) {
  const auto kept =
      copies_.find(Key(raster.id, from.x, from.y, from.w, from.h, width, height, flip));
  if (kept == copies_.end() || !kept->second.texture) return nullptr;
  kept->second.last_frame = frame_;
  return kept->second.painted;
}

SDL_Texture* ScaledCopies::ForThisFrame(const Raster& raster, const SDL_Rect& from, int width,
                                        int height, SDL_RendererFlip flip, bool in_parts_too) {
  const Key key(raster.id, from.x, from.y, from.w, from.h, width, height, flip);
  const bool held = this_frames_copy_ && key == for_this_frame_;
  if (!held && in_parts_too &&
      (this_frames_copy_asked_ == frame_ ||
       std::ranges::find(asked_last_frame_, key) == asked_last_frame_.end())) {
    asked_this_frame_.push_back(key);
    return nullptr;
  }
  if (!held) {
    this_frames_copy_ = nullptr;
    this_frames_copy_ = Stretched(renderer_, *raster.texture, from, width, height, flip);
    for_this_frame_ = key;
  }
  this_frames_copy_asked_ = frame_;
  return this_frames_copy_.get();
}

void ScaledCopies::EndFrame() {
  if (this_frames_copy_asked_ != frame_) this_frames_copy_ = nullptr;
  std::swap(asked_last_frame_, asked_this_frame_);
  asked_this_frame_.clear();
  ++frame_;
  // Frames only ever move on, so until the oldest that the last look found is due, none is.
  if (frame_ - least_last_frame_ <= kFramesKept) return;
  least_last_frame_ = frame_;
  std::erase_if(copies_, [&](const auto& entry) {
    const Copy& copy = entry.second;
    if (frame_ - copy.last_frame <= kFramesKept) {
      least_last_frame_ = std::min(least_last_frame_, copy.last_frame);
      return false;
    }
    bytes_ -= copy.bytes;
    return true;
  });
}

size_t ScaledCopies::Room() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&renderer_, &width, &height);
  const size_t screens = kScreens * sizeof(Uint32) * std::max(width, 0) * std::max(height, 0);
  return screens > kMostBytes ? kLeastBytes : std::max(screens, kLeastBytes);
}

bool ScaledCopies::MakeRoom(size_t bytes) {
  const size_t room = Room();
  if (bytes > room) return false;
  while (bytes_ + bytes > room) {
    const auto oldest = std::ranges::min_element(copies_, [](const auto& a, const auto& b) {
      return (a.second.texture ? a.second.last_frame : INT64_MAX) <
             (b.second.texture ? b.second.last_frame : INT64_MAX);
    });
    // The copies drawn in the last few frames stay: where the room cannot hold all that the
    // frames draw, letting go of one that a frame soon draws again would stretch each in turn,
    // as the frames draw them in changing order, or as a picture that drifts is drawn a pixel
    // wider or narrower from one frame to another and each of its sizes takes the room from the
    // others. What finds no room is stretched where each frame needs it.
    if (oldest->second.last_frame + kFramesStaying > frame_) return false;
    bytes_ -= oldest->second.bytes;
    oldest->second = {nullptr, oldest->second.first_frame, oldest->second.last_frame, 0, nullptr};
  }
  return true;
}

}  // namespace wh
