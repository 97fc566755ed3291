/*
 * Walks and checks UTF-8 held as plain bytes. Next finds the end of a character from its lead
 * byte, and Last, Length and Printable step through a text with it, while Decode judges strictly
 * whether one such piece is well formed.
 */
#include "engine/base/utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace wh::utf8 {
namespace {

bool IsContinuation(char byte) { return (byte & 0xc0) == 0x80; }

// How many bytes the character that begins with `lead` claims to have.
size_t ClaimedSize(char lead) {
  // The number of leading one bits is the size: 0xe2 is 11100010, so 3. ASCII has none and counts
  // as 1.
  return std::max(1, std::countl_one(static_cast<unsigned char>(lead)));
}

bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7f && code < 0xa0); }

}  // namespace

std::optional<char32_t> Decode(std::string_view character) {
  constexpr std::array<char32_t, 5> kLeastOfSize{0, 0, 0x80, 0x800, 0x10000};
  const size_t size = character.size();
  if (IsContinuation(character[0]) || size != ClaimedSize(character[0])) return std::nullopt;
  if (size == 1) return character[0];
  if (size >= kLeastOfSize.size()) return std::nullopt;

  // Keeps the payload bits of the lead byte; for size 3 the mask is 0x0f.
  char32_t code = character[0] & (0x7f >> size);
  for (const char byte : character.substr(1)) code = code << 6 | (byte & 0x3f);
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  // Refuses codes written in more bytes than they need: 0xc0 0x80 gives 0, below the 0x80 where
  // size 2 begins.
  if (code < kLeastOfSize[size] || code > 0x10ffff || surrogate) return std::nullopt;
  return code;
}

size_t Next(std::string_view text, size_t at) {
  const size_t limit = std::min(text.size(), at + ClaimedSize(text[at]));
  // Takes at least one byte, so loops over malformed text still end. A truncated character stops
  // at the first byte that does not continue it.
  ++at;
  while (at < limit && IsContinuation(text[at])) ++at;
  return at;
}

size_t Last(std::string_view text) {
  size_t last = 0;
  for (size_t at = 0; at < text.size(); at = Next(text, at)) last = at;
  return last;
}

size_t Length(std::string_view text) {
  size_t length = 0;
  for (size_t at = 0; at < text.size(); at = Next(text, at)) ++length;
  return length;
}

std::string Printable(std::string_view text) {
  std::string printable;
  while (!text.empty()) {
    const std::string_view character = text.substr(0, Next(text, 0));
    if (const auto code = Decode(character); code && !IsControl(*code)) printable += character;
    text.remove_prefix(character.size());
  }
  return printable;
}

}  // namespace wh::utf8
