#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/base/log.h"

namespace wh {

// Whether `text` is one JSON object, nested no deeper than is safe to copy and print.
bool IsJsonObject(std::string_view text);

// A JSON object in the data folder. A file that cannot be read or understood is renamed to
// "<file>.damaged-<number>", and is never written over.
class JsonFile {
 public:
  enum class Result { kOk, kMissing, kDamaged };
  // Whether the object has the layout that its owner expects.
  using Check = bool (*)(const nlohmann::json& object);

  JsonFile(const Log& log, std::string path, Check check)
      : log_(&log), path_(std::move(path)), check_(check) {}

  const std::string& path() const { return path_; }

  // Sets `object` only when all is well.
  Result Read(nlohmann::json& object);
  // False, logged, and the old file left whole, when it fails.
  bool Write(std::string_view text);
  // False, and logged, when the file cannot be renamed.
  bool SetAside();

 private:
  const Log* log_;
  std::string path_;
  Check check_;
  bool may_replace_ = false;
};

}  // namespace wh
