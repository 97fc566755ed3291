/*
 * Declares the map from module names to their planned events.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/names.h"

namespace wh::level4 {

NameMap<std::vector<std::string>> PlannedEvents();

}  // namespace wh::level4
