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
  surface.reset(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels, width, height, SDL_BITSPERPIXEL(kPixelFormat), pitch, kPixelFormat));
  if (!surface) SDL_UnlockTexture(&texture_);
}

LockedPixels::~LockedPixels() {
  if (surface) SDL_UnlockTexture(&texture_);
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
