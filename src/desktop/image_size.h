#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "desktop/sdl.h"

namespace wh {

// The most pixels that an image file may hold: a few screens of the largest size the game shows.
// Larger ones could never be shown whole, and decoding them could take all the memory there is.
inline constexpr int64_t kMaxImagePixels = int64_t{4} * 3840 * 2160;

// The width and height that an image file's header claims, read without decoding it. None for a
// file that is not a PNG, JPEG or WebP image, or whose header is cut short.
std::optional<SDL_Point> ImageSizeInHeader(const std::string& file);

// Whether a JPEG file ends before its end marker: the decoder would make up what is missing as
// grey, and say nothing. False for any other file, which its decoder refuses when cut short.
bool IsCutShort(const std::string& file);

}  // namespace wh
