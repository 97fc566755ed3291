#include "desktop/raster.h"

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
  view_.pixels = pixels;
  view_.w = width;
  view_.h = height;
  view_.pitch = pitch;
}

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

Raster Raster::From(SDL_Renderer& renderer, const OwnedSurface& surface) {
  if (!surface) return {};
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  const int access =
      info.flags & SDL_RENDERER_SOFTWARE ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  OwnedTexture texture(SDL_CreateTexture(&renderer, kPixelFormat, access, surface->w, surface->h));
  if (!texture) return {};
  SDL_UpdateTexture(texture.get(), nullptr, surface->pixels, surface->pitch);
  return {std::move(texture), {surface->w, surface->h}, IsOpaque(*surface), PlainColor(*surface)};
}

uint64_t Raster::NewId() {
  static std::atomic<uint64_t> last = 0;
  return ++last;
}

}  // namespace wh
