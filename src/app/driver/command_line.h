#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/geometry.h"

namespace wh {

// A command that is malformed or cannot be carried out.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An object's name or a point in the field.
using Spot = std::variant<std::string, Vec2>;

// Reads one line of a script from left to right. Throws CommandError when something else stands
// where `what` ("a name") is wanted.
class CommandLine {
 public:
  explicit CommandLine(std::string_view line) : rest_(line) {}

  // Nothing is left but blanks or a comment.
  bool AtEnd() const;
  void ExpectEnd() const;
  void Expect(std::string_view keyword);

  std::string Word(std::string_view what);
  double Seconds();
  int KeyCode();
  Vec2 Point();
  Spot NameOrPoint();
  // One or more, to the end of the line. "key_{1,b}" stands for "key_1 key_b".
  std::vector<Spot> Spots();
  // All that is left, without a comment; a "#" between double quotes starts none.
  std::string Rest(std::string_view what);
  // All that is left after one blank, exactly as it stands.
  std::string Verbatim(std::string_view what);

 private:
  std::string_view Peek() const;
  template <typename T>
  T NumberFrom(T least, T most, std::string_view what);
  [[noreturn]] void Reject(std::string_view what) const;

  std::string_view rest_;
};

}  // namespace wh
