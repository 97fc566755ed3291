// Writes the built-in cues, ambiences and music as WAV files into the folder given.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <numbers>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace wh {
namespace {

constexpr int kRate = 22050;
constexpr double kPi = std::numbers::pi;
// Marks a silent half-beat in a melody, so MIDI note 0 itself cannot be played there.
constexpr int kRest = 0;

// Rounds down to whole samples: 0.113 seconds are 2491.65 samples and give 2491.
size_t Samples(double seconds) { return static_cast<size_t>(seconds * kRate); }

// The frequency of a MIDI note.
double Pitch(int note) { return 440 * std::exp2((note - 69) / 12.0); }

// Rises from 0 to 1 and falls back as `progress` goes from 0 to 1.
double Arch(double progress) { return std::pow(std::sin(kPi * progress), 2); }

struct Overtone {
  double ratio;
  double gain;
  double decay;  // seconds to fall to about a third
};
using Timbre = std::array<Overtone, 3>;

// Each entry holds ratio, gain and decay, and the first is the note itself. In all five timbres
// the higher overtones are quieter and die sooner. Ratios that are not whole numbers, such as 5.4,
// give the inharmonic ring of a struck bar or bell.
constexpr Timbre kMusicBox{{{1, 1, 0.6}, {2, 0.2, 0.3}, {5.4, 0.06, 0.06}}};
constexpr Timbre kHarp{{{1, 1, 0.7}, {2, 0.4, 0.3}, {3, 0.15, 0.15}}};
constexpr Timbre kGlass{{{1, 1, 0.22}, {2.76, 0.15, 0.1}, {4, 0.05, 0.05}}};
constexpr Timbre kWood{{{1, 1, 0.022}, {2.3, 0.5, 0.012}, {3.9, 0.3, 0.006}}};
constexpr Timbre kFelt{{{1, 1, 0.09}, {2, 0.4, 0.05}, {3, 0.15, 0.03}}};

// One mono sound being mixed. In a loop, whatever rings past the end comes round to the start, so
// there is no seam.
class Track {
 public:
  // Decides two things: whether Add drops or wraps what lies past the end, and whether Master
  // fades the ending out.
  enum class Form { kOnce, kLoop };

  explicit Track(double seconds, Form form = Form::kOnce)
      : samples_(Samples(seconds)), form_(form) {}

  Track& Strike(const Timbre& timbre, double at, int note, double gain = 1) {
    // Ramps the volume up over two milliseconds, as a sudden start would be heard as a click.
    constexpr double kAttack = 0.002;
    // After six decay times a tone is down to e^-6, about 0.0025 of its gain, so cutting it off
    // there is not heard.
    constexpr double kDecaysUntilSilent = 6;
    for (const Overtone& overtone : timbre) {
      const double speed = 2 * kPi * Pitch(note) * overtone.ratio;
      // At half the sample rate, 11025 Hz, and above, a tone would fold back as a wrong lower one.
      // For kMusicBox, the 5.4 overtone drops out from note 96 on: 2093 Hz * 5.4 is about 11302
      // Hz.
      if (speed >= kPi * kRate) continue;  // too high for the sample rate
      Mix(at, overtone.decay * kDecaysUntilSilent, [&](double time, double) {
        return gain * overtone.gain * std::min(time / kAttack, 1.0) *
               std::exp(-time / overtone.decay) * std::sin(speed * time);
      });
    }
    return *this;
  }

  // Starts the notes `step` seconds apart and lets each ring on over the next ones.
  Track& Run(const Timbre& timbre, double at, double step, std::initializer_list<int> notes) {
    for (int note : notes) {
      Strike(timbre, at, note);
      at += step;
    }
    return *this;
  }

  // A soft tone that swells and dies; its two voices beat slowly against each other.
  Track& Pad(double at, double seconds, int note, double gain) {
    // The beat is the difference of the two frequencies: for note 57, 220 Hz against 220.88 Hz, a
    // little under one swell a second.
    constexpr double kDetune = 1.004;
    const double speed = 2 * kPi * Pitch(note);
    Mix(at, seconds, [&](double time, double progress) {
      return gain * Arch(progress) *
             (std::sin(speed * time) + 0.5 * std::sin(speed * kDetune * time) +
              0.2 * std::sin(2 * speed * time));
    });
    return *this;
  }

