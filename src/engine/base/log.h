#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/names.h"

namespace wh {

// The debug log: one line at a time, handed to a sink (standard error, or a test's list).
class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  explicit Log(Sink sink) : sink_(std::move(sink)) {}

  void SetSink(Sink sink) { sink_ = std::move(sink); }

  void Line(std::string_view line) const {
    if (sink_) sink_(line);
  }

  template <typename... Args>
  void Write(fmt::format_string<Args...> pattern, Args&&... args) const {
    Line(fmt::format(pattern, std::forward<Args>(args)...));
  }

  // For faults that would otherwise be reported on every frame.
  void Once(std::string line) {
    if (!written_.contains(line)) Line(*written_.insert(std::move(line)).first);
  }

 private:
  Sink sink_;
  NameSet written_;
};

}  // namespace wh
