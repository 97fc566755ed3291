#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Whole-file reads and writes for what the player keeps.
namespace wh {

// None when the file is missing, is no regular file, holds more than `most_bytes` or cannot be read
// to its end. What the player keeps must be bounded: a file of any size may be found there.
std::optional<std::string> ReadFile(const std::string& file, size_t most_bytes = SIZE_MAX);

// False only when it is certain that nothing has this name.
bool MayExist(const std::string& file);

// Makes the folders on the way. Whenever the process or the machine stops, the file is the old one
// or the new one, whole.
std::error_code WriteFileAtomically(const std::string& file, std::string_view content);

// Removes the temporary files in `folder` of writes that were cut short: those whose process has
// ended. A file that another running game is writing stays.
void RemoveAbandonedTemporaries(const std::string& folder);

// "<stem><number><extension>" with the first number from 1 that nothing has yet.
std::string UnusedFileName(std::string_view stem, std::string_view extension);

}  // namespace wh
