/*
 * Builds image files of a few dozen bytes whose headers claim any size, and checks both the size
 * read from a header and what loading such a file does. The byte-order helpers feed the PNG, JPEG
 * and WebP builders, whose strings the fixture writes into its folder and hands to
 * ImageSizeInHeader by path. The later tests go through LoadPicture instead: one watches the
 * process's peak memory, the other cuts a real JPEG short.
 */
#include "desktop/image_size.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <optional>
#include <string>
#include <utility>

#include "desktop/canvas_test.h"

namespace wh {
namespace {

// Highest byte first, keeping just the low `bytes` bytes: 13 in 4 gives 00 00 00 0d, but 70000 in
// 2 would wrap to 4464.
std::string BigEndian(uint32_t value, int bytes) {
  std::string out;
  for (int i = bytes; i-- > 0;) out += static_cast<char>(value >> (8 * i) & 0xff);
  return out;
}

std::string LittleEndian(uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
  return out;
}

// A PNG of a header alone, with the checksum that the reader tests, claiming `width` by `height`
// one-bit pixels.
std::string PngClaiming(uint32_t width, uint32_t height) {
  // The zero bytes are built by count, as a literal "\0" would add nothing to the string. The
  // fields after the type make up the 13 bytes that the chunk's length states.
  const std::string header = "IHDR" + BigEndian(width, 4) + BigEndian(height, 4) + "\x01" +
                             std::string(1, '\0') + std::string(3, '\0');
  // A PNG checksum covers a chunk's type and data but not its length.
  const uint32_t crc = SDL_crc32(0, header.data(), header.size());
  const std::string end = "IEND";
  return "\x89PNG\r\n\x1a\n" + BigEndian(13, 4) + header + BigEndian(crc, 4) + BigEndian(0, 4) +
         end + BigEndian(SDL_crc32(0, end.data(), end.size()), 4);
}

std::string JpegClaiming(uint32_t width, uint32_t height) {
  // Each segment length counts its own two bytes: 16 is 2 + 14, and 17 is 2 + 1 + 2 + 2 + 1 + 9.
  // Height comes before width, and each must fit in 16 bits.
  return std::string("\xff\xd8\xff\xe0") + BigEndian(16, 2) +
         std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14) + "\xff\xc0" + BigEndian(17, 2) + "\x08" +
         BigEndian(height, 2) + BigEndian(width, 2) + "\x03" + std::string(9, '\1') + "\xff\xd9";
}

std::string WebpClaiming(uint32_t width, uint32_t height) {
  // This header stores each side less one, in three bytes, so 20000 is written as 19999 and a side
  // must be at least 1.
  const std::string chunk = "VP8X" + LittleEndian(10, 4) + std::string(4, '\0') +
                            LittleEndian(width - 1, 3) + LittleEndian(height - 1, 3);
  return "RIFF" + LittleEndian(4 + chunk.size(), 4) + "WEBP" + chunk;
}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // A high-water mark that never falls, so memory taken and freed again in between still shows;
  // Linux gives it in kilobytes.
  return usage.ru_maxrss;
}

class ImageSizeTest : public CanvasTest {
 protected:
  std::optional<std::pair<int, int>> Claimed(const std::string& name, const std::string& bytes) {
    return SizeOf(folder_.Write(name, bytes));
  }
  static std::optional<std::pair<int, int>> SizeOf(const std::string& file) {
    const std::optional<SDL_Point> size = ImageSizeInHeader(file);
    if (!size) return std::nullopt;
    return std::pair(size->x, size->y);
  }
};

TEST_F(ImageSizeTest, ReadsTheSizeThatAHeaderClaims) {
  EXPECT_EQ(Claimed("a.png", PngClaiming(50000, 3)), std::pair(50000, 3));
  EXPECT_EQ(Claimed("a.jpg", JpegClaiming(640, 480)), std::pair(640, 480));
  EXPECT_EQ(Claimed("a.webp", WebpClaiming(20000, 7)), std::pair(20000, 7));

  // A file that the decoder writes.
  const OwnedSurface image(SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_ARGB8888));
  const std::string file = folder_.PathOf("dot.jpg");
  ASSERT_EQ(IMG_SaveJPG(image.get(), file.c_str(), 90), 0);
  EXPECT_EQ(SizeOf(file), std::pair(8, 6));

  for (const char* broken : {"", "\x89PNG\r\n\x1a\n", "\xff\xd8\xff\xe0\x00", "GIF89a"}) {
    EXPECT_FALSE(Claimed("broken.png", broken)) << broken;
  }
}

// Decoded, each would take gigabytes; it is refused before that, as a broken picture.
TEST_F(ImageSizeTest, AnImageTooLargeToShowIsRefusedUndecoded) {
  const struct {
    const char* file;
    std::string bytes;
  } kHostile[] = {
      {"huge.png", PngClaiming(50000, 50000)},
      {"square.png", PngClaiming(16384, 16384)},
      {"huge.jpg", JpegClaiming(30000, 30000)},
      {"huge.webp", WebpClaiming(20000, 20000)},
  };
  const long before = PeakKilobytes();
  for (const auto& [name, bytes] : kHostile) {
    EXPECT_FALSE(graphics_.LoadPicture({.file = folder_.Write(name, bytes)})) << name;
  }
  // Even the square, at four bytes a pixel, would need 16384 * 16384 * 4 bytes, or 1024 MB, far
  // over this limit of 100.
  EXPECT_LT(PeakKilobytes() - before, 100 * 1024);
}

// Its decoder would make up the missing part as grey without a word, where a cut PNG is refused.
TEST_F(ImageSizeTest, AJpegCutShortIsABrokenPicture) {
  OwnedSurface image(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
  auto* pixels = static_cast<Uint32*>(image->pixels);
  // The product wraps at 32 bits and the shift leaves 24, so the colours vary while alpha stays
  // 255: pixel 1 is 0xff9e3779.
  for (int i = 0; i < 64 * 64; ++i) pixels[i] = 0xff000000 | (i * 2654435761u >> 8);
  const std::string file = folder_.PathOf("whole.jpg");
  ASSERT_EQ(IMG_SaveJPG(image.get(), file.c_str(), 90), 0);
  const std::string whole = ReadWholeFile(file);
  ASSERT_TRUE(graphics_.LoadPicture({.file = file}));
  // Padding after the end is left to the decoder.
  EXPECT_TRUE(graphics_.LoadPicture({.file = folder_.Write("padded.jpg", whole + "\0\0")}));

  // Half the file loses picture data; the other two lose all or half of the two-byte end marker.
  for (const size_t kept : {whole.size() / 2, whole.size() - 2, whole.size() - 1}) {
    EXPECT_FALSE(graphics_.LoadPicture({.file = folder_.Write("cut.jpg", whole.substr(0, kept))}))
        << kept << " of " << whole.size();
  }
}

}  // namespace
}  // namespace wh
