/*
 * Draws by software into zeroed memory, with no window.
 */
#include "desktop/headless_display.h"

#include <stdexcept>

#include "desktop/pixels.h"
#include "engine/base/names.h"

namespace wh {

// The surface only borrows the pixels, so the members are declared in an order that frees them
// last.
HeadlessDisplay::HeadlessDisplay(WindowSize size)
    : pixels_(SDL_calloc(size.height, size.width * sizeof(Uint32))),
      surface_(SDL_CreateRGBSurfaceWithFormatFrom(pixels_.get(), size.width, size.height,
                                                  SDL_BITSPERPIXEL(kPixelFormat),
                                                  size.width * sizeof(Uint32), kPixelFormat)),
      renderer_(pixels_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr) {
  // Null if any of the three steps above failed.
  if (!renderer_) {
    throw std::runtime_error(Name("cannot make a screen of {}x{}", size.width, size.height));
  }
}

}  // namespace wh
