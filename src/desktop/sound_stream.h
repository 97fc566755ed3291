#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/sdl.h"

using SNDFILE = struct sf_private_tag;

namespace wh {

// How long a sound file plays, read from its header without decoding it. None when it is broken.
std::optional<double> SoundSeconds(const std::string& file);

// A sound file decoded a little at a time, as it plays, into signed 16-bit samples at the mixer's
// rate: music and ambience may last for hours and still take almost no memory. It is read on the
// sound card's thread alone.
class SoundStream {
 public:
  // Null when the file is broken.
  static std::unique_ptr<SoundStream> Open(const std::string& file, int rate, int channels,
                                           bool loop);
  ~SoundStream();
  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;

  // Fills `out` with the next `bytes`, and with silence past the end of a sound that does not loop.
  void Fill(Uint8* out, int bytes);
  // The whole sound has been heard, and it does not loop.
  bool ended() const { return ended_; }

 private:
  SoundStream(SNDFILE* file, int channels, SDL_AudioStream* convert, bool loop);
  // Passes on the next piece of the file; false at its end.
  bool Decode();

  SNDFILE* file_;
  int channels_;
  SDL_AudioStream* convert_;
  bool loop_;
  bool flushed_ = false;
  std::vector<float> piece_;
  std::atomic<bool> ended_ = false;
};

}  // namespace wh
