#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

namespace wh {

// The one source of chance. The standard distributions differ between libraries, so this is
// SplitMix64 with its own: a seed gives the same game everywhere.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  // A stream of its own for each name, from the same seed.
  Random(uint64_t seed, std::string_view name) : state_(seed ^ Hash(name)) {}

  // Both ends included.
  int Between(int low, int high) {
    return high <= low ? low : low + static_cast<int>(Next() % (uint64_t{1} + high - low));
  }

  double Real(double low, double high) { return low + (high - low) * (Next() >> 11) * 0x1p-53; }

  // `items` must not be empty.
  const auto& Pick(const auto& items) {
    return items[Between(0, static_cast<int>(std::size(items)) - 1)];
  }

 private:
  // FNV-1a, which is the same everywhere, unlike std::hash.
  static uint64_t Hash(std::string_view name) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    return hash;
  }

  uint64_t Next() {
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  uint64_t state_;
};

}  // namespace wh
