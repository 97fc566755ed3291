#include "engine/services/config.h"

#include "engine/base/text.h"
#include "engine/content/xml_file.h"

namespace wh {

void Config::Load(const std::string& file) {
  const XmlElement root = LoadXmlFile(file, "config");
  for (const XmlElement& entry : root.children) {
    entry.Expect("set", {"key", "value"});
    Set(entry.Required("key"), entry.Text("value"));
  }
}

void Config::Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }

std::string Config::Text(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() || found->second.empty() ? std::string(fallback) : found->second;
}

double Config::Number(std::string_view key, double fallback) const {
  const auto numbers = ParseNumbers(Text(key));
  return numbers && numbers->size() == 1 ? numbers->front() : fallback;
}

bool Config::Flag(std::string_view key, bool fallback) const {
  const std::string word = Text(key);
  if (word == "1" || word == "true" || word == "yes" || word == "on") return true;
  if (word == "0" || word == "false" || word == "no" || word == "off") return false;
  return fallback;
}

}  // namespace wh
