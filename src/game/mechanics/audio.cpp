/*
 * Routes each sound by its channel to the engine's sound service and remembers the paths that must
 * be stopped later. Ambience is kept in a set, music as the current track and the one underneath
 * it. Ordinary music goes through StartMusic, which arms a timer to bring the background music
 * back; video music does not. Init must run before any music, since it creates that timer.
 */
#include "game/mechanics/audio.h"

#include <numeric>

#include "engine/base/random.h"
#include "engine/services/sound.h"
#include "game/core/hooks.h"

namespace wh {
namespace {

constexpr char kMusicTimer[] = "tmr_common_music_back";
constexpr int kSoundtracks = 8;
constexpr double kSoundtrackTime = 150;
constexpr double kEffectFade = 0.1;
constexpr double kSlowFade = 2;

std::string CommonSound(std::string_view name) {
  return Name("assets/levels/common/audio/{}", name);
}

}  // namespace

void Audio::Init() {
  level_.scene.Create(Kind::kTimer, kMusicTimer).AttachTo(kCommonTimers);
  Bind("PlaySound", [this](const std::string& path) { PlayAudio(Channel::kSnd, path); });
}

void Audio::PlayAudio(Channel channel, std::string_view path, AudioOptions options) {
  Sound& sound = engine().sound();
  switch (channel) {
    case Channel::kSnd:
      sound.Play(path, SoundKind::kEffect, false, kEffectFade);
      if (auto* cheater = level_.Find<CheaterHooks>()) cheater->UpdateEffect(path);
      break;
    case Channel::kEnv:
      // The insert fails for a path already in the set, so asking again neither restarts nor
      // doubles the loop.
      if (env_.emplace(path).second) sound.Play(path, SoundKind::kAmbience, true, kSlowFade);
      break;
    case Channel::kMus: PlayMusic(path, options); break;
    case Channel::kVidMus: PlayVideoMusic(path, options.dont_stop_mus); break;
    case Channel::kVoc:
      voc_ = path;
      sound.Play(path, SoundKind::kVoice);
      break;
  }
}

void Audio::PlayCommon(std::string_view name) { PlayAudio(Channel::kSnd, CommonSound(name)); }

void Audio::StopVoice(double fade_seconds) {
  // voc_ keeps its path after the stop, so voc() still names the last line.
  if (!voc_.empty()) engine().sound().Stop(voc_, fade_seconds);
}

void Audio::StopAllEnv(std::string_view keep) {
  // A stopped path leaves the set and can be started again later; the kept one plays on without a
  // break.
  std::erase_if(env_, [&](const std::string& path) {
    if (path == keep) return false;
    engine().sound().Stop(path, kSlowFade);
    return true;
  });
}

void Audio::StopAllMus(bool no_timer, bool dont_stop_additional) {
  StopMusic(mus_);
  if (!dont_stop_additional) StopMusic(additional_mus_);
  if (auto* cheater = level_.Find<CheaterHooks>()) cheater->UpdateMusic({});
  // With no_timer the countdown runs on, and the background music returns when it ends.
  if (!no_timer) Obj(kMusicTimer).Stop();
}

void Audio::PlayBackgroundMusic(bool dont_stop_additional) {
  StopAllMus(false, dont_stop_additional);
  // An empty pool is refilled with 1 to 8 and each pick is taken out, so eight calls go through
  // all the soundtracks.
  if (availible_.empty()) {
    availible_.resize(kSoundtracks);
    std::iota(availible_.begin(), availible_.end(), 1);
  }
  const int number = engine().random().Pick(availible_);
  std::erase(availible_, number);
  StartMusic(CommonSound(Name("aud_mus_env_{}_mus", number)), {});
}

void Audio::PlayMusic(std::string_view path, const AudioOptions& options) {
  if (options.dont_stop_mus) {
    // The old track still plays, so its path moves here for a later StopAllMus to find once mus_
    // is overwritten.
    additional_mus_ = mus_;
  } else {
    StopAllMus();
  }
  StartMusic(path, options);
}

void Audio::PlayVideoMusic(std::string_view path, bool dont_stop_mus) {
  if (!dont_stop_mus) {
    StopAllMus();
  } else if (additional_mus_.empty()) {
    additional_mus_ = mus_;
  }
  mus_ = path;
  // Played as an effect and without StartMusic, so this track starts no countdown.
  engine().sound().Play(path, SoundKind::kEffect);
}

void Audio::StartMusic(std::string_view path, const AudioOptions& options) {
  mus_ = path;
  if (options.need_loop) {
    // A countdown left over from an earlier track would cut the loop off.
    Obj(kMusicTimer).Stop();
  } else {
    Obj(kMusicTimer).StartTimer(options.mus_time.value_or(kSoundtrackTime), [this] {
      PlayBackgroundMusic();
    });
  }
  engine().sound().Play(path, SoundKind::kMusic, options.need_loop, kSlowFade);
  if (auto* cheater = level_.Find<CheaterHooks>()) cheater->UpdateMusic(path);
}

void Audio::StopMusic(std::string& path) {
  if (!path.empty()) engine().sound().Stop(path, kSlowFade);
  path.clear();
}

}  // namespace wh
