/*
 * Picks the tag by the level's numeric value and pads it to 15 characters, so the texts line up.
 */
#include "game/core/log_trace.h"

#include "engine/engine.h"
#include "engine/services/config.h"

namespace wh {

void LogTrace(const Engine& engine, std::string_view text, TraceLevel level) {
  // In the order of TraceLevel: a new level needs its tag at the same position.
  constexpr const char* kTags[] = {"[ cmn.UNKNOWN ]", "[ cmn.INFO ]", "[ cmn.MESSAGE ]",
                                   "[ cmn.WARNING ]", "[ cmn.ERROR ]"};
  const bool is_on = engine.options().developer_build && engine.config().Flag("editor", false);
  if (!is_on || level == TraceLevel::kInfo) return;
  engine.log().Write("{:<15} || {}", kTags[static_cast<size_t>(level)], text);
}

}  // namespace wh
