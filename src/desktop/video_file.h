#pragma once

#include <memory>
#include <string>

#include "engine/platform/platform.h"

namespace wh {

// Null unless `file` is a local file that holds a video with at least one readable frame.
std::unique_ptr<VideoStream> OpenVideoFile(const std::string& file);

}  // namespace wh
