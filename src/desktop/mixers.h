#pragma once

#include <memory>

#include "engine/platform/platform.h"

namespace wh {

// Plays on the sound card. Without one it plays nothing, and says that it has no device.
std::unique_ptr<Mixer> OpenMixer();

// Plays nothing and touches no hardware, yet says that it has a device.
std::unique_ptr<Mixer> MakeHeadlessMixer();

}  // namespace wh
