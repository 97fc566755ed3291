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

// Far beyond any save, which holds some tens of kilobytes and a few thousand values: a file that
// exceeds either is set aside before anything is built from it, so that the memory that a read
// takes stays within a few hundred megabytes.
constexpr size_t kMostBytes = 16 << 20;
constexpr size_t kMostValues = 1'000'000;
// The parser takes any depth, but copying and printing a value recurse.
constexpr size_t kMostDepth = 64;

// Walks the text as the parser would, building nothing, and stops at the first value too many or
// too deep.
class Measure final : public nlohmann::json_sax<nlohmann::json> {
 public:
  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(size_t) override { return Value() && ++depth_ <= kMostDepth; }
  bool key(string_t&) override { return Value(); }
  bool end_object() override { return --depth_, true; }
  bool start_array(size_t) override { return Value() && ++depth_ <= kMostDepth; }
  bool end_array() override { return --depth_, true; }
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  bool Value() { return ++values_ <= kMostValues; }

  size_t values_ = 0;
  size_t depth_ = 0;
};

// Whether `text` is JSON that can be parsed, copied and printed in bounded memory. The parser stops
// at a zero byte, whatever follows.
bool IsSafeToParse(std::string_view text) {
  Measure measure;
  return text.size() <= kMostBytes && text.find('\0') == text.npos &&
         nlohmann::json::sax_parse(text, &measure);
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
  return first != text.npos && text[first] == '{' && IsSafeToParse(text);
}

JsonFile::Result JsonFile::Read(nlohmann::json& object) {
  may_replace_ = true;
  if (!MayExist(path_)) return Result::kMissing;
  if (const auto text = ReadFile(path_, kMostBytes); text && IsSafeToParse(*text)) {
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
  const std::optional<std::string> text = ReadFile(path_, kMostBytes);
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
