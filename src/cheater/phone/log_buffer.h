#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wh::cheater {

// The latest lines of the log, each after a blank and a line feed.
class LogBuffer {
 public:
  static constexpr size_t kCapacity = 5000;  // bytes

  // The oldest lines make room. Of a line that is too long by itself, the start is kept.
  void Append(std::string_view line);
  const std::string& log_text() const { return log_text_; }

 private:
  std::string log_text_;
};

}  // namespace wh::cheater
