#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Taking texts apart.
namespace wh {

inline constexpr std::string_view kBlanks = " \t\r\n";

// Without the blanks at either end.
std::string_view Trim(std::string_view text, std::string_view blanks = kBlanks);
// The non-empty pieces between any of the separators.
std::vector<std::string> Split(std::string_view text, std::string_view separators = kBlanks);
// Makes one line of a text that is wrapped and indented in its file.
std::string Unwrap(std::string_view text);

// None unless the whole text is one finite number that fits the type.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  T number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}
// Finite numbers between blanks or commas; none when any piece is something else.
std::optional<std::vector<double>> ParseNumbers(std::string_view text);

// `*` stands for any run of characters and `?` for any one.
bool MatchesGlob(std::string_view pattern, std::string_view text);

}  // namespace wh
