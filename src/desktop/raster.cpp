#include "desktop/raster.h"

#include <atomic>

#include "desktop/pixels.h"

namespace wh {

Raster Raster::From(SDL_Renderer& renderer, const OwnedSurface& surface) {
  if (!surface) return {};
  OwnedTexture texture(
      SDL_CreateTexture(&renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h));
  if (!texture) return {};
  SDL_UpdateTexture(texture.get(), nullptr, surface->pixels, surface->pitch);
  return {std::move(texture), {surface->w, surface->h}, IsOpaque(*surface), PlainColor(*surface)};
}

uint64_t Raster::NewId() {
  static std::atomic<uint64_t> last = 0;
  return ++last;
}

}  // namespace wh
