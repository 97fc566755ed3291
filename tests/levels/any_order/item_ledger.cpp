/*
 * Works out which items the player should be holding. The constructor turns the hint records into
 * lists of giving and taking events for each item, and Held weighs those lists against the
 * caller's test for done events, so nothing is remembered between calls.
 */
#include "levels/any_order/item_ledger.h"

#include <algorithm>

#include "game/core/object_names.h"

namespace wh {
namespace {

// "get_coin2" gives "inv_coin" when the coins come in parts.
std::string ItemOf(const ChapterTables& tables, const std::string& pickup) {
  const std::string thing = GetObjectName(pickup);
  const std::string whole = thing.substr(0, thing.size() - 1);
  // The last character goes whatever it is, so "get_key" is looked up as "use_ke", is not found
  // there and stays "inv_key".
  return "inv_" + (tables.progress_multyobj.contains("use_" + whole) ? whole : thing);
}

}  // namespace

ItemLedger::ItemLedger(const ChapterTables& tables, const NameMap<Entry>& irregular) {
  for (const auto& [event, hint] : tables.hint) {
    if (hint.type == HintRecord::Type::kGet) {
      entries_[ItemOf(tables, event)].given_by.push_back(event);
      if (hint.room == kComplexItemRoom) entries_[hint.zz_gate].taken_by.push_back(event);
    } else if (hint.type == HintRecord::Type::kUse && GetObjectPrefix(hint.inv_obj) == "inv") {
      Entry& entry = entries_[hint.inv_obj];
      entry.taken_by.push_back(event);
      const auto source = tables.progress_multyuse.find(event);
      if (source != tables.progress_multyuse.end()) entry.given_by.push_back(source->second);
    }
  }
  // Assigned whole after the loop, so an irregular entry discards both lists read above.
  for (const auto& [item, entry] : irregular) entries_[item] = entry;
}

std::vector<std::string> ItemLedger::Held(
    const std::function<bool(std::string_view)>& is_done) const {
  std::vector<std::string> held;
  for (const auto& [item, entry] : entries_) {
    // all_of is true for an empty list, so without the first test an item that nothing takes would
    // count as gone.
    const bool is_gone = !entry.taken_by.empty() && std::ranges::all_of(entry.taken_by, is_done);
    if (std::ranges::any_of(entry.given_by, is_done) && !is_gone) held.push_back(item);
  }
  std::ranges::sort(held);
  return held;
}

}  // namespace wh
