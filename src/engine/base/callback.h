#pragma once

#include <functional>

namespace wh {

using Callback = std::function<void()>;

// Takes a copy, so the callback may replace or destroy its own holder. An empty one does nothing.
inline void Run(Callback callback) {
  if (callback) callback();
}

}  // namespace wh
