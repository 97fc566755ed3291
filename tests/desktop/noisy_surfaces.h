#pragma once

#include <random>

#include "desktop/pixels.h"

// Surfaces for tests that compare two ways of blending to the bit.
namespace wh {

// Every alpha, opaque and invisible pixels among them.
inline OwnedSurface Noise(std::mt19937& random, int width, int height) {
  OwnedSurface surface = NewSurface(width, height);
  auto* pixels = static_cast<Uint32*>(surface->pixels);
  for (int i = 0; i < width * height; ++i) {
    const Uint32 alpha = i % 5 == 0 ? 255 : i % 7 == 0 ? 0 : i % 256;
    pixels[i] = alpha << 24 | (random() & 0xffffff);
  }
  return surface;
}

// The pixels that differ between two surfaces of one size, whose rows have no gaps.
inline int Differences(const SDL_Surface& a, const SDL_Surface& b) {
  const auto* pixels_a = static_cast<const Uint32*>(a.pixels);
  const auto* pixels_b = static_cast<const Uint32*>(b.pixels);
  int count = 0;
  for (int i = 0; i < a.w * a.h; ++i) count += pixels_a[i] != pixels_b[i];
  return count;
}

}  // namespace wh
