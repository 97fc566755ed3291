/*
 * Keeps all settings as text and turns them into numbers or flags only when they are read. Load
 * declares the kind of each key and stores its value; Override checks a value against those
 * declarations, so the files must be loaded before it is called. Set stores whatever it is given.
 */
#include "engine/services/config.h"

#include "engine/base/text.h"
#include "engine/content/xml_file.h"

namespace wh {
namespace {

// A text that holds two numbers counts as none.
std::optional<double> AsNumber(std::string_view text) {
  const auto numbers = ParseNumbers(text);
  return numbers && numbers->size() == 1 ? std::optional(numbers->front()) : std::nullopt;
}

// The match is exact: "True" is not a flag.
std::optional<bool> AsFlag(std::string_view word) {
  if (word == "1" || word == "true" || word == "yes" || word == "on") return true;
  if (word == "0" || word == "false" || word == "no" || word == "off") return false;
  return std::nullopt;
}

Config::Kind KindOf(const XmlElement& entry) {
  const std::string type = entry.Text("type", "text");
  if (type == "text") return Config::Kind::kText;
  if (type == "number") return Config::Kind::kNumber;
  if (type == "flag") return Config::Kind::kFlag;
  entry.Fail(Name("type '{}' is not text, number or flag", type));
}

}  // namespace

void Config::Load(const std::string& file) {
  const XmlElement root = LoadXmlFile(file, "config");
  for (const XmlElement& entry : root.children) {
    entry.Expect("set", {"key", "value", "type"});
    const std::string& key = entry.Required("key");
    // A later entry for the same key replaces both its kind and its value.
    declared_[key] = KindOf(entry);
    Set(key, entry.Text("value"));
  }
}

void Config::Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }

std::optional<std::string> Config::Override(const std::string& key, std::string value) {
  const auto declared = declared_.find(key);
  if (declared == declared_.end()) return Name("there is no setting \"{}\"; it is ignored", key);
  // An empty value asks for the default, whatever the kind.
  if (!value.empty() && declared->second == Kind::kNumber && !AsNumber(value)) {
    return Name("\"{}\" takes a number, not \"{}\"; its default stays", key, value);
  }
  if (!value.empty() && declared->second == Kind::kFlag && !AsFlag(value)) {
    return Name("\"{}\" takes 1 or 0, not \"{}\"; its default stays", key, value);
  }
  // An empty value is stored as well and hides the one from the file: if that was 5, Number(key,
  // 3) now gives 3.
  Set(key, std::move(value));
  return std::nullopt;
}

std::string Config::Text(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() || found->second.empty() ? std::string(fallback) : found->second;
}

double Config::Number(std::string_view key, double fallback) const {
  return AsNumber(Text(key)).value_or(fallback);
}

bool Config::Flag(std::string_view key, bool fallback) const {
  // A missing key reads as an empty text, which is none of the flag words, so it ends in the
  // fallback as an unknown word does.
  return AsFlag(Text(key)).value_or(fallback);
}

}  // namespace wh
