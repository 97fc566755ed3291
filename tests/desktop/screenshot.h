#pragma once

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <array>
#include <stdexcept>
#include <string>

#include "desktop/sdl.h"
#include "engine/base/geometry.h"

namespace wh {

using Rgb = std::array<int, 3>;

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};

MATCHER_P(Looks, expected, "") {
  constexpr int kTolerance = 6;
  for (size_t i = 0; i < arg.size(); ++i) {
    if (std::abs(arg[i] - expected[i]) > kTolerance) return false;
  }
  return true;
}

// The pixels of a saved frame.
class Screenshot {
 public:
  explicit Screenshot(const std::string& file) : surface_(IMG_Load(file.c_str())) {
    if (!surface_) throw std::runtime_error("cannot read " + file);
    surface_.reset(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGB24, 0));
  }

  Rgb At(int x, int y) const {
    const Uint8* pixel = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 3;
    return {pixel[0], pixel[1], pixel[2]};
  }

  // How many pixels differ at all from those of a shot of the same size.
  int Differences(const Screenshot& other) const {
    int count = 0;
    for (int y = 0; y < surface_->h; ++y) {
      for (int x = 0; x < surface_->w; ++x) count += At(x, y) != other.At(x, y);
    }
    return count;
  }

  // How many pixels of the area have that colour.
  int Count(Rect area, Rgb color) const {
    const testing::Matcher<Rgb> matcher = Looks(color);
    int count = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
      for (int x = area.x; x < area.x + area.w; ++x) count += matcher.Matches(At(x, y));
    }
    return count;
  }

 private:
  OwnedSurface surface_;
};

}  // namespace wh
