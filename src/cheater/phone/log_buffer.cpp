#include "cheater/phone/log_buffer.h"

#include "engine/base/utf8.h"

namespace wh::cheater {
namespace {

constexpr std::string_view kSeparator = " \n";
constexpr std::string_view kTab = "    ";

}  // namespace

void LogBuffer::Append(std::string_view line) {
  log_text_ += kSeparator;
  for (const char& byte : line) log_text_ += byte == '\t' ? kTab : std::string_view(&byte, 1);

  while (log_text_.size() > kCapacity) {
    if (const size_t second = log_text_.find(kSeparator, 1); second != log_text_.npos) {
      log_text_.erase(0, second);
    } else {
      // The character that holds the first byte too many goes whole.
      log_text_.resize(utf8::Last(std::string_view(log_text_).substr(0, kCapacity + 1)));
    }
  }
}

}  // namespace wh::cheater
