/*
 * Reads tables of texts from XML folders into one map and answers lookups by key. The base
 * language is loaded first and the configured one written over it, so a key without a translation
 * keeps its base text. Line breaks and indentation are settled at load, while placeholders wait
 * for each lookup.
 */
#include "engine/content/strings.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/base/unknown_names.h"
#include "engine/base/utf8.h"
#include "engine/content/xml_file.h"
#include "engine/engine.h"
#include "engine/services/config.h"

namespace wh {
namespace {

constexpr std::string_view kBaseLanguage = "en";

std::string WithLineBreaks(std::string text) {
  for (size_t at = 0; (at = text.find("\\n", at)) != text.npos;) {
    // A space after the mark goes too: "one\n two" would otherwise start its second line with a
    // blank. At the very end of the text this reads the string's terminator, which is no space.
    const bool wrapped_here = text[at + 2] == ' ';
    text.replace(at, wrapped_here ? 3 : 2, "\n");
  }
  return text;
}

// Where the first byte that is no part of a well-formed character lies, or npos.
size_t FirstMalformed(std::string_view text) {
  for (size_t at = 0; at < text.size(); at = utf8::Next(text, at)) {
    if (!utf8::Decode(text.substr(at, utf8::Next(text, at) - at))) return at;
  }
  return text.npos;
}

bool StartsWithPlaceholder(std::string_view text) {
  return text.size() >= 3 && text[0] == '{' && text[1] >= '0' && text[1] <= '5' && text[2] == '}';
}

}  // namespace

Strings::Strings(Engine& engine) : engine_(engine) {}

void Strings::Load(std::string_view table) {
  // The table is noted only after both languages have loaded, so a load that throws can be tried
  // again.
  if (tables_.contains(table)) return;
  LoadLanguage(table, kBaseLanguage);
  const std::string language = engine_.config().Text("language", kBaseLanguage);
  if (language != kBaseLanguage) {
    // A table that the language has nothing of shows in the base language, and says so once.
    if (engine_.assets().List(Name("{}/{}", table, language)).empty()) {
      engine_.log().Once(Name("--set language={}: {} has no strings in that language; {} is shown",
                              language, table, kBaseLanguage));
    }
    LoadLanguage(table, language);
  }
  tables_.emplace(table);
}

void Strings::LoadLanguage(std::string_view table, std::string_view language) {
  // Lives for one call, so a key may appear once per table and language, while a translation can
  // still replace the base text.
  NameMap<std::string> places;
  const std::string folder = Name("{}/{}", table, language);
  for (const XmlElement& root : LoadXmlFolder(engine_.assets(), folder, "strings")) {
    for (const XmlElement& entry : root.children) {
      entry.Expect("s", {"key"});
      if (!entry.children.empty()) entry.Fail("a string holds only text");
      const std::string& key = entry.Required("key");
      const auto [place, fresh] = places.emplace(key, Name("{}:{}", entry.file, entry.line));
      if (!fresh) entry.Fail(Name("duplicate key '{}', first at {}", key, place->second));
      // Shown as it stands, but a reader would see only question marks where it is broken.
      if (const size_t bad = FirstMalformed(entry.text); bad != entry.text.npos) {
        const int line = entry.line + static_cast<int>(std::count(entry.text.begin(),
                                                                  entry.text.begin() + bad, '\n'));
        engine_.log().Write("{}:{}: the string '{}' is not UTF-8", entry.file, line, key);
      }
      texts_[key] = WithLineBreaks(Unwrap(entry.text));
    }
  }
}

bool Strings::Has(std::string_view key) const { return texts_.contains(key); }

std::string Strings::Get(std::string_view key, const std::vector<std::string>& args) const {
  if (key.empty()) return {};
  const auto found = texts_.find(key);
  if (found == texts_.end()) {
    engine_.unknown().Record("string", key);
    return std::string(key);
  }
  std::string text;
  // Arguments go straight to the result and are not scanned again, so a "{0}" inside an argument
  // stays as written. A placeholder without an argument gives nothing: "{1}" vanishes when only
  // one is passed.
  for (std::string_view rest = found->second; !rest.empty();) {
    if (StartsWithPlaceholder(rest)) {
      const size_t index = rest[1] - '0';
      if (index < args.size()) text += args[index];
      rest.remove_prefix(3);
    } else {
      text += rest.front();
      rest.remove_prefix(1);
    }
  }
  return text;
}

}  // namespace wh
