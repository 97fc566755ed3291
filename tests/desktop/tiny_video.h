#pragma once

#include <string>

namespace wh {

inline constexpr int kTinyVideoRate = 10;
inline constexpr int kTinyVideoFrames = 30;

// The grey that fills a frame, 0 to 255.
constexpr int TinyVideoGrey(int frame) { return 10 + 8 * frame; }

// Encodes a video of 50 x 30 pixels, in the container that the file's extension names.
void WriteTinyVideo(const std::string& file);

}  // namespace wh
