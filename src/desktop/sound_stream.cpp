/*
 * Decodes a sound file piece by piece through an SDL converter, and hands out the converted bytes
 * on request. For a short sound, Open also starts a thread that runs a second stream over the same
 * file and stores its output. Once rounds_ready_ is set, Fill copies from that store instead of
 * decoding. Both ways count their place in gotten_, so the change can come between two calls
 * without a jump.
 */
#include "desktop/sound_stream.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace wh {
namespace {

constexpr sf_count_t kPieceFrames = 4096;

// Opened for reading, with what it holds in `info`; null when it cannot be read.
SNDFILE* OpenFile(const std::string& file, SF_INFO& info) {
  info = {};
  SNDFILE* opened = sf_open(file.c_str(), SFM_READ, &info);
  // SoundSeconds divides by the sample rate, and piece_ is sized by the channels, so neither may
  // be zero.
  if (opened && (info.samplerate <= 0 || info.channels <= 0 || info.frames < 0)) {
    sf_close(opened);
    return nullptr;
  }
  return opened;
}

}  // namespace

std::optional<double> SoundSeconds(const std::string& file) {
  SF_INFO info;
  SNDFILE* opened = OpenFile(file, info);
  if (!opened) return std::nullopt;
  sf_close(opened);
  return static_cast<double>(info.frames) / info.samplerate;
}

std::unique_ptr<SoundStream> SoundStream::Open(const std::string& file, int rate, int channels,
                                               bool loop, bool replay) {
  SF_INFO info;
  SNDFILE* opened = OpenFile(file, info);
  if (!opened) return nullptr;
  SDL_AudioStream* convert =
      SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(info.channels), info.samplerate,
                         AUDIO_S16SYS, static_cast<Uint8>(channels), rate);
  if (!convert) {
    sf_close(opened);
    return nullptr;
  }
  std::unique_ptr<SoundStream> stream(new SoundStream(opened, info.channels, convert, loop));
  // The header may lie about the length, so the rounds themselves are measured as they come.
  if (replay && info.frames <= kMostReplayedSeconds * info.samplerate) {
    SoundStream& filled = *stream;
    // The stream lives on the heap, so the reference holds when the unique_ptr is moved. The
    // thread writes only rounds_ and then the flag, whose release pairs with the acquire in Fill.
    stream->converting_ = std::jthread([&filled, file, rate, channels, loop](std::stop_token stop) {
      std::optional<Rounds> rounds = ConvertRounds(file, rate, channels, loop, stop);
      if (!rounds) return;
      filled.rounds_ = std::make_unique<Rounds>(std::move(*rounds));
      filled.rounds_ready_.store(true, std::memory_order_release);
    });
  }
  return stream;
}

std::optional<SoundStream::Rounds> SoundStream::ConvertRounds(const std::string& file, int rate,
                                                              int channels, bool loop,
                                                              const std::stop_token& stop) {
  constexpr int kChunk = 1 << 16;
  // At 48000 Hz with two channels this is 40 * 48000 * 2 * 2 = 7,680,000 bytes.
  const auto most_bytes =
      static_cast<int64_t>(kMostReplayedSeconds * rate) * channels * int64_t{sizeof(int16_t)};
  // Opened without replay, or each stream would start a thread for yet another one.
  const std::unique_ptr<SoundStream> stream = Open(file, rate, channels, loop, false);
  if (!stream) return std::nullopt;
  const std::vector<int64_t>& starts = stream->starts_;
  // starts[0] is where the second round begins, so starts[2] is where the third ends.
  const auto has_three_rounds = [&] { return starts.size() >= 3 && stream->gotten_ >= starts[2]; };
  std::vector<Uint8> bytes;
  while (!has_three_rounds()) {
    if (stop.stop_requested() || stream->gotten_ > 3 * most_bytes) return std::nullopt;
    if (stream->ended()) {
      if (loop || stream->gotten_ > most_bytes) return std::nullopt;
      bytes.resize(stream->gotten_);
      bytes.shrink_to_fit();
      return Rounds{std::move(bytes), static_cast<size_t>(stream->gotten_)};
    }
    const size_t from = bytes.size();
    bytes.resize(from + kChunk);
    stream->Fill(bytes.data() + from, kChunk);
  }
  // A round above zero also keeps the remainder in Replay from dividing by zero.
  const int64_t round = starts[1] - starts[0];
  if (round <= 0 || starts[2] - starts[1] != round ||
      std::memcmp(bytes.data() + starts[0], bytes.data() + starts[1], round) != 0) {
    return std::nullopt;
  }
  bytes.resize(starts[1]);
  bytes.shrink_to_fit();
  return Rounds{std::move(bytes), static_cast<size_t>(starts[0])};
}

SoundStream::SoundStream(SNDFILE* file, int channels, SDL_AudioStream* convert, bool loop)
    : file_(file), channels_(channels), convert_(convert), loop_(loop) {
  piece_.resize(static_cast<size_t>(kPieceFrames) * channels_);
}

SoundStream::~SoundStream() {
  SDL_FreeAudioStream(convert_);
  sf_close(file_);
}

// Also false when the converter refuses the samples, which ends the sound as the file's end does.
bool SoundStream::Decode() {
  sf_count_t frames = sf_readf_float(file_, piece_.data(), kPieceFrames);
  // A loop starts again; one that gives nothing even from its start is over.
  if (frames <= 0 && loop_ && sf_seek(file_, 0, SEEK_SET) == 0) {
    // Bytes still waiting in the converter belong to the round before, so the new one begins after
    // them.
    starts_.push_back(gotten_ + SDL_AudioStreamAvailable(convert_));
    frames = sf_readf_float(file_, piece_.data(), kPieceFrames);
  }
  if (frames <= 0) return false;
  const auto bytes = static_cast<int>(frames * channels_ * sizeof(float));
  return SDL_AudioStreamPut(convert_, piece_.data(), bytes) == 0;
}

void SoundStream::Fill(Uint8* out, int bytes) {
  if (rounds_ready_.load(std::memory_order_acquire)) return Replay(out, bytes);
  while (!flushed_ && SDL_AudioStreamAvailable(convert_) < bytes) {
    if (!Decode()) {
      // Brings out the samples that the converter holds back for resampling; without it the
      // sound's tail would be lost.
      SDL_AudioStreamFlush(convert_);
      flushed_ = true;
    }
  }
  // SDL gives -1 on failure, which counts as no bytes, so the whole request becomes silence.
  const int got = std::max(0, SDL_AudioStreamGet(convert_, out, bytes));
  gotten_ += got;
  std::memset(out + got, 0, static_cast<size_t>(bytes - got));
  if (flushed_ && SDL_AudioStreamAvailable(convert_) == 0) ended_ = true;
}

void SoundStream::Replay(Uint8* out, int bytes) {
  const std::vector<Uint8>& all = rounds_->bytes;
  const auto size = static_cast<int64_t>(all.size());
  const auto second = static_cast<int64_t>(rounds_->second);
  for (int done = 0; done < bytes;) {
    if (gotten_ >= size && second == size) {
      std::memset(out + done, 0, static_cast<size_t>(bytes - done));
      ended_ = true;
      return;
    }
    // With 300 bytes and the second round at 100, place 350 reads from 100 + 250 % 200 = 150.
    const int64_t at = gotten_ < size ? gotten_ : second + (gotten_ - second) % (size - second);
    const auto taken = static_cast<int>(std::min<int64_t>(bytes - done, size - at));
    std::memcpy(out + done, all.data() + at, static_cast<size_t>(taken));
    done += taken;
    gotten_ += taken;
  }
}

}  // namespace wh
