#pragma once

#include <string_view>

#include "engine/base/log.h"
#include "engine/base/names.h"

namespace wh {

// Addressing something that is missing is harmless, so a misspelt name would be silent. This is
// the record of such names over the whole run; tests fail on any.
class UnknownNames {
 public:
  explicit UnknownNames(const Log& log) : log_(log) {}

  // `what` is "object", "handler", "clip", "string", "picture", "sound", "video"...
  void Record(std::string_view what, std::string_view name) {
    if (names_.emplace(name).second) log_.Write("unknown {}: {}", what, name);
  }

  const NameSet& names() const { return names_; }

 private:
  const Log& log_;
  NameSet names_;
};

}  // namespace wh
