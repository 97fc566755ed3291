/*
 * Cuts texts into trimmed pieces, words and numbers, with Split as the base of Unwrap and
 * ParseNumbers, and matches names against globs.
 */
#include "engine/base/text.h"

#include <fnmatch.h>

#include <algorithm>

namespace wh {

std::string_view Trim(std::string_view text, std::string_view blanks) {
  text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
  // For a text of blanks only, both searches give npos: the prefix is clamped to the whole text,
  // and npos + 1 wraps to 0.
  return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  size_t start = text.find_first_not_of(separators);
  while (start != text.npos) {
    const size_t end = text.find_first_of(separators, start);
    // At the last piece `end` is npos; substr clamps the length, and the search from npos then
    // ends the loop.
    pieces.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

std::string Unwrap(std::string_view text) {
  if (text.find('\n') == text.npos) return std::string(text);
  std::string joined;
  for (const std::string& word : Split(text)) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

std::optional<std::vector<double>> ParseNumbers(std::string_view text) {
  std::vector<double> numbers;
  for (const std::string& piece : Split(text, " ,\t\r\n")) {
    const auto number = ParseNumber<double>(piece);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

bool MatchesGlob(std::string_view pattern, std::string_view text) {
  // The copies supply the terminating zero that fnmatch needs. Without flags, `*` also runs across
  // slashes.
  return fnmatch(std::string(pattern).c_str(), std::string(text).c_str(), 0) == 0;
}

}  // namespace wh
