// extract_icons ICON_SET OUTPUT_FOLDER CONTENT_FOLDER...
//
// Copies the pictograms that the content names out of an Iconify icon set, one SVG file for each.

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Bodies = std::map<std::string, std::string>;

constexpr std::string_view kSpace = " \t\r\n";

struct Use {
  std::string name;
  // Where the attribute's "=" stands in the file's text, from which Scan works out the line
  // number.
  size_t offset = 0;
  bool certain = true;  // a word of a list may be anything else, too
};

// Gives an empty text for a file that cannot be opened; Write relies on that for icons that it has
// not written before.
std::string ReadFile(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

Bodies ReadIconSet(const fs::path& file) {
  if (!fs::exists(file)) {
    throw std::runtime_error(fmt::format("{} is missing; run `npm ci`", file.string()));
  }
  const auto set = nlohmann::json::parse(ReadFile(file));
  Bodies bodies;
  // A missing "icons" or "body" key throws here, and main turns that into an error message.
  for (const auto& [name, icon] : set.at("icons").items()) bodies[name] = icon.at("body");
  return bodies;
}

// The order of the cases matters: a prefixed value is cut down to its name before the attribute's
// own name is looked at, so icon="icon:key" gives "key" and not the whole value.
void AddUses(std::string_view tag, std::string_view attribute, const std::string& value,
             size_t offset, std::vector<Use>& uses) {
  if (attribute == "each") {
    std::istringstream words(value);
    for (std::string word; words >> word;) uses.push_back({word, offset, false});
  } else if (value.starts_with("icon:") || value.starts_with("flat:")) {
    const size_t start = value.find(':') + 1;
    // The name ends at the next colon or at the end of the value: "icon:key:red" and "icon:key"
    // both give "key", since substr cuts an overlong count short.
    uses.push_back({value.substr(start, value.find(':', start) - start), offset});
  } else if (attribute.ends_with("icon") || (tag == "icon" && attribute == "name")) {
    uses.push_back({value, offset});
  }
}

// Looks at the text alone, so that a malformed file is left for the game to report.
std::vector<Use> FindUses(std::string_view text) {
  std::vector<Use> uses;
  for (size_t at = text.find("=\""); at != text.npos; at = text.find("=\"", at)) {
    const size_t end = text.find('"', at + 2);
    if (end == text.npos) break;
    // Looks backwards from the "=": in <icon name="key"/> it stands at 10, the attribute starts at
    // 6 and the tag at 1. Where nothing is found, npos + 1 wraps to 0, the start of the text.
    const size_t attribute = text.find_last_of(kSpace, at) + 1;
    const size_t tag = text.rfind('<', at) + 1;
    AddUses(text.substr(tag, text.find_first_of(kSpace, tag) - tag),
            text.substr(attribute, at - attribute), std::string(text.substr(at + 2, end - at - 2)),
            at, uses);
    at = end + 1;
  }
  // An empty name or one with a "$" is dropped, so it is neither copied nor reported as unknown.
  std::erase_if(uses, [](const Use& use) {
    return use.name.empty() || use.name.find('$') != std::string::npos;
  });
  return uses;
}

// False when the folder names an icon that the set lacks.
bool Scan(const fs::path& folder, const Bodies& bodies, std::set<std::string>& used) {
  if (!fs::exists(folder)) return true;
  bool all_known = true;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    if (file.extension() != ".xml" && file.extension() != ".svg") continue;
    const std::string text = ReadFile(file);
    // Goes on after an unknown icon, so one run reports them all. A word that was only perhaps an
    // icon is passed over in silence.
    for (const Use& use : FindUses(text)) {
      if (bodies.contains(use.name)) {
        used.insert(use.name);
      } else if (use.certain) {
        const auto line = 1 + std::count(text.begin(), text.begin() + use.offset, '\n');
        fmt::print(stderr, "{}:{}: error: unknown icon '{}'\n", file.string(), line, use.name);
        all_known = false;
      }
    }
  }
  return all_known;
}

void Write(const fs::path& folder, const Bodies& bodies, const std::set<std::string>& used) {
  fs::create_directories(folder);
  // Clears out the SVG files of icons no longer in use; files with other extensions stay.
  for (const fs::path& file : fs::directory_iterator(folder)) {
    if (file.extension() == ".svg" && !used.contains(file.stem())) fs::remove(file);
  }
  for (const std::string& name : used) {
    const fs::path file = folder / (name + ".svg");
    const std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\">{}</svg>\n",
        bodies.at(name));
    // A file that already holds the right text is left untouched and keeps its time of change. The
    // flush brings a failed write to light while the stream can still be tested.
    if (ReadFile(file) != svg && !(std::ofstream(file) << svg << std::flush)) {
      throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
  }
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 4) throw std::runtime_error("expected ICON_SET OUTPUT_FOLDER CONTENT_FOLDER...");
  const Bodies bodies = ReadIconSet(argv[1]);
  std::set<std::string> used;
  bool all_known = true;
  for (const char* folder : std::span(argv + 3, argv + argc)) {
    // Unlike &&, this scans each folder even after an earlier one had an unknown icon.
    all_known &= Scan(folder, bodies, used);
  }
  // Runs in spite of unknown icons, so the known ones are still written, but the exit code is then
  // 1.
  Write(argv[2], bodies, used);
  return all_known ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "extract_icons: {}\n", error.what());
  return 1;
}
