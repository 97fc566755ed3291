/*
 * Offers the level's planned event names, grouped by module, to other code.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/names.h"

namespace wh::level3 {

NameMap<std::vector<std::string>> PlannedEvents();

}  // namespace wh::level3
