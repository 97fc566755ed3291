#pragma once

#include <string>

#include "engine/base/names.h"
#include "game/core/saved_state.h"

namespace wh {

// "12:03", or "1:05:03" from an hour on.
inline std::string FormatTime(const ReplayTime& time) {
  return time.hours > 0 ? Name("{}:{:02}:{:02}", time.hours, time.minutes, time.seconds)
                        : Name("{}:{:02}", time.minutes, time.seconds);
}

}  // namespace wh
