#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "desktop/mixers.h"
#include "desktop/sound_stream.h"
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

// `seconds` of a tone with noise over it, mono at 22050 Hz, so that resampling shows in every
// sample.
std::string RoughWave(double seconds) {
  constexpr int32_t kRate = 22050;
  std::string samples;
  for (int i = 0; i < seconds * kRate; ++i) {
    samples +=
        Bytes(static_cast<int16_t>(8000 * std::sin(i * 0.05) + (int64_t{i} * 7919 % 2000) - 1000));
  }
  const int32_t size = samples.size();
  return "RIFF" + Bytes(size + 36) + "WAVEfmt " + Bytes(16) + Bytes(int16_t{1}) +
         Bytes(int16_t{1}) + Bytes(kRate) + Bytes(kRate * 2) + Bytes(int16_t{2}) +
         Bytes(int16_t{16}) + "data" + Bytes(size) + samples;
}

// What the stream puts out in `bytes`, taken a piece at a time as the sound card takes it.
std::vector<Uint8> Heard(SoundStream& stream, size_t bytes, bool await_replay) {
  constexpr int kPiece = 4096;
  std::vector<Uint8> heard(bytes / kPiece * kPiece);
  for (size_t at = 0; at < heard.size(); at += kPiece) {
    stream.Fill(heard.data() + at, kPiece);
    // The first piece is most likely decoded as it plays, the rest are played again.
    for (int waited = 0; await_replay && !stream.replays() && waited < 5000; ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  return heard;
}

// A short sound is played from memory, a loop from its second round on, and sounds as it would
// have: the same bytes over four rounds, and to the end of one that does not loop, at the card's
// usual rate and at one that does not divide evenly.
TEST(SoundStreamTest, AShortSoundPlayedFromMemoryGivesTheSameSamples) {
  const TempFolder folder;
  const std::string file = folder.Write("rough.wav", RoughWave(1.3));
  for (const int rate : {44100, 48000}) {
    for (const bool loop : {true, false}) {
      SCOPED_TRACE(testing::Message() << rate << (loop ? " looping" : " once"));
      const size_t bytes = static_cast<size_t>(4 * 1.3 * rate) * 2 * sizeof(int16_t);
      const auto replayed = SoundStream::Open(file, rate, 2, loop);
      const auto decoded = SoundStream::Open(file, rate, 2, loop, /*replay=*/false);
      ASSERT_TRUE(replayed && decoded);
      const std::vector<Uint8> heard = Heard(*replayed, bytes, true);
      EXPECT_TRUE(replayed->replays());
      EXPECT_EQ(heard, Heard(*decoded, bytes, false));
      EXPECT_FALSE(decoded->replays());
      EXPECT_EQ(replayed->ended(), !loop);
      EXPECT_EQ(decoded->ended(), !loop);
    }
  }
}

// A longer one is decoded as it plays, however long it is heard.
TEST(SoundStreamTest, ALongSoundStreams) {
  const TempFolder folder;
  const std::string file =
      folder.Write("long.wav", RoughWave(SoundStream::kMostReplayedSeconds + 1));
  for (const bool loop : {true, false}) {
    const auto stream = SoundStream::Open(file, 44100, 2, loop);
    ASSERT_TRUE(stream);
    Heard(*stream, 44100 * 4, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(stream->replays());
  }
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
