/*
 * Keeps the cursor shapes in a list, numbered from 0 in the order of loading, and hands the
 * current one to the platform's window. A number may be set before its shape is loaded: the arrow
 * shows until Load fills that place.
 */
#include "engine/services/cursors.h"

#include "engine/content/pictures.h"
#include "engine/engine.h"
#include "engine/services/settings.h"

namespace wh {

int Cursors::Load(std::string picture, SystemCursor system) {
  const int number = std::ssize(shapes_);
  shapes_.push_back({std::move(picture), system});
  if (number == current_) Refresh();
  return number;
}

void Cursors::Set(int number) {
  if (number == current_) return;
  current_ = number;
  Refresh();
}

void Cursors::Refresh() {
  const bool is_loaded = current_ >= 0 && current_ < std::ssize(shapes_);
  const Shape shape = is_loaded ? shapes_[current_] : Shape{"", SystemCursor::kArrow};
  std::optional<PictureSource> source;
  if (!shape.picture.empty() && !engine_.settings().system_cursor()) {
    source = engine_.pictures().Source(shape.picture);
  }
  // Without a picture source, the window gets null and the system shape alone.
  engine_.platform().window.SetCursor(source ? &*source : nullptr, shape.system);
}

void Cursors::Clear() {
  shapes_.clear();
  current_ = 0;
  Refresh();
}

}  // namespace wh
