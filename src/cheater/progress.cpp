#include "cheater/progress.h"

#include "game/core/event_queue.h"

namespace wh::cheater {
namespace {

ProgressRecord* FindRecord(const Level& level, std::string_view event) {
  auto& records = level.state.played().records;
  const auto found = records.find(event);
  return found == records.end() ? nullptr : &found->second;
}

}  // namespace

bool IsOpen(const Level& level, std::string_view event) {
  const ProgressRecord* record = FindRecord(level, event);
  return record && !record->done;
}

bool IsDone(const Level& level, std::string_view event) {
  const ProgressRecord* record = FindRecord(level, event);
  return record && record->done;
}

std::optional<size_t> ProgressFind(const Level& level) {
  const auto& names = level.game.progress_names;
  for (size_t at = 0; at < names.size(); ++at) {
    if (IsOpen(level, names[at])) return at;
  }
  return std::nullopt;
}

bool QueueProgressUpTo(Level& level, std::optional<size_t> last) {
  const auto& names = level.game.progress_names;
  bool marked = false;
  for (size_t at = 0; last && at <= *last && at < names.size(); ++at) {
    if (!IsOpen(level, names[at])) continue;
    FindRecord(level, names[at])->done = marked = true;
    level.queue.AddSubscribersToQueue(names[at]);
  }
  return marked;
}

}  // namespace wh::cheater
