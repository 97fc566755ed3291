#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/base/log.h"

namespace wh {

// Whether `text` is one JSON object, nested no deeper than is safe to copy and print.
bool IsJsonObject(std::string_view text);

// `object`, which has at least one field, with a checksum of its text as a last one. Most flipped
// bytes leave valid JSON, so nothing else would show them.
std::string WithChecksum(std::string_view object);

// A JSON object in the data folder. A file that cannot be read or understood is renamed to
// "<file>.damaged-<number>", and is never written over.
class JsonFile {
 public:
  // kAltered: it can be read, but its checksum is wrong. A copy is kept before the next write.
  enum class Result { kOk, kAltered, kMissing, kDamaged };
  // Whether the object has the layout that its owner expects.
  using Check = bool (*)(const nlohmann::json& object);

  JsonFile(const Log& log, std::string path, Check check)
      : log_(&log), path_(std::move(path)), check_(check) {}

  const std::string& path() const { return path_; }

  // Sets `object` unless the file is missing or damaged.
  Result Read(nlohmann::json& object);
  // False, logged, and the old file left whole, when it fails.
  bool Write(std::string_view text);
  // No write succeeds until the file, as it is now, has been copied to a name for damaged files.
  void KeepCopyBeforeNextWrite() { needs_copy_ = true; }

 private:
  // These two answer false, and log it, when they fail.
  bool SetAside();
  bool KeepCopy();
  std::string NameForDamaged() const;

  const Log* log_;
  std::string path_;
  Check check_;
  bool may_replace_ = false;
  bool needs_copy_ = false;
};

}  // namespace wh
