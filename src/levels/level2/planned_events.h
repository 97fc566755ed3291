/*
 * Declares one function returning a map from names to string lists.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/names.h"

namespace wh::level2 {

NameMap<std::vector<std::string>> PlannedEvents();

}  // namespace wh::level2
