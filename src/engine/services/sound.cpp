/*
 * Resolves a sound path to a file, directly or through the rules read at construction, and passes
 * it to the mixer. Playing and stopping both use the requested path as the mixer's key, so callers
 * need not know which file was chosen.
 */
#include "engine/services/sound.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/base/unknown_names.h"
#include "engine/content/xml_file.h"
#include "engine/engine.h"

namespace wh {

Sound::Sound(Engine& engine) : engine_(engine), mixer_(engine.platform().mixer) {
  const auto table = LoadXmlAsset(engine.assets(), "assets/sounds", "sounds");
  if (!table) return;
  for (const XmlElement& rule : table->children) {
    rule.Expect("sound", {"match", "cue"});
    rules_.push_back({rule.Required("match"), rule.Text("cue")});
  }
}

void Sound::Play(std::string_view path, SoundKind kind, bool loop, double fade_seconds) {
  const auto file = FileFor(path);
  // The file is looked up before the device is checked, so unknown sounds are recorded even on a
  // machine without audio.
  if (!file || !HasDevice() || broken_files_.contains(*file)) return;
  if (!mixer_.Play(std::string(path), *file, kind, loop, fade_seconds)) {
    // Remembered so that a broken file is tried and logged once.
    broken_files_.insert(*file);
    engine_.log().Write("broken sound: {}", *file);
  }
}

void Sound::Stop(std::string_view path, double fade_seconds) {
  mixer_.Stop(std::string(path), fade_seconds);
}

void Sound::StopAll() { mixer_.StopAll(); }

void Sound::SetPaused(bool paused) {
  paused_ = paused;
  // If the game pauses and the engine suspends and resumes, the first flag still holds the mixer
  // paused.
  mixer_.SetPaused(paused_ || suspended_);
}

void Sound::SetSuspended(bool suspended) {
  suspended_ = suspended;
  mixer_.SetPaused(paused_ || suspended_);
}

bool Sound::HasDevice() const { return mixer_.HasDevice(); }

std::optional<std::string> Sound::FileFor(std::string_view path) const {
  if (path.empty()) return std::nullopt;
  const auto find = [this](std::string_view sound) {
    return engine_.assets().Find(sound, {".ogg", ".wav", ".mp3"});
  };
  if (auto file = find(path)) return file;

  // The first matching rule in file order decides, so narrow patterns must precede broad ones.
  const auto rule = std::ranges::find_if(
      rules_, [&](const Rule& candidate) { return MatchesGlob(candidate.match, path); });
  if (rule != rules_.end()) {
    // An empty cue means intended silence, so nothing is recorded as unknown.
    if (rule->cue.empty()) return std::nullopt;
    if (auto file = find(rule->cue)) return file;
  }
  engine_.unknown().Record("sound", rule == rules_.end() ? path : rule->cue);
  return std::nullopt;
}

}  // namespace wh
