#pragma once

#include <string_view>

namespace wh {

class Engine;

enum class TraceLevel { kUnknown, kInfo, kMessage, kWarning, kError };

// A line of the developer's trace, which is written only by a developer build that is configured
// with "editor", and never at the level kInfo.
void LogTrace(const Engine& engine, std::string_view text, TraceLevel level = TraceLevel::kUnknown);

}  // namespace wh
