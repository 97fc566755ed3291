#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace wh {
class Level;
}

// The story's progress as the panels see and advance it. A position is an index into the level's
// `progress_names`. A name without a record on the track being played is neither open nor done.
namespace wh::cheater {

bool IsOpen(const Level& level, std::string_view event);
bool IsDone(const Level& level, std::string_view event);

// The position of the first open event.
std::optional<size_t> ProgressFind(const Level& level);

// Marks the open events up to and including `last` done and queues their subscribers, in order.
// The caller drains the queue. False when none was open.
bool QueueProgressUpTo(Level& level, std::optional<size_t> last);

}  // namespace wh::cheater