  // A swell of noise whose band glides from one frequency to another.
  Track& Breath(double at, double seconds, double from_hz, double to_hz, double gain = 1) {
    constexpr double kDamping = 0.6;
    // The filter's memory from one sample to the next. It works only because Mix calls the wave
    // once for each sample, in order of time.
    double low = 0;
    double band = 0;
    double smooth = 0;
    Mix(at, seconds, [&](double, double progress) {
      // The filter's step for the band's present frequency: about 0.094 at 330 Hz and 0.83 at 3000
      // Hz.
      const double tuning = 2 * std::sin(kPi * std::lerp(from_hz, to_hz, progress) / kRate);
      // Scales the generator's whole numbers to between -1 and 1. Each track's generator starts
      // from the default seed, so every run makes the same noise.
      const double white = 2.0 * noise_() / std::minstd_rand::max() - 1;
      // A state-variable filter: `band` keeps what lies round the tuned frequency, and less
      // damping would make it narrower and more whistling. `smooth` then takes off some of the
      // remaining hiss.
      low += tuning * band;
      band += tuning * (white - low - kDamping * band);
      smooth += tuning * (band - smooth);
      return gain * Arch(progress) * smooth;
    });
    return *this;
  }

  Track& Echo() {
    // The copy makes each delay repeat the dry sound alone; reading from samples_ would echo the
    // echoes as well. Whatever is added after this call has no echo, so it comes last in a chain.
    const std::vector<double> dry = samples_;
    double gain = 0.3;
    // The gains run 0.3, 0.21, 0.147, 0.103 and 0.072. The delays are not multiples of one
    // another, which keeps the repeats from falling into a rhythm.
    for (double delay : {0.113, 0.229, 0.373, 0.541, 0.757}) {
      for (size_t i = 0; i < dry.size(); ++i) Add(Samples(delay) + i, gain * dry[i]);
      gain *= 0.7;
    }
    return *this;
  }

  // 16-bit samples whose loudest is `peak` of full scale.
  std::vector<int16_t> Master(double peak) const {
    // Dividing by the loudest sample means that gains within a track count only against each
    // other, and `peak` alone sets the level. The track must hold some sound, or there is nothing
    // to divide by.
    double loudest = 0;
    for (double sample : samples_) loudest = std::max(loudest, std::abs(sample));
    // A single sound fades in a straight line over its last fifth: of 100 samples, number 80 is
    // still at full, 90 at half and 99 at 0.05. With 1 for a loop the factor stays 1 throughout,
    // so the end still meets the start.
    const double fade_samples = form_ == Form::kLoop ? 1 : samples_.size() / 5.0;
    std::vector<int16_t> result(samples_.size());
    for (size_t i = 0; i < result.size(); ++i) {
      const double fade = std::min((result.size() - i) / fade_samples, 1.0);
      result[i] = static_cast<int16_t>(samples_[i] / loudest * peak * fade * INT16_MAX);
    }
    return result;
  }

 private:
  // Adds a wave to what is there already, starting at `at`. The wave gets the seconds since its
  // own start, and its progress from 0 to just under 1.
  template <typename Wave>
  void Mix(double at, double seconds, Wave wave) {
    const size_t count = Samples(seconds);
    for (size_t i = 0; i < count; ++i) {
      const double position = static_cast<double>(i);
      Add(Samples(at) + i, wave(position / kRate, position / count));
    }
  }

  void Add(size_t index, double value) {
    // In a loop of 100 samples, index 130 lands on 30; in a single sound it is dropped.
    if (form_ == Form::kLoop || index < samples_.size()) samples_[index % samples_.size()] += value;
  }

