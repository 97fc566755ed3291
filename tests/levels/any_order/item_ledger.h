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
    // A search's reward that is done at the win, before it is taken: the object that still holds
    // it on screen, while the item may be missing from the bar.
    std::string waits_at = {};
  };

  // Reads the entries from the events' names and hint records. `irregular` replaces those that
  // cannot be read there.
  ItemLedger(const ChapterTables& tables, const NameMap<Entry>& irregular);

  // Sorted by name.
  std::vector<std::string> Held(const std::function<bool(std::string_view)>& is_done) const;
  // The object that holds the item before it is taken, or empty.
  std::string WaitsAt(const std::string& item) const;

 private:
  NameMap<Entry> entries_;
};

}  // namespace wh
