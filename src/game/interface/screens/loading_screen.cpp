/*
 * Loads the loading picture, then hangs it on the application root and plays the clip; its objects
 * exist only after the load.
 */
#include "game/interface/screens/loading_screen.h"

#include "engine/content/scene_files.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace wh {

void ShowLoadingScreen(Engine& engine, std::string_view clip) {
  engine.scene_files().Load("assets/interface/int_loading_impl");
  engine.scene()["int_loading"].AttachTo(kApplicationRoot);
  engine.scene()["anm_int_loading_loading"].PlayClip(clip);
}

}  // namespace wh
