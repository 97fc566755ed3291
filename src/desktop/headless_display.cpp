#include "desktop/headless_display.h"

#include <stdexcept>

#include "desktop/pixels.h"
#include "engine/base/names.h"

namespace wh {

HeadlessDisplay::HeadlessDisplay(WindowSize size)
    : surface_(NewSurface(size.width, size.height)),
      renderer_(SDL_CreateSoftwareRenderer(surface_.get())) {
  if (!renderer_) {
    throw std::runtime_error(Name("cannot make a screen of {}x{}", size.width, size.height));
  }
}

}  // namespace wh
