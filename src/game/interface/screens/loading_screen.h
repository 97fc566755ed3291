#pragma once

#include <string_view>

namespace wh {

class Engine;

// Covers everything with the loading picture, playing `clip` (the coming chapter's), until the
// level switch clears the scene.
void ShowLoadingScreen(Engine& engine, std::string_view clip);

}  // namespace wh
