#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Positions are byte offsets; a character is one code point.
namespace wh::utf8 {

// None when the bytes, of which there must be some, are not one well-formed character.
std::optional<char32_t> Decode(std::string_view character);

// Where the character at `at` ends. `at` must lie inside the text.
size_t Next(std::string_view text, size_t at);
// Where the last character begins; 0 for the empty text.
size_t Last(std::string_view text);
size_t Length(std::string_view text);

// The text without control characters and without bytes that are not well-formed UTF-8.
std::string Printable(std::string_view text);

}  // namespace wh::utf8
