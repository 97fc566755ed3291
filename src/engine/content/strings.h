#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/names.h"

namespace wh {

class Engine;

// The game's texts by key.
class Strings {
 public:
  explicit Strings(Engine& engine);

  // Reads every file under "<table>/en/", then those of the configured language over them. A table
  // is read once. Throws ContentError.
  void Load(std::string_view table);

  bool Has(std::string_view key) const;
  // The text, markup included, with `args` put in for {0} to {5}. The empty key gives the empty
  // text; an unknown key is recorded and answers itself.
  std::string Get(std::string_view key, const std::vector<std::string>& args = {}) const;

 private:
  void LoadLanguage(std::string_view table, std::string_view language);

  Engine& engine_;
  NameSet tables_;
  NameHashMap<std::string> texts_;
};

}  // namespace wh
