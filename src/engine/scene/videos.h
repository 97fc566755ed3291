#pragma once

#include "engine/scene/node.h"

namespace wh {

class Engine;

// Finds what plays for a video's path: a real file, else the object's own clips, else a storyboard.
// A path with none of them is recorded, and a broken file is logged.
VideoSource OpenVideoSource(Engine& engine, const Properties& video);

// Zero with neither stream nor storyboard.
double DurationOf(const VideoSource& source);

}  // namespace wh
