/*
 * Checks the setting and the window's shape against the stored mode, so repeated updates send
 * nothing until the answer flips.
 */
#include "engine/services/screen.h"

#include "engine/base/bus.h"
#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/services/settings.h"

namespace wh {

bool Screen::CanBeWide() const {
  // Between 4:3 and 3:2.
  constexpr double kWideAspect = 1.45;
  const Vec2 window = engine_.platform().window.size();
  // 1280 by 800 passes, as 1280 exceeds 1160; 1024 by 768 fails against 1113.6.
  return window.x > window.y * kWideAspect;
}

void Screen::Update() {
  const bool wide = engine_.settings().wide_screen() && CanBeWide();
  if (wide == wide_) return;
  wide_ = wide;
  engine_.bus().Send(TextureUpdate{});
}

}  // namespace wh
