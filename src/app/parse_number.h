#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace wh {

// None unless the whole text is one finite number that fits the type.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  T number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace wh
