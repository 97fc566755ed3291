#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "desktop/sdl.h"

using SNDFILE = struct sf_private_tag;

namespace wh {

// How long a sound file plays, read from its header without decoding it. None when it is broken.
std::optional<double> SoundSeconds(const std::string& file);

// A sound file decoded a little at a time, as it plays, into signed 16-bit samples at the mixer's
// rate: music and ambience may last for hours and still take almost no memory. It is read on the
// sound card's thread alone.
//
// A short sound is also converted on another thread, as it would be played: to its end, or for
// three rounds of a loop. From the second round on each gives the very same samples, so once those
// are ready the stream plays them from memory instead of decoding and resampling the file.
class SoundStream {
 public:
  // At most how long a round may last to be played again from memory.
  static constexpr double kMostReplayedSeconds = 40;

  // Null when the file is broken. `replay` lets a short loop be played again from memory.
  static std::unique_ptr<SoundStream> Open(const std::string& file, int rate, int channels,
                                           bool loop, bool replay = true);
  ~SoundStream();
  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;

  // Fills `out` with the next `bytes`, and with silence past the end of a sound that does not loop.
  void Fill(Uint8* out, int bytes);
  // The whole sound has been heard, and it does not loop.
  bool ended() const { return ended_; }
  // Whether it now plays its rounds from memory.
  bool replays() const { return rounds_ready_; }

 private:
  // What the stream puts out, to its end or in its first two rounds; from `second` on, the bytes
  // repeat, unless that is their end.
  struct Rounds {
    std::vector<Uint8> bytes;
    size_t second = 0;
  };

  SoundStream(SNDFILE* file, int channels, SDL_AudioStream* convert, bool loop);
  // Passes on the next piece of the file; false at its end.
  bool Decode();
  void Replay(Uint8* out, int bytes);
  // None where the sound or its rounds are too long, or where the third differs from the second.
  static std::optional<Rounds> ConvertRounds(const std::string& file, int rate, int channels,
                                             bool loop, const std::stop_token& stop);

  SNDFILE* file_;
  int channels_;
  SDL_AudioStream* convert_;
  bool loop_;
  bool flushed_ = false;
  std::vector<float> piece_;
  std::atomic<bool> ended_ = false;
  int64_t gotten_ = 0;           // bytes put out
  std::vector<int64_t> starts_;  // bytes put out, and waiting, each time that it started again
  std::unique_ptr<Rounds> rounds_;
  std::atomic<bool> rounds_ready_ = false;
  // Last, so that it stops before what it fills goes.
  std::jthread converting_;
};

}  // namespace wh
