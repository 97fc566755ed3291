#include "engine/services/json_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/base/names.h"
#include "engine/services/files.h"

namespace wh {
namespace {

// The parser takes any depth, but copying and printing a value recurse.
bool IsShallow(std::string_view text) {
  constexpr int kMaxDepth = 64;
  int depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (const char c : text) {
    if (in_string) {
      in_string = escaped || c != '"';
      escaped = !escaped && c == '\\';
    } else if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxDepth) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

// The parser stops at a zero byte, whatever follows.
bool IsSafeToParse(std::string_view text) {
  return text.find('\0') == text.npos && IsShallow(text);
}

constexpr std::string_view kChecksumField = R"(,"checksum":)";

// FNV-1a.
uint32_t Checksum(std::string_view text) {
  uint32_t sum = 2166136261;
  for (const unsigned char c : text) sum = (sum ^ c) * 16777619;
  return sum;
}

// A file without a checksum is taken on trust.
bool IsAltered(std::string_view text, const nlohmann::json& object) {
  const auto stored = object.find("checksum");
  return stored != object.end() && *stored != Checksum(text.substr(0, text.rfind(kChecksumField)));
}

}  // namespace

std::string WithChecksum(std::string_view object) {
  const std::string_view fields = object.substr(0, object.rfind('}'));
  return Name("{}{}{}}}\n", fields, kChecksumField, Checksum(fields));
}

bool IsJsonObject(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  return first != text.npos && text[first] == '{' && IsSafeToParse(text) &&
         nlohmann::json::accept(text);
}

JsonFile::Result JsonFile::Read(nlohmann::json& object) {
  may_replace_ = true;
  if (!MayExist(path_)) return Result::kMissing;
  if (const auto text = ReadFile(path_); text && IsSafeToParse(*text)) {
    auto parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_object() && check_(parsed)) {
      object = std::move(parsed);
      if (!IsAltered(*text, object)) return Result::kOk;
      KeepCopyBeforeNextWrite();
      return Result::kAltered;
    }
  }
  may_replace_ = SetAside();
  return Result::kDamaged;
}

bool JsonFile::Write(std::string_view text) {
  if (!may_replace_) {
    nlohmann::json old;
    Read(old);
  }
  const char* refusal = !may_replace_         ? "an unreadable file is in the way"
                        : !IsJsonObject(text) ? "it could not be read back"
                                              : nullptr;
  if (refusal) {
    log_->Write("cannot save {}: {}", path_, refusal);
    return false;
  }
  if (needs_copy_ && !KeepCopy()) return false;
  needs_copy_ = false;
  const std::error_code error = WriteFileAtomically(path_, text);
  if (error) log_->Write("cannot save {}: {}", path_, error.message());
  return !error;
}

bool JsonFile::SetAside() {
  const std::string aside = NameForDamaged();
  if (std::rename(path_.c_str(), aside.c_str()) != 0) {
    log_->Write("{} is unreadable and cannot be set aside: {}", path_, std::strerror(errno));
    return false;
  }
  log_->Write("{} is damaged; set aside as {}", path_, aside);
  return true;
}

// A copy, so that what can still be read stays in its place should the write fail.
bool JsonFile::KeepCopy() {
  const std::optional<std::string> text = ReadFile(path_);
  if (!text) return !MayExist(path_) || SetAside();
  const std::string copy = NameForDamaged();
  if (const std::error_code error = WriteFileAtomically(copy, *text)) {
    log_->Write("cannot save {}: it is damaged and cannot be copied: {}", path_, error.message());
    return false;
  }
  log_->Write("{} is damaged; kept as {}", path_, copy);
  return true;
}

std::string JsonFile::NameForDamaged() const { return UnusedFileName(path_ + ".damaged-", ""); }

}  // namespace wh
