#include "desktop/mixers.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "desktop/sdl.h"
#include "desktop/sound_stream.h"

namespace wh {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 48;
constexpr size_t kMostCachedBytes = 96 << 20;
// Longer sounds would take the game's thread too long to decode, and too much memory to hold.
constexpr double kMostDecodedSeconds = 60;

// Music and ambience are decoded as they play, however long they last.
bool IsStreamed(SoundKind kind) {
  return kind == SoundKind::kMusic || kind == SoundKind::kAmbience;
}

// Writes the stream's next samples over the silence that its channel plays.
void FillFromStream(int /*channel*/, void* samples, int bytes, void* stream) {
  static_cast<SoundStream*>(stream)->Fill(static_cast<Uint8*>(samples), bytes);
}

int Milliseconds(double seconds) { return std::lround(seconds * 1000); }

// The mixer marks a pause with the time, so one made in the very first millisecond would not hold.
void Pause(int channel) {
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  Mix_Pause(channel);
}

class SilentMixer : public Mixer {
 public:
  explicit SilentMixer(bool has_device) : has_device_(has_device) {}

  bool HasDevice() const override { return has_device_; }
  bool Play(const std::string&, const std::string&, SoundKind, bool, double) override {
    return true;
  }
  void Stop(const std::string&, double) override {}
  void StopAll() override {}
  void SetPaused(bool) override {}
  void SetVolume(SoundKind, double) override {}

 private:
  bool has_device_;
};

// Decoded sound files. Those played longest ago are dropped when there are too many.
class SampleCache {
 public:
  // Null when the file is broken.
  std::shared_ptr<Mix_Chunk> Get(const std::string& file) {
    auto found = entries_.find(file);
    if (found == entries_.end()) {
      const std::optional<double> seconds = SoundSeconds(file);
      if (!seconds || *seconds > kMostDecodedSeconds) return nullptr;
      // The mixer would leave a file of an unknown format open, so closing it is up to us.
      SDL_RWops* const source = SDL_RWFromFile(file.c_str(), "rb");
      if (!source) return nullptr;
      Owned<Mix_Chunk, Mix_FreeChunk> samples(Mix_LoadWAV_RW(source, /*freesrc=*/0));
      SDL_RWclose(source);
      if (!samples) return nullptr;
      bytes_ += samples->alen;
      while (bytes_ > kMostCachedBytes && !entries_.empty()) DropOldest();
      found = entries_.emplace(file, Entry{std::move(samples)}).first;
    }
    found->second.last_use = ++uses_;
    return found->second.samples;
  }

 private:
  struct Entry {
    std::shared_ptr<Mix_Chunk> samples;
    int64_t last_use = 0;
  };

  void DropOldest() {
    const auto oldest =
        std::ranges::min_element(entries_, {}, [](const auto& e) { return e.second.last_use; });
    bytes_ -= oldest->second.samples->alen;
    entries_.erase(oldest);
  }

  std::map<std::string, Entry> entries_;
  size_t bytes_ = 0;
  int64_t uses_ = 0;
};

// Music plays on channels like everything else, since several pieces may sound at once.
class CardMixer : public Mixer {
 public:
  CardMixer()
      : open_(audio_.started() &&
              Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
    if (!open_) return;
    Mix_AllocateChannels(kChannelCount);
    // The card may have taken another rate or number of channels, which streams must match.
    Uint16 format = 0;
    Mix_QuerySpec(&rate_, &format, &channels_);
  }
  ~CardMixer() override {
    if (open_) Mix_HaltChannel(-1);
    voices_ = {};
    cache_ = {};
    if (open_) Mix_CloseAudio();
  }

  bool HasDevice() const override { return open_; }
  bool Play(const std::string& id, const std::string& file, SoundKind kind, bool loop,
            double fade_seconds) override;
  void Stop(const std::string& id, double fade_seconds) override;
  void StopAll() override { Mix_HaltChannel(-1); }
  void SetPaused(bool paused) override;
  void SetVolume(SoundKind kind, double volume) override;

 private:
  // What a channel plays. Fades own the channel's volume, so the kind's volume goes on a chunk of
  // the voice's own that borrows the samples.
  struct Voice {
    std::string id;
    SoundKind kind = SoundKind::kEffect;
    bool loop = false;
    std::shared_ptr<Mix_Chunk> samples;
    std::unique_ptr<SoundStream> stream;  // for which `chunk` plays silence
    Owned<Mix_Chunk, Mix_FreeChunk> chunk;
  };

