#include "game/interface/screens/loading_screen.h"

#include "engine/content/scene_files.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace wh {

void ShowLoadingScreen(Engine& engine, std::string_view level) {
  const bool has_own_clip = level == "level2" || level == "level3" || level == "level4";
  engine.scene_files().Load("assets/interface/int_loading_impl");
  engine.scene()["int_loading"].AttachTo(kApplicationRoot);
  engine.scene()["anm_int_loading_loading"].PlayClip(
      Name("func_lvl{}", has_own_clip ? level.back() : '1'));
}

}  // namespace wh