  std::vector<double> samples_;
  Form form_;
  std::minstd_rand noise_;
};

// A bar in waltz time: a broken chord under six half-beats of melody.
struct Bar {
  // MIDI notes, one on each of the three beats.
  std::array<int, 3> chord;
  // One entry for each half-beat, with kRest where no new note starts; the note before rings on.
  std::array<int, 6> melody;
};

// Each chord has its root first, then the fifth or the octave above it, and the third on top.
constexpr std::array<int, 3> kAMinor{45, 52, 60};
constexpr std::array<int, 3> kBFlatMajor{46, 53, 62};
constexpr std::array<int, 3> kCMajor{48, 55, 64};
constexpr std::array<int, 3> kDMinor{50, 57, 65};
constexpr std::array<int, 3> kEMajor{40, 52, 56};
constexpr std::array<int, 3> kEMinor{40, 52, 55};
constexpr std::array<int, 3> kFMajor{41, 53, 57};
constexpr std::array<int, 3> kGMajor{43, 50, 59};
constexpr std::array<int, 3> kGMinor{43, 50, 58};

// Sixteen bars, which at a beat of 0.62 seconds make a loop of about 29.8 seconds.
constexpr Bar kTheme[] = {
    {kAMinor, {76, 0, 0, 81, 83, 0}}, {kAMinor, {84, 0, 83, 0, 81, 0}},
    {kFMajor, {77, 0, 0, 81, 84, 0}}, {kEMajor, {83, 0, 0, 0, 0, 0}},
    {kDMinor, {74, 0, 0, 77, 81, 0}}, {kAMinor, {84, 0, 81, 0, 76, 0}},
    {kEMajor, {74, 0, 76, 0, 80, 0}}, {kAMinor, {81, 0, 0, 0, 0, 0}},
    {kFMajor, {84, 0, 0, 86, 88, 0}}, {kGMajor, {86, 0, 83, 0, 79, 0}},
    {kCMajor, {88, 0, 0, 86, 84, 0}}, {kEMajor, {83, 0, 0, 0, 80, 0}},
    {kDMinor, {77, 0, 81, 0, 86, 0}}, {kAMinor, {84, 0, 0, 83, 81, 0}},
    {kEMajor, {83, 0, 76, 0, 80, 0}}, {kAMinor, {81, 0, 0, 0, 0, 0}},
};

constexpr Bar kWandering[] = {
    {kAMinor, {0, 0, 69, 0, 72, 0}},  {kEMinor, {71, 0, 0, 0, 0, 0}},
    {kFMajor, {0, 0, 69, 72, 76, 0}}, {kCMajor, {74, 0, 0, 72, 0, 0}},
    {kDMinor, {0, 0, 77, 0, 76, 74}}, {kAMinor, {76, 0, 0, 0, 0, 0}},
    {kFMajor, {0, 0, 72, 0, 69, 0}},  {kEMinor, {71, 0, 0, 0, 0, 0}},
    {kAMinor, {0, 0, 0, 0, 76, 0}},   {kGMajor, {74, 0, 0, 0, 71, 0}},
    {kFMajor, {69, 0, 0, 0, 0, 0}},   {kEMajor, {0, 0, 68, 0, 0, 0}},
};

// The melody leans on notes that clash with the chord, such as 75, a semitone above the root's
// octave in D minor, and 76, a tritone from B flat.
constexpr Bar kUnease[] = {
    {kDMinor, {74, 0, 0, 0, 75, 0}},     {kDMinor, {74, 0, 0, 69, 0, 0}},
    {kBFlatMajor, {70, 0, 0, 0, 76, 0}}, {kBFlatMajor, {77, 0, 0, 0, 0, 0}},
    {kGMinor, {79, 0, 0, 0, 81, 82}},    {kDMinor, {81, 0, 0, 80, 0, 0}},
    {kGMinor, {75, 0, 0, 74, 0, 0}},     {kGMinor, {73, 0, 0, 0, 0, 0}},
};

Track Music(std::span<const Bar> bars, double beat, const Timbre& lead) {
  const double bar_seconds = 3 * beat;
  Track track(bars.size() * bar_seconds, Track::Form::kLoop);
  double at = 0;
  for (const Bar& bar : bars) {
    for (size_t i = 0; i < bar.chord.size(); ++i) {
      track.Strike(kHarp, at + i * beat, bar.chord[i], 0.45);
      // Held an octave above the harp for a bar and a half, so that each chord melts into the next
      // and the last one into the first bar of the loop.
      track.Pad(at, 1.5 * bar_seconds, bar.chord[i] + 12, 0.07);
    }
    for (size_t i = 0; i < bar.melody.size(); ++i) {
      if (bar.melody[i] != kRest) track.Strike(lead, at + i * beat / 2, bar.melody[i], 0.7);
    }
    at += bar_seconds;
  }
  return track.Echo();
}

// Overlapping gusts round `hz`.
Track Wind(double hz) {
  constexpr double kGustGap = 3;
  constexpr std::array kGusts{1.0, 1.5, 0.8, 1.2, 1.9, 0.9};
  Track track(kGusts.size() * kGustGap, Track::Form::kLoop);
  for (size_t i = 0; i < kGusts.size(); ++i) {
    // Each gust glides to where the next begins, and the last to the first: at 330 Hz the first
    // goes from 330 to 495.
    const double next = kGusts[(i + 1) % kGusts.size()];
    // A gust lasts 7.5 seconds and a new one starts every 3, so they overlap without a gap. The
    // same factor sets both pitch and strength: higher gusts are louder.
    track.Breath(i * kGustGap, 2.5 * kGustGap, hz * kGusts[i], hz * next, kGusts[i]);
  }
  return track;
}

Track Drone() {
  Track track = Wind(140);
  double at = 0;
  // Four notes of 4.5 seconds fill the 18 seconds of Wind exactly, so a change to either length
  // has to keep them equal. The pads last 9 seconds and overlap by half, where their two sin²
  // swells add up to 1 and hold the low note 38 steady.
  for (int note : {45, 44, 51, 46}) {
    track.Pad(at, 9, 38, 0.08).Pad(at, 9, note, 0.06).Pad(at + 2, 6, note + 24, 0.012);
    at += 4.5;
  }
  return track;
}

// The name becomes the file's name, and `peak` is the loudness that Master gives the track.
struct Cue {
  std::string name;
  double peak;
  Track track;
};

std::vector<Cue> Cues() {
  return {
      {"click", 0.3, Track(0.12).Strike(kWood, 0, 76)},
      {"hover", 0.08, Track(0.08).Strike(kWood, 0, 86)},
      {"place", 0.35, Track(0.4).Strike(kWood, 0, 60).Strike(kFelt, 0.06, 55)},
      {"take", 0.35, Track(0.9).Run(kGlass, 0, 0.07, {81, 88}).Echo()},
      {"wrong", 0.35, Track(0.6).Run(kFelt, 0, 0.14, {55, 52})},
      {"mechanism", 0.4,
       Track(0.9).Run(kWood, 0, 0.07, {72, 67, 73, 68, 74, 69}).Strike(kFelt, 0.47, 48, 1.4)},
      {"slide", 0.22, Track(0.5).Breath(0, 0.38, 300, 600, 3).Strike(kWood, 0.33, 57, 0.5)},
      {"paper", 0.16,
       Track(0.4)
           .Breath(0, 0.12, 2000, 3000)
           .Breath(0.09, 0.1, 3000, 2400, 0.6)
           .Breath(0.17, 0.2, 2800, 1500)},
      {"whoosh", 0.22, Track(0.9).Breath(0, 0.6, 250, 1300).Echo()},
      {"chime", 0.3, Track(1.6).Run(kMusicBox, 0, 0.1, {76, 83}).Echo()},
      {"hint", 0.3, Track(1.6).Run(kGlass, 0, 0.06, {81, 84, 88, 91, 93, 96}).Echo()},
      {"win", 0.42,
       Track(2.8).Run(kMusicBox, 0, 0.12, {69, 73, 76, 81, 85, 88}).Pad(0, 2.4, 57, 0.4).Echo()},
      {"dread", 0.35,
       Track(3).Strike(kHarp, 0, 38, 2).Pad(0, 2.6, 50, 0.4).Pad(0.2, 2.4, 56, 0.3).Echo()},
      {"wind", 0.12, Wind(330)},
      {"room", 0.06, Wind(150)},
      {"drone", 0.18, Drone()},
      {"theme", 0.4, Music(kTheme, 0.62, kMusicBox)},
      {"wandering", 0.3, Music(kWandering, 0.9, kHarp)},
      {"unease", 0.32, Music(kUnease, 0.7, kMusicBox)},
  };
}

bool WriteWav(const std::filesystem::path& path, const std::vector<int16_t>& samples) {
  std::string bytes;
  const auto put = [&bytes](size_t value, int width) {
    // Lowest byte first, as WAV wants it: the rate 22050 is 0x5622 and goes out as 22 56 00 00.
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
  };
  const size_t data_size = samples.size() * sizeof(int16_t);
  bytes += "RIFF";
  // The size counts what follows this field: the 44 bytes of header less the first 8, and the
  // samples.
  put(36 + data_size, 4);
  bytes += "WAVEfmt ";
  put(16, 4);  // size of the format chunk
  put(1, 2);   // PCM
  put(1, 2);   // channels
  put(kRate, 4);
  put(kRate * sizeof(int16_t), 4);
  put(sizeof(int16_t), 2);
  put(16, 2);  // bits in a sample
  bytes += "data";
  put(data_size, 4);
  for (int16_t sample : samples) put(static_cast<uint16_t>(sample), 2);

  std::ofstream file(path, std::ios::binary);
  // Without the flush, a full disk might show only when the file closes, after the result was
  // given.
  return static_cast<bool>(file << bytes << std::flush);
}

}  // namespace
}  // namespace wh

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: synthesise_sounds FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code reported_by_the_first_write;
  // This overload does not throw; if the folder cannot be made, the first WriteWav fails and names
  // the path.
  std::filesystem::create_directories(folder, reported_by_the_first_write);
  for (const wh::Cue& cue : wh::Cues()) {
    const std::filesystem::path path = folder / (cue.name + ".wav");
    if (!wh::WriteWav(path, cue.track.Master(cue.peak))) {
      std::cerr << "cannot write " << path << "\n";
      return 1;
    }
  }
}
