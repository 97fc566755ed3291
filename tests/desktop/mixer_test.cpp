#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <vector>

#include "desktop/mixers.h"
#include "support/temp_folder.h"

namespace wh {
namespace {

constexpr int kLevel = 4000;

std::string Bytes(auto value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }

// Ten seconds in which every sample is kLevel.
std::string SteadyWave() {
  constexpr int32_t kRate = 44100;
  std::string samples = Bytes(int16_t{kLevel});
  while (samples.size() < 10 * kRate * sizeof(int16_t)) samples += samples;
  const int32_t size = samples.size();
  return "RIFF" + Bytes(size + 36) + "WAVEfmt " + Bytes(16) + Bytes(int16_t{1}) +
         Bytes(int16_t{1}) + Bytes(kRate) + Bytes(kRate * 2) + Bytes(int16_t{2}) +
         Bytes(int16_t{16}) + "data" + Bytes(size) + samples;
}

// `seconds` of silence, as a player's own sound file might hold them: a few hundred kilobytes of
// Ogg Vorbis that decode to far more.
std::string SilentOgg(const TempFolder& folder, int seconds) {
  const std::string file = folder.PathOf("silence.ogg");
  SF_INFO info{.samplerate = 22050, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  EXPECT_TRUE(out);
  if (!out) return file;
  double quality = 0;
  sf_command(out, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  const std::vector<short> second(info.samplerate);
  for (int i = 0; i < seconds; ++i) sf_write_short(out, second.data(), info.samplerate);
  sf_close(out);
  return file;
}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The real mixer on SDL's pretend sound card, with an ear on what it puts out.
class MixerTest : public testing::Test {
 protected:
  MixerTest() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    mixer_ = OpenMixer();
    Mix_SetPostMix(
        [](void* level, Uint8* stream, int) {
          *static_cast<std::atomic<int>*>(level) = *reinterpret_cast<int16_t*>(stream);
        },
        &level_);
  }
  ~MixerTest() override { Mix_SetPostMix(nullptr, nullptr); }

  void Play(const std::string& id, SoundKind kind, bool loop = false, double fade_seconds = 0) {
    EXPECT_TRUE(mixer_->Play(id, file_, kind, loop, fade_seconds));
  }

  // Whether the output soon lies between these multiples of the sound's own level.
  bool Reaches(double low, double high) {
    level_ = -1;
    for (int waited = 0; waited < 3000; ++waited, SDL_Delay(1)) {
      const int level = level_;
      if (level >= low * kLevel && level <= high * kLevel) return true;
    }
    return false;
  }
  bool Reaches(double share) { return Reaches(share * 0.98, share * 1.02); }

  TempFolder folder_;
  const std::string file_ = folder_.Write("steady.wav", SteadyWave());
  std::atomic<int> level_ = 0;
  std::unique_ptr<Mixer> mixer_;
};

TEST_F(MixerTest, EachKindHasItsVolumeEvenWhenTheyShareAFile) {
  Play("theme", SoundKind::kMusic);
  Play("wind", SoundKind::kAmbience);
  mixer_->SetVolume(SoundKind::kMusic, 0.5);
  EXPECT_TRUE(Reaches(1.5));
  mixer_->Stop("wind", 0);
  EXPECT_TRUE(Reaches(0.5));
}

TEST_F(MixerTest, OnlyAnEffectOverlapsItself) {
  for (int time = 0; time < 2; ++time) {
    Play("click", SoundKind::kEffect);
    Play("line", SoundKind::kVoice);
    Play("hum", SoundKind::kEffect, /*loop=*/true);
  }
  EXPECT_TRUE(Reaches(4));
  mixer_->StopAll();
  EXPECT_TRUE(Reaches(0));
}

TEST_F(MixerTest, FadesBothWaysAndKeepsAVolumeSetMeanwhile) {
  Play("theme", SoundKind::kMusic, /*loop=*/true, 0.5);
  mixer_->SetVolume(SoundKind::kMusic, 0.5);
  EXPECT_TRUE(Reaches(0.01, 0.45));
  EXPECT_TRUE(Reaches(0.5));
  mixer_->Stop("theme", 0.5);
  EXPECT_TRUE(Reaches(0.01, 0.45));
  EXPECT_TRUE(Reaches(0));
}

TEST_F(MixerTest, ASoundStoppedAsItBeginsToFadeInIsGone) {
  Play("theme", SoundKind::kMusic, /*loop=*/true, 0.05);
  mixer_->Stop("theme", 0.05);
  SDL_Delay(150);
  EXPECT_TRUE(Reaches(0));
}

TEST_F(MixerTest, PausesWhatPlaysAndWhatStartsMeanwhile) {
  Play("theme", SoundKind::kMusic);
  mixer_->SetPaused(true);
  Play("wind", SoundKind::kAmbience);
  EXPECT_TRUE(Reaches(0));
  mixer_->SetPaused(false);
  EXPECT_TRUE(Reaches(2));
}

TEST_F(MixerTest, RefusesABrokenFile) {
  EXPECT_FALSE(mixer_->Play("a", folder_.Write("a.ogg", "noise"), SoundKind::kEffect, false, 0));
}

// Decoded whole, it would hold the game's thread and take gigabytes; as an effect or a voice it is
// refused as broken, and as music or ambience it streams.
TEST_F(MixerTest, ALongSoundStreamsAsMusicAndIsRefusedAsAnEffect) {
  const std::string ogg = SilentOgg(folder_, 600);
  const long before = PeakKilobytes();
  EXPECT_FALSE(mixer_->Play("click", ogg, SoundKind::kEffect, false, 0));
  EXPECT_FALSE(mixer_->Play("line", ogg, SoundKind::kVoice, false, 0));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(mixer_->Play("theme", ogg, SoundKind::kMusic, true, 0));
  EXPECT_TRUE(mixer_->Play("wind", ogg, SoundKind::kAmbience, false, 0));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
  Play("drone", SoundKind::kAmbience);
  EXPECT_TRUE(Reaches(1));
  // Ten minutes decoded would be a hundred megabytes.
  EXPECT_LT(PeakKilobytes() - before, 30 * 1024);
}

// A stream starts again at its end, or falls silent.
TEST_F(MixerTest, AStreamLoopsOrEnds) {
  std::string second = SteadyWave();
  const std::string wave = folder_.Write("short.wav", second.substr(0, 44 + 44100 / 5 * 2));
  // The header still claims ten seconds; the file holds a fifth of one.
  EXPECT_TRUE(mixer_->Play("theme", wave, SoundKind::kMusic, true, 0));
  SDL_Delay(600);
  EXPECT_TRUE(Reaches(1));
  mixer_->StopAll();
  EXPECT_TRUE(mixer_->Play("wind", wave, SoundKind::kAmbience, false, 0));
  EXPECT_TRUE(Reaches(1));
  SDL_Delay(400);
  EXPECT_TRUE(Reaches(0));
}

TEST(MixerWithoutCardTest, SaysSoAndGoesOn) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "absent", SDL_HINT_OVERRIDE);
  const std::unique_ptr<Mixer> mixer = OpenMixer();
  EXPECT_FALSE(mixer->HasDevice());
  EXPECT_TRUE(mixer->Play("a", "a.ogg", SoundKind::kEffect, false, 0));
}

}  // namespace
}  // namespace wh
