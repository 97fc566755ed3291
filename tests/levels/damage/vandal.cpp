/*
 * Spoils JSON text in two ways. CutShort and FlipByte work on the raw characters, while WrongTypes
 * and WildValues parse the text and pass a replacing function through Edited, which walks the
 * values and retries until the document differs. The choices are drawn from the seeded random_, so
 * the order of calls affects the result.
 */
#include "levels/damage/vandal.h"

#include <cctype>
#include <functional>
#include <nlohmann/json.hpp>

namespace wh {
namespace {

using nlohmann::json;

constexpr const char* kWildNumbers[] = {
    "0",   "1",     "2",      "3",       "13",         "99",          "-1",         "-7",
    "0.5", "-2.25", "999999", "-999999", "2147483647", "-2147483648", "4294967297", "1e300"};
constexpr const char* kOtherTypes[] = {"null", "true", "7",          R"("text")",  R"("")",
                                       "[]",   "{}",   "[[1],null]", R"({"a":{}})"};

using Replace = std::function<void(json&)>;

// An event's marks are flags, although they are stored as numbers.
void Visit(json& value, const Replace& replace, bool spare_marks) {
  if (value.is_structured()) {
    for (auto& [key, child] : value.items()) {
      if (!spare_marks || (key != "done" && key != "start")) Visit(child, replace, spare_marks);
    }
  }
  // Children come first, so a value put in here is not itself walked.
  replace(value);
}

std::string Edited(const std::string& text, const std::string& where, bool spare_marks,
                   const Replace& replace) {
  const json sound = json::parse(text);
  json edited = sound;
  while (edited == sound) Visit(edited.at(json::json_pointer(where)), replace, spare_marks);
  return edited.dump();
}

}  // namespace

std::string Vandal::CutShort(const std::string& text) {
  // The last brace is always lost, since cutting only what follows it would leave valid JSON.
  return text.substr(0, random_.Between(0, text.rfind('}')));
}

std::string Vandal::FlipByte(std::string text, std::string_view part) {
  const int first = text.find(part);
  int at = 0;
  do {
    // `part` must occur in the text and hold a letter or digit, or the search cannot end well.
    at = random_.Between(first, first + part.size() - 1);
  } while (!std::isalnum(text.at(at)));
  // Flips the lowest bit: '4' becomes '5', and '5' becomes '4'.
  text[at] ^= 1;
  return text;
}

std::string Vandal::WrongTypes(const std::string& text, const std::string& where, int one_in) {
  return Edited(text, where, /*spare_marks=*/false, [&](json& value) {
    const json other = json::parse(random_.Pick(kOtherTypes));
    // The parser has several number types, so 7 and -7 differ in type() yet count as alike.
    const bool is_alike = other.type() == value.type() || (other.is_number() && value.is_number());
    if (!is_alike && random_.Between(1, one_in) == 1) value = other;
  });
}

std::string Vandal::WildValues(const std::string& text, const std::string& where, int one_in,
                               const std::vector<std::string>& names) {
  return Edited(text, where, /*spare_marks=*/true, [&](json& value) {
    if (random_.Between(1, one_in) != 1) return;
    if (value.is_number()) value = json::parse(random_.Pick(kWildNumbers));
    if (value.is_string()) value = random_.Pick(names);
  });
}

}  // namespace wh
