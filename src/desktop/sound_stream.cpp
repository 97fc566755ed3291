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
                                               bool loop) {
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
  return std::unique_ptr<SoundStream>(new SoundStream(opened, info.channels, convert, loop));
}

SoundStream::SoundStream(SNDFILE* file, int channels, SDL_AudioStream* convert, bool loop)
    : file_(file), channels_(channels), convert_(convert), loop_(loop) {
  piece_.resize(static_cast<size_t>(kPieceFrames) * channels_);
}

SoundStream::~SoundStream() {
  SDL_FreeAudioStream(convert_);
  sf_close(file_);
}

bool SoundStream::Decode() {
  sf_count_t frames = sf_readf_float(file_, piece_.data(), kPieceFrames);
  // A loop starts again; one that gives nothing even from its start is over.
  if (frames <= 0 && loop_ && sf_seek(file_, 0, SEEK_SET) == 0) {
    frames = sf_readf_float(file_, piece_.data(), kPieceFrames);
  }
  if (frames <= 0) return false;
  const auto bytes = static_cast<int>(frames * channels_ * sizeof(float));
  return SDL_AudioStreamPut(convert_, piece_.data(), bytes) == 0;
}

void SoundStream::Fill(Uint8* out, int bytes) {
  while (!flushed_ && SDL_AudioStreamAvailable(convert_) < bytes) {
    if (!Decode()) {
      SDL_AudioStreamFlush(convert_);
      flushed_ = true;
    }
  }
  const int got = std::max(0, SDL_AudioStreamGet(convert_, out, bytes));
  std::memset(out + got, 0, static_cast<size_t>(bytes - got));
  if (flushed_ && SDL_AudioStreamAvailable(convert_) == 0) ended_ = true;
}

}  // namespace wh
