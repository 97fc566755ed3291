#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/names.h"

namespace wh {

// A malformed content file. The message reads "<file>:<line>: <what is wrong>".
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Finds the files behind "assets/..." paths in a stack of folders. The folders are listed once and
// only listed files are ever found, so no path can lead out of them.
class Assets {
 public:
  // Each folder stands for "assets/". An earlier one lies over a later one.
  explicit Assets(const std::vector<std::string>& folders);

  // The file for `path` with one of the extensions (".png"), from the topmost folder that has any.
  // Files in `passed_over` are taken as absent, so that a folder below serves.
  std::optional<std::string> Find(std::string_view path,
                                  std::initializer_list<std::string_view> extensions,
                                  const NameSet& passed_over = {}) const;
  // The asset paths, with their extensions, of all files under `folder`, sorted.
  std::vector<std::string> List(std::string_view folder) const;

 private:
  // For each folder, its files by asset path.
  std::vector<NameMap<std::string>> layers_;
};

}  // namespace wh