  // Those that play the sound and are not fading out.
  std::vector<int> ChannelsOf(const std::string& id) const;
  // Frees the channels of streams that have been heard to their end.
  void HaltEndedStreams();
  void ApplyVolume(const Voice& voice);

  Subsystem audio_{SDL_INIT_AUDIO};
  int rate_ = kSampleRate;
  int channels_ = kStereo;
  bool open_;
  bool paused_ = false;
  SampleCache cache_;
  const std::vector<Uint8> silence_ = std::vector<Uint8>(4096);
  std::array<Voice, kChannelCount> voices_;
  std::map<SoundKind, double> volumes_;
};

bool CardMixer::Play(const std::string& id, const std::string& file, SoundKind kind, bool loop,
                     double fade_seconds) {
  HaltEndedStreams();
  std::shared_ptr<Mix_Chunk> samples;
  std::unique_ptr<SoundStream> stream;
  if (IsStreamed(kind)) {
    stream = SoundStream::Open(file, rate_, channels_, loop);
    if (!stream) return false;
  } else {
    samples = cache_.Get(file);
    if (!samples) return false;
  }
  for (const int channel : ChannelsOf(id)) {
    if (loop && voices_[channel].loop) return true;
    if (kind != SoundKind::kEffect) Mix_HaltChannel(channel);
  }
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return true;

  // The channel is silent, so nothing reads the stream that it may still hold.
  Voice& voice = voices_[channel];
  voice.chunk.reset(stream ? Mix_QuickLoad_RAW(const_cast<Uint8*>(silence_.data()),
                                               static_cast<Uint32>(silence_.size()))
                           : Mix_QuickLoad_RAW(samples->abuf, samples->alen));
  voice.samples = std::move(samples);
  voice.stream = std::move(stream);
  voice.id = id;
  voice.kind = kind;
  voice.loop = loop;
  ApplyVolume(voice);
  if (voice.stream) Mix_RegisterEffect(channel, FillFromStream, nullptr, voice.stream.get());

  // A stream ends itself, or loops within.
  const int repeats = loop || voice.stream ? -1 : 0;
  Mix_Volume(channel, MIX_MAX_VOLUME);
  if (const int fade = Milliseconds(fade_seconds); fade > 0) {
    Mix_FadeInChannel(channel, voice.chunk.get(), repeats, fade);
  } else {
    Mix_PlayChannel(channel, voice.chunk.get(), repeats);
  }
  if (paused_) Pause(channel);
  return true;
}

void CardMixer::Stop(const std::string& id, double fade_seconds) {
  HaltEndedStreams();
  const int fade = Milliseconds(fade_seconds);
  for (const int channel : ChannelsOf(id)) {
    // A channel that has only just begun to fade in is silent, and refuses to fade out.
    if (fade <= 0 || Mix_FadeOutChannel(channel, fade) == 0) Mix_HaltChannel(channel);
  }
}

void CardMixer::SetPaused(bool paused) {
  paused_ = paused;
  paused ? Pause(-1) : Mix_Resume(-1);
}

void CardMixer::SetVolume(SoundKind kind, double volume) {
  volumes_[kind] = std::clamp(volume, 0.0, 1.0);
  for (const Voice& voice : voices_) ApplyVolume(voice);
}

std::vector<int> CardMixer::ChannelsOf(const std::string& id) const {
  std::vector<int> channels;
  for (int channel = 0; channel < kChannelCount; ++channel) {
    if (voices_[channel].id == id && Mix_Playing(channel) &&
        Mix_FadingChannel(channel) != MIX_FADING_OUT) {
      channels.push_back(channel);
    }
  }
  return channels;
}

void CardMixer::HaltEndedStreams() {
  for (int channel = 0; channel < kChannelCount; ++channel) {
    const Voice& voice = voices_[channel];
    if (voice.stream && voice.stream->ended() && Mix_Playing(channel)) Mix_HaltChannel(channel);
  }
}

void CardMixer::ApplyVolume(const Voice& voice) {
  const double volume = volumes_.try_emplace(voice.kind, 1).first->second;
  if (voice.chunk) Mix_VolumeChunk(voice.chunk.get(), std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<Mixer> OpenMixer() {
  auto mixer = std::make_unique<CardMixer>();
  if (mixer->HasDevice()) return mixer;
  return std::make_unique<SilentMixer>(/*has_device=*/false);
}

std::unique_ptr<Mixer> MakeHeadlessMixer() {
  return std::make_unique<SilentMixer>(/*has_device=*/true);
}

}  // namespace wh
