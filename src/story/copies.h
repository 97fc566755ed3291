#pragma once

#include <string>

#include "engine/scene/scene.h"

namespace wh {

// Copies a template object under `parent` as `name`, its children after their own names with the
// copy's last two parts of name added, and with the clips that moved the template moving the copy.
Object CopyWithClips(Scene& scene, const std::string& original, const std::string& name,
                     const std::string& parent);

}  // namespace wh
