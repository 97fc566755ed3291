/*
 * Holds listeners weakly by message type and calls the matching ones in order; expired entries are
 * swept out when the next listener is added.
 */
#include "engine/base/bus.h"

namespace wh {

Subscription Bus::Add(std::type_index type, Erased listener) {
  std::erase_if(entries_, [](const Entry& entry) { return entry.listener.expired(); });
  auto kept = std::make_shared<Erased>(std::move(listener));
  entries_.push_back({type, kept});
  return kept;
}

void Bus::Deliver(std::type_index type, void* message) {
  std::vector<std::weak_ptr<Erased>> listeners;
  for (const Entry& entry : entries_) {
    if (entry.type == type) listeners.push_back(entry.listener);
  }
  // Runs over a copy, because a listener that subscribes changes entries_. lock() skips one
  // dropped meanwhile and keeps the running one alive.
  for (const auto& weak : listeners) {
    if (const auto listener = weak.lock()) (*listener)(message);
  }
}

}  // namespace wh
