#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"

namespace wh {

// Seeded ways to spoil the text of a saved file. What comes back always differs from what went in.
class Vandal {
 public:
  explicit Vandal(uint64_t seed) : random_(seed) {}

  std::string CutShort(const std::string& text);
  // One letter or digit of `part` becomes its neighbour, which mostly leaves valid JSON.
  std::string FlipByte(std::string text, std::string_view part);

  // These replace about one in `one_in` of the values at or under the JSON pointer `where`.
  // Lists and objects are replaced too.
  std::string WrongTypes(const std::string& text, const std::string& where, int one_in);
  // A number becomes a wild one, and a string one of `names`. Flags stay as they are.
  std::string WildValues(const std::string& text, const std::string& where, int one_in,
                         const std::vector<std::string>& names);

 private:
  Random random_;
};

}  // namespace wh
