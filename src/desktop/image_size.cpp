#include "desktop/image_size.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

namespace wh {
namespace {

uint32_t BigEndian(const unsigned char* at, int bytes) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = value << 8 | at[i];
  return value;
}

uint32_t LittleEndian(const unsigned char* at, int bytes) {
  uint32_t value = 0;
  for (int i = bytes; i-- > 0;) value = value << 8 | at[i];
  return value;
}

std::optional<SDL_Point> Point(uint32_t width, uint32_t height) {
  constexpr uint32_t kLargest = 1u << 30;
  if (width == 0 || height == 0 || width > kLargest || height > kLargest) return std::nullopt;
  return SDL_Point{static_cast<int>(width), static_cast<int>(height)};
}

// The first chunk after the signature is the header: its length, "IHDR", width and height.
std::optional<SDL_Point> PngSize(const unsigned char* head, size_t read) {
  if (read < 24 || std::memcmp(head + 12, "IHDR", 4) != 0) return std::nullopt;
  return Point(BigEndian(head + 16, 4), BigEndian(head + 20, 4));
}

std::optional<SDL_Point> WebpSize(const unsigned char* head, size_t read) {
  if (read < 30) return std::nullopt;
  const unsigned char* chunk = head + 12;
  if (std::memcmp(chunk, "VP8 ", 4) == 0) {
    // A key frame: three bytes of tag, a start code, then 14-bit sides.
    if (BigEndian(chunk + 11, 3) != 0x9d012a) return std::nullopt;
    return Point(LittleEndian(chunk + 14, 2) & 0x3fff, LittleEndian(chunk + 16, 2) & 0x3fff);
  }
  if (std::memcmp(chunk, "VP8L", 4) == 0) {
    const uint32_t bits = LittleEndian(chunk + 9, 4);
    return Point((bits & 0x3fff) + 1, (bits >> 14 & 0x3fff) + 1);
  }
  if (std::memcmp(chunk, "VP8X", 4) == 0) {
    return Point(LittleEndian(chunk + 12, 3) + 1, LittleEndian(chunk + 15, 3) + 1);
  }
  return std::nullopt;
}

// Segments are skipped by their lengths up to the frame header, wherever metadata puts it.
std::optional<SDL_Point> JpegSize(std::ifstream& in) {
  in.seekg(2);
  std::array<unsigned char, 9> segment{};
  while (in.read(reinterpret_cast<char*>(segment.data()), 4)) {
    if (segment[0] != 0xff) return std::nullopt;
    const unsigned char marker = segment[1];
    if (marker == 0xff) {  // padding
      in.seekg(-3, std::ios::cur);
      continue;
    }
    const uint32_t length = BigEndian(segment.data() + 2, 2);
    if (length < 2) return std::nullopt;
    const bool is_frame =
        marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (is_frame) {
      if (!in.read(reinterpret_cast<char*>(segment.data() + 4), 5)) return std::nullopt;
      return Point(BigEndian(segment.data() + 7, 2), BigEndian(segment.data() + 5, 2));
    }
    in.seekg(length - 2, std::ios::cur);
  }
  return std::nullopt;
}

bool IsJpeg(const unsigned char* head, size_t read) {
  return read >= 3 && head[0] == 0xff && head[1] == 0xd8 && head[2] == 0xff;
}

}  // namespace

bool IsCutShort(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 3> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  if (!IsJpeg(head.data(), static_cast<size_t>(in.gcount()))) return false;
  // Within the compressed data a marker byte is always followed by zero or a restart, so the end
  // marker is found only at the end; some writers leave a little padding after it.
  constexpr std::streamoff kTail = 1024;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  const std::streamoff start = std::max<std::streamoff>(head.size(), size - kTail);
  std::string tail(size - start, '\0');
  in.seekg(start);
  in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
  return !in || tail.find("\xff\xd9") == tail.npos;
}

std::optional<SDL_Point> ImageSizeInHeader(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 32> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  const auto read = static_cast<size_t>(in.gcount());
  in.clear();
  if (read >= 8 && std::memcmp(head.data(), "\x89PNG\r\n\x1a\n", 8) == 0) {
    return PngSize(head.data(), read);
  }
  if (read >= 12 && std::memcmp(head.data(), "RIFF", 4) == 0 &&
      std::memcmp(head.data() + 8, "WEBP", 4) == 0) {
    return WebpSize(head.data(), read);
  }
  if (IsJpeg(head.data(), read)) return JpegSize(in);
  return std::nullopt;
}

}  // namespace wh
