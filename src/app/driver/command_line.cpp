/*
 * Parses one script line by cutting words off the front of a view of it. The readers look at the
 * next word through Peek, check it, and consume it with Word only if it fits, so Reject can still
 * quote the word that did not. Rest and Verbatim take the remainder whole instead. The text is
 * viewed rather than copied, so it must outlive the parser.
 */
#include "app/driver/command_line.h"

#include <fmt/core.h>

#include "engine/base/text.h"

namespace wh {
namespace {

constexpr double kLongestWait = 1e6;
constexpr double kFarthestPoint = 1e6;
constexpr int kLastKeyCode = 255;

// A "#" starts a comment only at the start or after a blank: "a #b" is cut before the "#", while
// "a#b" stays whole.
std::string_view WithoutComment(std::string_view text) {
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (quoted && text[i] == '\\') {
      // Skips the escaped character, so that \" does not end the quoted part.
      ++i;
    } else if (text[i] == '"') {
      quoted = !quoted;
    } else if (!quoted && text[i] == '#' && (i == 0 || kBlanks.find(text[i - 1]) != text.npos)) {
      return text.substr(0, i);
    }
  }
  return text;
}

}  // namespace

bool CommandLine::AtEnd() const { return Peek().empty(); }

void CommandLine::ExpectEnd() const {
  if (!AtEnd()) Reject("the end of the line");
}

void CommandLine::Expect(std::string_view keyword) {
  if (Peek() != keyword) Reject(fmt::format("\"{}\"", keyword));
  Word(keyword);
}

std::string CommandLine::Word(std::string_view what) {
  const std::string_view word = Peek();
  if (word.empty()) Reject(what);
  // The word is a view into rest_, so the pointer difference also covers the blanks before it: "
  // key_1 b" loses 2 + 5 characters.
  rest_.remove_prefix(word.data() + word.size() - rest_.data());
  return std::string(word);
}

template <typename T>
T CommandLine::NumberFrom(T least, T most, std::string_view what) {
  const std::optional<T> number = ParseNumber<T>(Peek());
  if (!number || *number < least || *number > most) Reject(what);
  Word(what);
  return *number;
}

double CommandLine::Seconds() { return NumberFrom(0.0, kLongestWait, "a number of seconds"); }

int CommandLine::KeyCode() { return NumberFrom(1, kLastKeyCode, "a virtual-key code"); }

Vec2 CommandLine::Point() {
  const double x = NumberFrom(-kFarthestPoint, kFarthestPoint, "an x coordinate");
  const double y = NumberFrom(-kFarthestPoint, kFarthestPoint, "a y coordinate");
  return {x, y};
}

Spot CommandLine::NameOrPoint() {
  // A first word that reads as a number commits to a point, so a missing Y is an error and not a
  // name.
  if (ParseNumber<double>(Peek())) return Point();
  return Word("a name or X Y");
}

std::vector<Spot> CommandLine::Spots() {
  std::vector<Spot> spots;
  do {
    const std::string_view word = Peek();
    const size_t brace = word.find('{');
    if (brace == word.npos) {
      spots.push_back(NameOrPoint());
      // In a do-while loop this goes to the AtEnd() test, not straight to the next word.
      continue;
    }
    if (!word.ends_with('}')) Reject("a name that ends with its list");
    // In "key_{1,b}" the brace is at 4, so the pieces are 5 to 6 and 7 to 8, and start = 9 ends
    // the loop. The check for a final "}" guarantees that each search finds an end.
    for (size_t start = brace + 1; start < word.size();) {
      const size_t end = word.find_first_of(",}", start);
      spots.emplace_back(
          fmt::format("{}{}", word.substr(0, brace), word.substr(start, end - start)));
      start = end + 1;
    }
    Word("a name");
  } while (!AtEnd());
  return spots;
}

std::string CommandLine::Rest(std::string_view what) {
  if (AtEnd()) Reject(what);
  std::string text(Trim(WithoutComment(rest_)));
  rest_ = {};
  return text;
}

// A carriage return from a CRLF script is dropped first. Then " hi" gives "hi", and a lone blank
// is rejected.
std::string CommandLine::Verbatim(std::string_view what) {
  if (rest_.ends_with('\r')) rest_.remove_suffix(1);
  if (rest_.size() < 2) Reject(what);
  std::string text(rest_.substr(1));
  rest_ = {};
  return text;
}

std::string_view CommandLine::Peek() const {
  const std::string_view text = Trim(WithoutComment(rest_));
  return text.substr(0, text.find_first_of(kBlanks));
}

void CommandLine::Reject(std::string_view what) const {
  throw CommandError(AtEnd() ? fmt::format("expected {}", what)
                             : fmt::format("expected {}, not \"{}\"", what, Peek()));
}

}  // namespace wh
