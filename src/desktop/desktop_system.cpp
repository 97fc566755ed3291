/*
 * Answers the engine's requests of the desktop: web pages go to SDL once their address is checked,
 * the documents folder is read from the user's XDG settings, and the time comes from the system
 * clock.
 */
#include "desktop/desktop_system.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace wh {
namespace {

// The bytes are compared as unsigned, so that those of UTF-8 text above 127 do not count as
// negative and thus as controls.
bool IsWebAddress(std::string_view url) {
  const bool has_controls = std::ranges::any_of(url, [](unsigned char c) { return c < ' '; });
  return !has_controls &&
         (url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:"));
}

// A variable that is set but empty counts as unset.
std::string Environment(const char* name, const std::string& otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? value : otherwise;
}

}  // namespace

// SDL hands the address to the desktop's opener as one argument, with no shell between.
bool DesktopSystem::OpenWebPage(const std::string& url) {
  return IsWebAddress(url) && (headless_ || SDL_OpenURL(url.c_str()) == 0);
}

std::string DesktopSystem::DocumentsFolder() const {
  constexpr std::string_view kSetting = "XDG_DOCUMENTS_DIR=\"";
  constexpr std::string_view kHome = "$HOME";
  const std::string home = Environment("HOME", ".");
  std::ifstream settings(Environment("XDG_CONFIG_HOME", home + "/.config") + "/user-dirs.dirs");
  for (std::string line; std::getline(settings, line);) {
    if (!line.starts_with(kSetting)) continue;
    // Takes what stands between the quotes. Without a closing quote, `rfind` finds the opening
    // one, and the length wraps round to take the rest of the line.
    const std::string folder = line.substr(kSetting.size(), line.rfind('"') - kSetting.size());
    return folder.starts_with(kHome) ? home + folder.substr(kHome.size()) : folder;
  }
  // Also reached when the settings cannot be opened, as `getline` then fails at once.
  return home + "/Documents";
}

double DesktopSystem::Now() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace wh
