#include "game/mechanics/hint_rules.h"

#include <algorithm>

#include "game/core/object_names.h"

namespace wh {
namespace {

bool IsUse(std::string_view event) { return GetObjectPrefix(event) == "use"; }

// Whether records name this place as their `zz` rather than as their `room`.
bool IsInnerPlace(const ChapterTables& tables, std::string_view place) {
  const std::string kind = GetObjectPrefix(place);
  return kind == "zz" || kind == "inv" || (kind == "mg" && !tables.map_rooms.contains(place));
}

bool HasItemFor(const ChapterTables& tables, const IsDone& is_done, const std::string& use) {
  const std::string pickup = "get_" + GetObjectName(use);
  if (const auto parts = tables.progress_multyobj.find(use);
      parts != tables.progress_multyobj.end()) {
    for (int part = 1; part <= parts->second; ++part) {
      if (!is_done(pickup + std::to_string(part))) return false;
    }
    return true;
  }
  const auto source = tables.progress_multyuse.find(use);
  return is_done(source == tables.progress_multyuse.end() ? pickup : source->second);
}

bool IsAvailable(const ChapterTables& tables, const IsDone& is_done, const std::string& event) {
  const auto blocker = tables.progress_blockeduse.find(event);
  if (blocker != tables.progress_blockeduse.end() && !is_done(blocker->second)) return false;
  return !IsUse(event) || HasItemFor(tables, is_done, event);
}

}  // namespace

std::string FindHintEvent(const ChapterTables& tables, const IsDone& is_done,
                          std::string_view place) {
  const auto is_open_here = [&](const std::string& event, std::string HintRecord::*where) {
    const auto record = tables.hint.find(event);
    return record != tables.hint.end() && record->second.*where == place && !is_done(event);
  };

  // Only a use may be taken out of turn: its item proves that the story has come that far.
  const auto where = IsInnerPlace(tables, place) ? &HintRecord::zz : &HintRecord::room;
  bool is_first = true;
  for (const std::string& event : tables.progress_names) {
    if (!is_open_here(event, where)) continue;
    if ((is_first || IsUse(event)) && IsAvailable(tables, is_done, event)) return event;
    is_first = false;
  }

  for (const auto& [event, after] : tables.progress_exeptions) {
    if (is_open_here(event, &HintRecord::room) && is_done(after)) return event;
  }
  return {};
}

std::string NextStoryEvent(const ChapterTables& tables, const IsDone& is_done) {
  // What the story has closed behind the player waits until it opens again; it is no way on
  // meanwhile, and the window may not go there.
  const auto is_closed = [&](const HintRecord& record) {
    const auto room = tables.map_rooms.find(record.room);
    return room != tables.map_rooms.end() && room->second.blocked;
  };
  const auto next = std::ranges::find_if(tables.progress_names, [&](const std::string& event) {
    const auto record = tables.hint.find(event);
    return record != tables.hint.end() && !is_done(event) && !is_closed(record->second);
  });
  return next == tables.progress_names.end() ? "" : *next;
}

}  // namespace wh
