/*
 * Turns surfaces into textures and records what can spare drawing work: whether the pixels are
 * opaque, all alike, or visible only in some bands. Streaming textures can be locked to read their
 * pixels again. Mirrored shapes are made from the recorded ones on first use, then kept by raster
 * id and flip until they go undrawn for a while.
 */
#include "desktop/raster.h"

#include <algorithm>
#include <atomic>

#include "desktop/pixels.h"

namespace wh {

LockedPixels::LockedPixels(SDL_Texture& texture) : texture_(texture) {
  void* pixels = nullptr;
  int pitch = 0;
  int width = 0;
  int height = 0;
  if (SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height) != 0 ||
      SDL_LockTexture(&texture, nullptr, &pixels, &pitch) != 0) {
    return;
  }
  // Doubles as the sign that the lock is held: while it is null, the destructor unlocks nothing.
  view_.pixels = pixels;
  view_.w = width;
  view_.h = height;
  view_.pitch = pitch;
}

// Made on the first call over the same memory, so work on it lands in the locked pixels.
SDL_Surface* LockedPixels::surface() {
  if (!surface_ && view_.pixels) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormatFrom(
        view_.pixels, view_.w, view_.h, SDL_BITSPERPIXEL(kPixelFormat), view_.pitch, kPixelFormat));
  }
  return surface_.get();
}

LockedPixels::~LockedPixels() {
  if (view_.pixels) SDL_UnlockTexture(&texture_);
}

std::shared_ptr<const std::vector<SDL_Rect>> PaintedShape(const SDL_Surface& surface) {
  std::vector<SDL_Rect> bands = PaintedBands(surface, kPixelsABandSpares);
  int64_t shown = 0;
  for (const SDL_Rect& band : bands) shown += int64_t{band.w} * band.h;
  const int64_t spared = int64_t{surface.w} * surface.h - shown;
  // One band must spare 2048 pixels, two 4096. A picture with nothing visible must still spare
  // 2048, and then gets an empty list rather than null.
  if (spared < kPixelsABandSpares * std::max<int64_t>(bands.size(), 1)) return nullptr;
  return std::make_shared<const std::vector<SDL_Rect>>(std::move(bands));
}

std::shared_ptr<const std::vector<SDL_Rect>> PaintedShapeOf(SDL_Texture& texture) {
  int width = 0;
  int height = 0;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height) != 0 ||
      SDL_LockTexture(&texture, nullptr, &pixels, &pitch) != 0) {
    return nullptr;
  }
  const OwnedSurface view(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels, width, height, SDL_BITSPERPIXEL(kPixelFormat), pitch, kPixelFormat));
  auto painted = view ? PaintedShape(*view) : nullptr;
  // Reached without a view too, so the lock never outlasts the call.
  SDL_UnlockTexture(&texture);
  return painted;
}

std::shared_ptr<const std::vector<SDL_Rect>> MirroredShapes::Of(const Raster& raster,
                                                                SDL_RendererFlip flip) {
  if (!raster.painted) return nullptr;
  Kept& kept = kept_[{raster.id, flip}];
  // Renewed for a shape already made too, or EndFrame would drop one still being drawn.
  kept.last_frame = frame_;
  if (kept.shape) return kept.shape;
  std::vector<SDL_Rect> bands = *raster.painted;
  for (SDL_Rect& band : bands) {
    if (flip & SDL_FLIP_HORIZONTAL) band.x = -band.x - band.w;
    // The list keeps its order, so after this flip the bands run from bottom to top.
    if (flip & SDL_FLIP_VERTICAL) band.y = -band.y - band.h;
  }
  kept.shape = std::make_shared<const std::vector<SDL_Rect>>(std::move(bands));
  return kept.shape;
}

void MirroredShapes::EndFrame() {
  constexpr int64_t kFramesKept = 30;
  ++frame_;
  // A shape last drawn in frame 5 goes as frame 35 ends, when `frame_` has become 36.
  std::erase_if(kept_,
                [&](const auto& entry) { return frame_ - entry.second.last_frame > kFramesKept; });
}

Raster Raster::From(SDL_Renderer& renderer, const OwnedSurface& surface) {
  if (!surface) return {};
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  // SDL locks only streaming textures, which LockedPixels and PaintedShapeOf depend on.
  const int access =
      info.flags & SDL_RENDERER_SOFTWARE ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  OwnedTexture texture(SDL_CreateTexture(&renderer, kPixelFormat, access, surface->w, surface->h));
  if (!texture) return {};
  SDL_UpdateTexture(texture.get(), nullptr, surface->pixels, surface->pitch);
  const bool opaque = IsOpaque(*surface);
  std::shared_ptr<const std::vector<SDL_Rect>> painted;
  if (!opaque) painted = PaintedShape(*surface);
  return {std::move(texture),
          {surface->w, surface->h},
          opaque,
          PlainColor(*surface),
          std::move(painted)};
}

uint64_t Raster::NewId() {
  // Atomic, so threads cannot draw the same number; the first id is 1.
  static std::atomic<uint64_t> last = 0;
  return ++last;
}

}  // namespace wh
