#include "game/core/event_queue.h"

#include <algorithm>
#include <utility>

#include "engine/base/unknown_names.h"
#include "engine/engine.h"
#include "game/core/rooms.h"

namespace wh {

void EventQueue::AddSubscriber(const std::string& event, Callback func, std::string room) {
  subscribers_[event].push_back({std::move(room), std::move(func)});
}

void EventQueue::AddSubscribersToQueue(std::string_view event) {
  const auto found = subscribers_.find(event);
  if (found == subscribers_.end()) return;
  event_queue_.insert(event_queue_.end(), found->second.begin(), found->second.end());
}

// A subscriber may fire events, whose drains change the queue under this one. The walk keeps its
// position, so what they move forward waits for the next drain.
void EventQueue::CallRoomEventHandlers(std::string room) {
  for (size_t position = 0; position < event_queue_.size();) {
    const auto next = event_queue_.begin() + position;
    if (next->room != room && next->room != kInstant) {
      ++position;
      continue;
    }
    Callback func = std::move(next->func);
    event_queue_.erase(next);
    Run(std::move(func));
  }
}

void EventQueue::CallEventHandler(std::string_view event, std::string_view room) {
  // What nobody hears and nothing records can only be a misspelt name.
  if (!subscribers_.contains(event) &&
      std::ranges::find(level_.game.progress_names, event) == level_.game.progress_names.end()) {
    engine().unknown().Record("event", event);
  }
  AddSubscribersToQueue(event);
  CallRoomEventHandlers(room.empty() ? level_.rooms.GetCurrent() : std::string(room));
}

}  // namespace wh
