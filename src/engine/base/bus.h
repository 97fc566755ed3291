#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace wh {

// A listener hears messages for as long as its subscription is kept.
using Subscription = std::shared_ptr<void>;

// Delivers messages, which are plain structs, at once and in the order of subscription. A listener
// may subscribe, unsubscribe and send while it runs; one added meanwhile hears the next message.
class Bus {
 public:
  // `listener` takes the message by reference, or nothing.
  template <typename Message, typename Listener>
  [[nodiscard]] Subscription Subscribe(Listener listener) {
    return Add(typeid(Message), [listener = std::move(listener)]([[maybe_unused]] void* message) {
      if constexpr (std::is_invocable_v<Listener, Message&>) {
        listener(*static_cast<Message*>(message));
      } else {
        listener();
      }
    });
  }

  // Returns the message as the listeners left it, which is how a request is answered.
  template <typename Message>
  Message Send(Message message) {
    Deliver(typeid(Message), &message);
    return message;
  }

 private:
  using Erased = std::function<void(void*)>;
  struct Entry {
    std::type_index type;
    std::weak_ptr<Erased> listener;
  };

  Subscription Add(std::type_index type, Erased listener);
  void Deliver(std::type_index type, void* message);

  std::vector<Entry> entries_;
};

}  // namespace wh
