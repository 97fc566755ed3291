#include "cheater/switches.h"

#include <fmt/ranges.h>

#include "engine/platform/platform.h"
#include "game/interface/screens/video_dialog.h"

namespace wh::cheater {
namespace {

constexpr char kFpsTimer[] = "tmr_cheater_fps";
constexpr char kAudioPanel[] = "cheater_sfxmus_list";
constexpr double kFpsPeriod = 0.2;
constexpr double kVolume = 0.7;
constexpr size_t kEffectsListed = 8;
// Half the height of a button.
constexpr double kNormalHeight = 10;
constexpr double kTallHeight = 30;

std::string_view FileName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

void Switches::Init() {
  Bind("SoundOnOff", [this] { SoundOnOff(); });
  Bind("SkipVideo", [this] { SkipVideo(); });
  Bind("ChangeMode", [this] { ChangeMode(); });
  Bind("AudioShow", [this] { AudioShow(!Obj(kAudioPanel).visible()); });
  HeightChange();
}

void Switches::ToggleFPS() const { ShowFPS(!Obj(kFpsTimer).playing()); }

void Switches::ShowFPS(bool on) const {
  Obj("txt_cheater_current_fps").SetLiteral(Name("fps: {:.1f}", engine().frames_per_second()));
  Obj(kFpsTimer).StartTimer(kFpsPeriod, [this] { ShowFPS(true); }).SetPlaying(on);
}

// Past the settings, so that the player's own volumes are never saved over.
void Switches::SoundOnOff() {
  is_sound_on_ = !is_sound_on_;
  using enum SoundKind;
  for (const SoundKind kind : {kEffect, kAmbience, kMusic, kVoice}) {
    engine().platform().mixer.SetVolume(kind, is_sound_on_ ? kVolume : 0);
  }
}

void Switches::SkipVideo() const {
  if (auto* dialog = level_.Find<VideoDialog>()) dialog->SkipClick();
}

void Switches::ChangeMode() {
  is_ipad_ = !is_ipad_;
  HeightChange();
}

void Switches::HeightChange() const {
  const double height = is_ipad_ ? kTallHeight : kNormalHeight;
  const auto stretch = [&](std::string_view button) {
    const Object sprite = Obj("spr_cheater_{}", button);
    return sprite.SetScale({sprite.scale().x, height});
  };
  for (const char* list : {"room", "progress", "execute"}) {
    stretch(Name("{}_back", list));
    Obj("cheater_{}_back", list).SetY(height);
    Obj("cheater_{}_list", list).SetY(height + kNormalHeight);
  }
  for (const char* button : {"progress_check", "console_clear", "console_keyboard"}) {
    stretch(button);
    Obj("cheater_{}", button).SetY(-height - kNormalHeight);
  }
  stretch("but").SetY(height);
  Obj("cheater_buttons").SetY(height - kNormalHeight);
}

void Switches::AudioShow(bool shown) const {
  Obj(kAudioPanel).SetActive(shown).SetVisible(shown).SetAlpha(shown ? 1 : 0);
}

void Switches::UpdateEffect(std::string_view path) {
  effects_.emplace_front(FileName(path));
  if (effects_.size() > kEffectsListed) effects_.pop_back();
  Obj("txt_cheater_sfx").SetLiteral(Name("{}", fmt::join(effects_, "\n")));
}

void Switches::UpdateMusic(std::string_view path) const {
  Obj("txt_cheater_mus").SetLiteral(Name("music: {}", FileName(path)));
}

}  // namespace wh::cheater
