#pragma once

#include <string>
#include <string_view>

#include "engine/base/names.h"

namespace wh {

// The engine configuration: texts under dotted keys, from "assets/config.xml" and from --set.
class Config {
 public:
  // Adds the values of a configuration file. Throws ContentError.
  void Load(const std::string& file);
  void Set(std::string key, std::string value);

  // A missing value and an empty one both give the fallback.
  std::string Text(std::string_view key, std::string_view fallback = {}) const;
  double Number(std::string_view key, double fallback) const;
  bool Flag(std::string_view key, bool fallback) const;

 private:
  NameMap<std::string> values_;
};

}  // namespace wh
