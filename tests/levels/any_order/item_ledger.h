#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/level.h"

namespace wh {

// Which items the player must hold, reckoned from the done events alone.
class ItemLedger {
 public:
  // Held once any event of `given_by` is done, until all of `taken_by` are, if there are any.
  struct Entry {
    std::vector<std::string> given_by;
    std::vector<std::string> taken_by;
  };

  // Reads the entries from the events' names and hint records. `irregular` replaces those that
  // cannot be read there.
  ItemLedger(const ChapterTables& tables, const NameMap<Entry>& irregular);

  // Sorted by name.
  std::vector<std::string> Held(const std::function<bool(std::string_view)>& is_done) const;

 private:
  NameMap<Entry> entries_;
};

}  // namespace wh
