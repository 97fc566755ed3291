/*
 * Loads a widget's look under its root and places it again at each texture update.
 */
#include "game/interface/widget.h"

#include "engine/content/scene_files.h"
#include "engine/messages.h"
#include "engine/services/screen.h"

namespace wh {

void Widget::LoadImplementation(Placement placement, std::string_view file) {
  engine().scene_files().Load(Name("assets/interface/{}", file.empty() ? impl().name() : file));
  if (!root()) level_.scene.Create(Kind::kContainer, name());
  impl().AttachTo(name());
  Place(placement);
  // The placement is kept as first given, so repeated updates don't add up: position 0, direction
  // -1 and margin 100 give -100 each time.
  Subscribe<TextureUpdate>([this, placement] { Place(placement); });
}

void Widget::Mount(double layer) const { root().AttachTo(kWidgetRoot).SetLayer(layer); }

void Widget::Place(Placement placement) {
  if (placement.direction != 0) {
    impl().SetX(placement.position + placement.direction * engine().screen().margin());
  }
  WideScreenUpdate();
}

}  // namespace wh
