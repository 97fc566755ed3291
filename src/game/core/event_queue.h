#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/module.h"

namespace wh {

// How the story reaches the scenes. Firing an event queues its subscribers; the instant ones and
// those of the room on screen run at once, and the rest wait until their room is entered. A level
// load rebuilds the chapter through the same queue.
class EventQueue : public Module {
 public:
  static constexpr char kInstant[] = "instant";

  explicit EventQueue(Level& level) : Module(level, "common") {}

  // `room` is a location, scene, mini-game or complex item's close-up, never a zone.
  void AddSubscriber(const std::string& event, Callback func, std::string room = kInstant);
  void AddSubscribersToQueue(std::string_view event);
  // Runs and removes what is queued for `room`, and what is instant.
  void CallRoomEventHandlers(std::string room);
  // Queues, then drains for `room`, or for the room on screen when that is empty. An event that
  // nothing subscribes to and that has no progress record is an unknown name.
  void CallEventHandler(std::string_view event, std::string_view room = {});

 private:
  struct Subscriber {
    std::string room;
    Callback func;
  };

  NameMap<std::vector<Subscriber>> subscribers_;
  std::vector<Subscriber> event_queue_;
};

}  // namespace wh
