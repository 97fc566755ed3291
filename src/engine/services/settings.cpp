/*
 * Loads the options from settings.json, applies them to the mixer and the window, and writes them
 * back on Save. Values::ForEach ties each JSON key to its field, and the type check, the loading
 * and the saving all run through it. Setters change the value and pass it on, but the file changes
 * only in Save.
 */
#include "engine/services/settings.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/bus.h"
#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/services/cursors.h"
#include "engine/services/json_file.h"
#include "engine/services/screen.h"

namespace wh {
namespace {

using nlohmann::json;

constexpr double kMinGamma = 0.25;
constexpr double kMaxGamma = 4;
// In the order of SoundKind.
constexpr const char* kVolumeKeys[] = {"effect_volume", "ambience_volume", "music_volume",
                                       "voice_volume"};

// The field's type picks the overload: a volume or gamma accepts 1 as well as 1.0, while a switch
// refuses 0 and 1.
bool Fits(const json& value, bool) { return value.is_boolean(); }
bool Fits(const json& value, double) { return value.is_number(); }

}  // namespace

void Settings::Values::ForEach(const auto& visit) {
  for (size_t kind = 0; kind < volumes.size(); ++kind) visit(kVolumeKeys[kind], volumes[kind]);
  visit("gamma", gamma);
  visit("full_screen", full_screen);
  visit("wide_screen", wide_screen);
  visit("system_cursor", system_cursor);
  visit("performance_mode", performance_mode);
}

Settings::Settings(Engine& engine) : engine_(engine) {
  const auto is_well_typed = [](const json& object) {
    bool fits = true;
    Values().ForEach([&](const char* key, auto field) {
      // A missing key is fine and leaves the default. It must be tested first, as indexing a const
      // object needs the key to exist.
      fits = fits && (!object.contains(key) || Fits(object[key], field));
    });
    return fits;
  };
  file_ = std::make_unique<JsonFile>(engine.log(), engine.options().data_folder + "/settings.json",
                                     is_well_typed);
  json saved;
  was_damaged_ = file_->Read(saved) == JsonFile::Result::kDamaged;
  if (saved.is_object()) {
    values_.ForEach([&](const char* key, auto& field) { field = saved.value(key, field); });
  }

  // Loaded values go through the setters, which clamp them and hand them to the platform; a volume
  // of 1.7 in the file becomes 1.
  for (size_t kind = 0; kind < values_.volumes.size(); ++kind) {
    SetVolume(static_cast<SoundKind>(kind), values_.volumes[kind]);
  }
  SetGamma(values_.gamma);
  SetPerformanceMode(values_.performance_mode);
  Window& window = engine.platform().window;
  // A forced full screen wins over the file, and a refused switch is stored as off. Calling the
  // window directly sends no ScreenModeToggled during construction.
  values_.full_screen =
      window.WasFullScreenForced() || (values_.full_screen && window.SetFullScreen(true));
}

Settings::~Settings() = default;

void Settings::SetVolume(SoundKind kind, double to) {
  // NaN compares false with both bounds, so clamping would let it through; the old volume stays
  // instead.
  if (std::isnan(to)) return;
  values_.volumes[static_cast<size_t>(kind)] = std::clamp(to, 0.0, 1.0);
  engine_.platform().mixer.SetVolume(kind, volume(kind));
}

void Settings::SetGamma(double gamma) {
  if (std::isnan(gamma)) return;
  values_.gamma = std::clamp(gamma, kMinGamma, kMaxGamma);
  engine_.platform().window.SetGamma(values_.gamma);
}

void Settings::SetFullScreen(bool on) {
  const bool possible = engine_.platform().window.SetFullScreen(on);
  if (possible) values_.full_screen = on;
  engine_.screen().Update();
  // The message says whether the request worked, not which mode is on: leaving full screen
  // successfully also sends true. The screen is updated first, so receivers see the new width.
  engine_.bus().Send(ScreenModeToggled{.full_screen = possible});
}

void Settings::SetWideScreen(bool on) {
  // Turning it off is possible in any window; turning it on needs the shape. A refusal keeps the
  // stored choice.
  const bool possible = !on || engine_.screen().CanBeWide();
  if (possible) values_.wide_screen = on;
  engine_.screen().Update();
  engine_.bus().Send(ScreenModeToggled{.wide_screen = possible});
}

void Settings::SetSystemCursor(bool on) {
  values_.system_cursor = on;
  engine_.cursors().Refresh();
}

void Settings::SetPerformanceMode(bool on) {
  values_.performance_mode = on;
  engine_.platform().window.SetPerformanceMode(on);
}

bool Settings::Save() {
  json object;
  values_.ForEach([&](const char* key, auto field) { object[key] = field; });
  return file_->Write(object.dump(2) + "\n");
}

}  // namespace wh
