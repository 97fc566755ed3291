#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/names.h"

namespace wh {

// The engine configuration: texts under dotted keys, from "assets/config.xml" and from --set.
class Config {
 public:
  // What a key's value must be. The file gives it with `type`; text takes anything.
  enum class Kind { kText, kNumber, kFlag };

  // Adds the values of a configuration file, which also declares their keys. Throws ContentError.
  void Load(const std::string& file);
  void Set(std::string key, std::string value);
  // A value from the command line. A key that no file declared, or a value that is not of the
  // key's kind, changes nothing: the answer then says why, so that the caller can warn.
  std::optional<std::string> Override(const std::string& key, std::string value);

  // A missing value and an empty one both give the fallback.
  std::string Text(std::string_view key, std::string_view fallback = {}) const;
  double Number(std::string_view key, double fallback) const;
  bool Flag(std::string_view key, bool fallback) const;

 private:
  NameMap<std::string> values_;
  NameMap<Kind> declared_;
};

}  // namespace wh
